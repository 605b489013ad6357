// The controller's public operations by name: steps, handlers, sounds and hooks that the
// art's scripts and the delays call. A step registered with a scene does nothing at all
// unless the main timeline's current label is that scene, and a delayed step nothing unless
// the visit that scheduled it is still the current one. This is the one place those tests
// live. A step may skip the label test; it still keeps to its visit. The few operations
// that act in any scene (and any visit) are registered unguarded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Scheduler;
class Stage;
class Trace;
}  // namespace eng

namespace game {

class Operations {
 public:
  using Fn = std::function<void()>;
  Operations(eng::Stage& stage, eng::Scheduler& scheduler, eng::Trace& trace)
      : stage_(stage), scheduler_(scheduler), trace_(trace) {}

  // A step of `scene`: runs only while the current label is `scene`.
  void step(std::string_view scene, std::string name, Fn fn);
  // A step of `scene` that runs whatever the current label; delayed, only in its visit.
  void stepAnyLabel(std::string_view scene, std::string name, Fn fn);
  // Runs in every scene.
  void unguarded(std::string name, Fn fn);

  // Runs the operation; returns whether it acted. Unknown names are logged.
  bool run(std::string_view name);
  // Runs the operation after `ms` milliseconds. A step, with or without its label test, does
  // nothing if a scene entry came in between (a step that an earlier visit scheduled does
  // nothing in the next one); an unguarded operation acts whenever it comes due.
  void after(double ms, std::string_view name);
  bool has(std::string_view name) const { return ops_.count(name) != 0; }
  // The scene an operation is bound to ("" for unguarded ones).
  std::string_view sceneOf(std::string_view name) const;

  // Every scene entry starts a new visit (the main timeline's frame scripts call this).
  void enterScene() { ++visit_; }
  uint64_t visit() const { return visit_; }

 private:
  struct Op {
    std::string scene;       // the step's own scene ("" for unguarded operations)
    bool labelTest = false;  // runs only while the current label is `scene`
    Fn fn;
  };
  eng::Stage& stage_;
  eng::Scheduler& scheduler_;
  eng::Trace& trace_;
  std::map<std::string, Op, std::less<>> ops_;
  uint64_t visit_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // pending delays check it
};

}  // namespace game
