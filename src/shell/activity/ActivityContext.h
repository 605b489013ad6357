// What the shell hands an activity: the sounds, motion, tool cursor and controls, the
// operations registry with its scene and visit guards, delays, fields, the makeover record,
// clips by path, the stage, and the two ways out (finish, menu). It is all an activity
// sees of the game.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/Stage.h"
#include "shell/Fields.h"
#include "shell/MakeoverState.h"
#include "shell/Operations.h"
#include "shell/Scenes.h"
#include "shell/audio/SoundCatalogue.h"
#include "shell/kit/Controls.h"
#include "shell/kit/Motion.h"
#include "shell/kit/ToolCursor.h"

namespace game {

class ActivityShell;

class ActivityContext {
 public:
  struct Parts {
    eng::Stage& stage;
    Operations& ops;
    Fields& fields;
    MakeoverState& state;
    SoundCatalogue& sounds;
    Motion& motion;
    ToolCursor& cursor;
    Controls& controls;
    ActivityShell& shell;
  };
  explicit ActivityContext(const Parts& p) : p_(p) {}
  ActivityContext(const ActivityContext&) = delete;
  ActivityContext& operator=(const ActivityContext&) = delete;

  SoundCatalogue& sounds() { return p_.sounds; }
  Motion& motion() { return p_.motion; }
  ToolCursor& cursor() { return p_.cursor; }
  Controls& controls() { return p_.controls; }
  // Steps registered with a scene act only while it shows; delayed ones only in the visit
  // that scheduled them.
  Operations& ops() { return p_.ops; }
  Fields& fields() { return p_.fields; }
  MakeoverState& state() { return p_.state; }
  eng::Stage& stage() { return p_.stage; }
  std::string_view label() const { return p_.stage.sceneLabel(); }

  // Runs the step `op` after `ms` milliseconds, unless its scene has been left (or left and
  // entered again) by then.
  void after(double ms, std::string_view op) { p_.ops.after(ms, op); }

  // A clip by dotted path from the root; a missing one is logged and null.
  eng::Clip* find(std::string_view path);
  // Runs `fn` on the clip at `path` when it exists.
  template <class F>
  void with(std::string_view path, F fn) {
    if (eng::Clip* c = find(path)) fn(*c);
  }

  // The current activity is done: its handlers come off and the scene flow goes on
  // (chooser, loading overlay or closing screen).
  void finish();
  // Back to the chooser as the menu button does: clicksound, handlers off, loops stopped.
  void leaveByMenu();

 private:
  Parts p_;
};

}  // namespace game
