/*
 * Builds the scene objects and what they share, and registers the operations that scripts and
 * delays call by name. A script's call arrives in invoke(), which notes the calling clip and
 * passes the name to ops_. Scene changes take the same path: goToScene() only moves the timeline,
 * and the frame's own script then calls the operation that starts a new visit and runs the scene's
 * set-up. The destructor takes this controller's handlers off a stage that lives on.
 */
#include "shell/MainClass.h"

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "promo/Ads.h"
#include "promo/Data.h"
#include "promo/BuildSettings.h"
#include "promo/Mobile.h"
#include "shell/activity/Activity.h"
#include "shell/lifecycle/Lifecycle.h"
#include "shell/scenes/ActivityShell.h"
#include "shell/scenes/ChooserScene.h"
#include "shell/scenes/ClosingScene.h"
#include "shell/scenes/LoadingOverlay.h"
#include "shell/scenes/TitleScene.h"

namespace game {

// sounds_, hover_ and controls_ must stay declared in this order, since each is built on the one
// before. ads_ reads cfg_ because the parameter has been moved from by then.
MainClass::MainClass(eng::Runtime& rt, eng::UrlOpener& urls, Config cfg)
    : rt_(rt),
      urls_(urls),
      cfg_(std::move(cfg)),
      ops_(rt.stage(), rt.scheduler(), rt.trace()),
      sounds_(rt),
      hover_(rt.stage(), sounds_),
      controls_(hover_),
      motion_(rt),
      cursor_(rt.stage()),
      ads_(std::make_unique<promo::Ads>(cfg_.adService)) {
  promo::Mobile::reset();  // a new run
  // The scenes receive a half-built controller: the members up to ads_ are ready, but an object
  // created further down is still null, so a scene's constructor must not ask for one.
  lifecycle_ = std::make_unique<Lifecycle>(*this);
  title_ = std::make_unique<TitleScene>(*this);
  chooser_ = std::make_unique<ChooserScene>(*this);
  closing_ = std::make_unique<ClosingScene>(*this);
  overlay_ = std::make_unique<LoadingOverlay>(*this);
  activities_ = std::make_unique<ActivityShell>(*this);
  // Comes last because Parts binds a reference to *activities_, which must exist by now.
  context_ = std::make_unique<ActivityContext>(ActivityContext::Parts{
      rt.stage(), ops_, fields_, state_, sounds_, motion_, cursor_, controls_, *activities_});
  registerSetups();

  for (const std::string& op : SoundCatalogue::effectOps())
    ops_.unguarded(op, [this, op] { sounds_.play(op); });
  ops_.unguarded("gamesUrl", [this] {
    sounds_.play("clicksound");
    with("ad_mc2", [](eng::Clip& c) { c.setVisible(true); });
    promo::hideBannerQuietly(*ads_);
  });
  // Art scripts that make a control a live button call this on the control itself.
  ops_.unguarded("liveButton", [this] {
    // caller_ is set only during invoke(); when a delay runs this operation outside such a call it
    // does nothing.
    if (caller_) controls_.live(*caller_);
  });
  // The rate button's own script: get the promotion controller, show the hand, open the
  // rating prompt on a click.
  ops_.unguarded("rateButton", [this] {
    if (!caller_) return;
    promo::Mobile& m = promo::Mobile::getInstance(root(), promoServices());
    setMobile(&m);
    caller_->setButtonMode(true);
    caller_->on(eng::PointerType::Click, "showRate", [](const eng::PointerEvent&) {
      // Looks the promotion controller up at the click instead of capturing m, so a click after it
      // is gone does nothing.
      if (promo::Mobile* m = promo::Mobile::existing()) m->showRate();
    });
  });
  ops_.unguarded("handleClose", [this] { lifecycle_->handleClose(); });
  ops_.unguarded("activateListener", [this] { lifecycle_->activateListener(); });
  ops_.unguarded("deactivateListener", [this] { lifecycle_->deactivateListener(); });
  ops_.unguarded("exitGame", [this] { lifecycle_->exitGame(); });
  ops_.unguarded("handleExitYes", [this] { lifecycle_->handleExitYes(); });
  ops_.unguarded("handleExitNo", [this] { lifecycle_->handleExitNo(); });

  // The fields point straight into state_, so a read shows the present value and registering once
  // is enough.
  const MakeoverState& s = state_;
  for (auto [name, v] : std::initializer_list<std::pair<const char*, const int*>>{
           {"selectNo1", &s.selectNo1},     {"selectNo2", &s.selectNo2},     {"selectNo3", &s.selectNo3},
           {"level1Played", &s.level1Played}, {"hairselect1", &s.hairselect1}, {"hairselect2", &s.hairselect2},
           {"hairselect3", &s.hairselect3}, {"hairselect4", &s.hairselect4}, {"tailselect1", &s.tailselect1},
           {"tailselect2", &s.tailselect2}, {"tailselect3", &s.tailselect3}, {"tailselect4", &s.tailselect4},
           {"condition1", &s.condition1},   {"condition2", &s.condition2},   {"condition3", &s.condition3},
           {"condition4", &s.condition4},   {"condition5", &s.condition5},   {"condition6", &s.condition6},
           {"condition7", &s.condition7},   {"condition8", &s.condition8},   {"condition9", &s.condition9},
           {"condition10", &s.condition10}, {"condition11", &s.condition11}, {"condition12", &s.condition12},
           {"condition13", &s.condition13}, {"condition15", &s.condition15}, {"condition16", &s.condition16}})
    fields_.add(name, v);
  fields_.add("currentImage", [] { return double(promo::Mobile::existing() ? promo::Mobile::existing()->currentImage() : 0); });
  // Reads 1 when there is no promotion controller, and 0 only while one exists whose tween has not
  // ended.
  fields_.add("tweenEnded", [] { return promo::Mobile::existing() && !promo::Mobile::existing()->tweenEnded() ? 0.0 : 1.0; });
}

promo::Services MainClass::promoServices() {
  const std::string host = cfg_.feedHost.empty() ? promo::build::kFeedHost : cfg_.feedHost;
  // A value set in the config wins either way: an explicit false overrides a build setting of
  // true.
  return promo::Services{rt_, *ads_, urls_, host, cfg_.parentalGate.value_or(promo::build::kParentalGate)};
}

// The stage and its scheduler outlive the controller (a test starts a new game on the same
// runtime): take off every stage-wide handler this game put there (the activity shell takes
// off its activities').
MainClass::~MainClass() {
  // Members are destroyed in reverse order of declaration, which would take context_ before
  // activities_; the explicit reset turns that round.
  activities_.reset();  // the activities hold the context; they go first
  eng::Stage& s = rt_.stage();
  for (auto [type, id] : std::initializer_list<std::pair<eng::PointerType, const char*>>{
           {eng::PointerType::Move, "mmove_Fun"}, {eng::PointerType::Out, "outFun"},
           {eng::PointerType::Press, "downfun10"}})
    s.off(type, id);
  s.offKey("fl_OptionsMenuHandler");
  s.offActivate("activateListener");
  s.offDeactivate("deactivateListener");
  // Another controller may have been installed since; only this one's own registration is cleared.
  if (s.controller() == this) s.setController(nullptr);
  // Runs while ads_ still exists, as the promotion controller was given it through
  // promoServices().
  promo::Mobile::reset();
}

// The main timeline's frame scripts call these: frame 1 is the logo, 2 to 7 the scenes.
void MainClass::registerSetups() {
  ops_.unguarded("frame1", [this] {
    ops_.enterScene();
    stage().setQuality(eng::Stage::Quality::Low);
    // Holds the main timeline on this frame, so it does not run on into the title by itself.
    root().stop();
  });
  struct Setup {
    const char* op;
    std::string_view label;
    std::function<void()> run;
  };
  const Setup setups[] = {
      {"frame2", scene::title, [this] { title_->setup(); }},
      {"frame3", scene::chooser, [this] { chooser_->setup(); }},
      {"frame4", scene::level1, [this] { activities_->setup(scene::level1); }},
      {"frame5", scene::level2, [this] { activities_->setup(scene::level2); }},
      {"frame6", scene::level3, [this] { activities_->setup(scene::level3); }},
      {"frame7", scene::closing, [this] { closing_->setup(); }},
  };
  for (const Setup& s : setups)
    ops_.unguarded(s.op, [this, label = s.label, run = s.run] {
      // The visit must advance before run(), so that delays started by the set-up carry the new
      // number. With visit 3 going to 4, they store 4 and stay valid, while steps delayed during
      // visit 3 are dropped.
      ops_.enterScene();
      rt_.trace().scene(label);
      run();
    });
}

// Either source can switch ads off; unlike parentalGate, a false in the config cannot override the
// build setting.
bool MainClass::noAds() const { return promo::Data::noAds || cfg_.noAds; }

void MainClass::invoke(std::string_view op, eng::Clip& from) {
  // Operations can nest, when one moves a clip whose script calls another. Restoring the outer
  // caller, and not null, lets the first operation go on with its own clip.
  eng::Clip* outer = caller_;
  caller_ = &from;
  ops_.run(op);
  caller_ = outer;
}

eng::Clip* MainClass::find(std::string_view path) {
  eng::Clip* c = rt_.stage().find(path);
  if (!c) eng::logLine("Missing clip " + std::string(path));
  return c;
}

// The factory gets a reference to context_, which outlives the activities.
void MainClass::addActivity(const ActivityFactory& make) { activities_->add(make(*context_)); }

void MainClass::goToScene(std::string_view label) { root().gotoAndStop(label); }

void MainClass::expectScene(std::string_view label, bool covered) {
  stage().expectScene(root().symbol().frameOf(label), covered);
}

}  // namespace game
