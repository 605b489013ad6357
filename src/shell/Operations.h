// The controller's public operations by name: steps, handlers, sounds and hooks that the
// art's scripts and the delays call. A step registered with a scene does nothing at all
// unless the main timeline's current label is that scene; this is the one place that test
// lives. The few operations that act in any scene are registered unguarded.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {
class Stage;
class Trace;
}  // namespace eng

namespace game {

class Operations {
 public:
  using Fn = std::function<void()>;
  Operations(eng::Stage& stage, eng::Trace& trace) : stage_(stage), trace_(trace) {}

  // A step of `scene`: runs only while the current label is `scene`.
  void step(std::string_view scene, std::string name, Fn fn);
  // Runs in every scene.
  void unguarded(std::string name, Fn fn);

  // Runs the operation; returns whether it acted. Unknown names are logged.
  bool run(std::string_view name);
  bool has(std::string_view name) const { return ops_.count(name) != 0; }
  // The scene an operation is bound to ("" for unguarded ones).
  std::string_view sceneOf(std::string_view name) const;

 private:
  struct Op {
    std::string scene;
    Fn fn;
  };
  eng::Stage& stage_;
  eng::Trace& trace_;
  std::map<std::string, Op, std::less<>> ops_;
};

}  // namespace game
