// The root controller: owns the makeover record, the sound catalogue, the interaction kit,
// one object per scene, the ad controller and the promotion controller. Its public
// operations are registered by name in one table; the art's scripts and the delays call
// them through it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "shell/Fields.h"
#include "shell/Game.h"
#include "shell/MakeoverState.h"
#include "shell/Operations.h"
#include "shell/Scenes.h"
#include "shell/activity/ActivityContext.h"
#include "shell/audio/SoundCatalogue.h"
#include "shell/kit/Controls.h"
#include "shell/kit/Hover.h"
#include "shell/kit/Motion.h"
#include "shell/kit/ToolCursor.h"

namespace eng {
class UrlOpener;
}

namespace promo {
class Ads;
class Mobile;
struct Services;
}  // namespace promo

namespace game {

class Lifecycle;
class TitleScene;
class ChooserScene;
class ClosingScene;
class LoadingOverlay;
class ActivityShell;

class MainClass : public eng::Controller {
 public:
  MainClass(eng::Runtime& rt, eng::UrlOpener& urls, Config cfg);
  ~MainClass() override;

  // eng::Controller
  void invoke(std::string_view op, eng::Clip& from) override;

  // --- what the scenes share
  eng::Runtime& rt() { return rt_; }
  eng::Stage& stage() { return rt_.stage(); }
  eng::Clip& root() { return rt_.stage().root(); }
  // A clip by dotted path from the root; a missing one is logged and null.
  eng::Clip* find(std::string_view path);
  // Runs `fn` on the clip at `path` when it exists.
  template <class F>
  void with(std::string_view path, F fn) {
    if (eng::Clip* c = find(path)) fn(*c);
  }
  std::string_view label() const { return rt_.stage().sceneLabel(); }
  const Config& config() const { return cfg_; }
  // The build setting noAds, or --no-ads.
  bool noAds() const;

  MakeoverState& state() { return state_; }
  Operations& ops() { return ops_; }
  Fields& fields() { return fields_; }
  SoundCatalogue& sounds() { return sounds_; }
  Hover& hover() { return hover_; }
  Controls& controls() { return controls_; }
  Motion& motion() { return motion_; }
  ToolCursor& cursor() { return cursor_; }
  promo::Ads& ads() { return *ads_; }
  // The promotion controller, once the title has obtained it (null before).
  promo::Mobile* mobile() { return mobile_; }
  void setMobile(promo::Mobile* m) { mobile_ = m; }
  // What the promotion controller is made with.
  promo::Services promoServices();
  eng::UrlOpener& urls() { return urls_; }
  Lifecycle& lifecycle() { return *lifecycle_; }
  LoadingOverlay& overlay() { return *overlay_; }
  ClosingScene& closing() { return *closing_; }
  ActivityShell& activities() { return *activities_; }
  // What the activities see of the game.
  ActivityContext& context() { return *context_; }
  // Builds an activity on this game's context and hosts it on its scene.
  void addActivity(const ActivityFactory& make);

  // During an operation called from the art, the clip whose script called (else null).
  eng::Clip* caller() const { return caller_; }
  // Runs the operation `op` after `ms` milliseconds (a step: in the current visit only).
  void after(double ms, std::string_view op) { ops_.after(ms, op); }
  // Moves the main timeline to the scene's frame and holds it; its set-up runs at once.
  void goToScene(std::string_view label);
  // Tells the window which scene comes after this one, for its entry to be painted ahead;
  // `covered`: this scene ends under the cover it shows now.
  void expectScene(std::string_view label, bool covered = false);

 private:
  void registerSetups();
  eng::Clip* caller_ = nullptr;  // the clip whose script is calling, during invoke

  eng::Runtime& rt_;
  eng::UrlOpener& urls_;
  Config cfg_;
  MakeoverState state_;
  Operations ops_;
  Fields fields_;
  SoundCatalogue sounds_;
  Hover hover_;
  Controls controls_;
  Motion motion_;
  ToolCursor cursor_;
  std::unique_ptr<promo::Ads> ads_;
  promo::Mobile* mobile_ = nullptr;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<TitleScene> title_;
  std::unique_ptr<ChooserScene> chooser_;
  std::unique_ptr<ClosingScene> closing_;
  std::unique_ptr<LoadingOverlay> overlay_;
  std::unique_ptr<ActivityShell> activities_;
  std::unique_ptr<ActivityContext> context_;
};

}  // namespace game
