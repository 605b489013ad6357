#include "app/monkey/Probes.h"

#include <string_view>

#include "app/Harness.h"
#include "engine/Runtime.h"

namespace app::monkey {

namespace {

std::string_view label(const Harness& h) { return h.runtime().stage().sceneLabel(); }

bool shown(const Harness& h, const char* path) {
  const eng::Clip* c = h.find(path);
  return c && c->visible() && c->onStage();
}

// Runs `line`; when it fails, that line is what broke `rule`.
std::optional<Broken> step(const RunLine& run, const std::string& rule, const std::string& line) {
  if (auto saw = run(line)) {
    const std::string_view body = std::string_view(line).substr(line.find(' ') + 1);
    return Broken{rule, std::string(body), *saw};
  }
  return std::nullopt;
}

// The panels that may cover a scene, topmost first, with the button that closes each.
struct Panel {
  const char* clip;
  const char* closer;
};
constexpr Panel kPanels[] = {
    {"gate_mc", "gate_mc.close"},
    {"mcExitAnim", "mcExitAnim.No"},
    {"rate_mc", "rate_mc.later"},
    {"ad_mc", "ad_mc.close"},
    {"ad_mc2", "ad_mc2.close"},
};

// The button that leaves the scene for the chooser or the title, and where it leads.
struct Way {
  std::string_view scene;
  const char* button;
  const char* leadsTo;
};
constexpr Way kWays[] = {
    {"level1", "menuBut1", "selectPage"},
    {"level2", "menuBut2", "selectPage"},
    {"level3", "menuBut3", "selectPage"},
    {"finalPage", "replayBut", "startPage"},
};

// The simulated ad network's interstitial over everything: a player closes it with Back.
bool adShowing(const Harness& h) { return h.adNetwork() && !h.expect("ad interstitial showing"); }

}  // namespace

std::optional<Broken> exitPanelCloses(const Harness& h, const RunLine& run) {
  if (label(h).empty()) return std::nullopt;  // the logo: no keys are wired yet
  const std::string rule = "the exit panel closes with its No";
  if (adShowing(h)) run("key back");
  if (!shown(h, "mcExitAnim")) {
    run("key back");
    if (auto b = step(run, "the Back key shows the exit panel", "expect visible @mcExitAnim yes")) return b;
  }
  if (auto b = step(run, rule, "click @mcExitAnim.No")) return b;
  return step(run, rule, "expect visible @mcExitAnim no");
}

std::optional<Broken> menuReachesChooser(const Harness& h, const RunLine& run) {
  const std::string rule = "the menu button (or Replay) reaches the chooser or the title within " +
                           std::to_string(kReachChooserMs / 1000) + " s";
  const eng::Micros end = h.runtime().clock().now() + eng::msToMicros(kReachChooserMs);
  std::string expected = label(h).empty() ? "startPage" : "selectPage";
  while (true) {
    const std::string_view now = label(h);
    if (now == "startPage" || now == "selectPage") return std::nullopt;
    if (h.runtime().clock().now() >= end) break;
    const Panel* open = nullptr;
    for (const Panel& p : kPanels)
      if (shown(h, p.clip)) {
        open = &p;
        break;
      }
    const Way* way = nullptr;
    for (const Way& w : kWays)
      if (w.scene == now) way = &w;
    if (way) expected = way->leadsTo;
    if (adShowing(h))
      run("key back");
    else if (open)
      run(std::string("click @") + open->closer);
    else if (way && h.find(way->button))
      run(std::string("click @") + way->button);
    run("wait 250");
  }
  return step(run, rule, "expect scene " + expected);
}

}  // namespace app::monkey
