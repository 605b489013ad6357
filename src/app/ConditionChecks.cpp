#include "app/ConditionChecks.h"

#include <array>
#include <cmath>
#include <functional>

#include "app/AdProbe.h"
#include "app/ConditionForms.h"
#include "app/GameProbe.h"
#include "app/Harness.h"
#include "app/Numbers.h"
#include "app/PeakMemory.h"
#include "engine/Runtime.h"
#include "engine/core/Trace.h"

namespace app {

namespace {

using H = const Harness&;
using C = const Condition&;
using Sightings = std::vector<Harness::Sighting>;

constexpr double kTolerance = 0.01;
constexpr size_t kListedAtMost = 8;

bool near(double a, double b) { return std::fabs(a - b) <= kTolerance + 1e-9; }
std::string yesNo(bool v) { return v ? "yes" : "no"; }
std::string labelText(std::string_view label) { return label.empty() ? "\"\"" : std::string(label); }

// Runs `f` on the condition's clip, or says which part of its path did not resolve.
template <class F>
Outcome onClip(H h, std::string_view path, F f) {
  std::string error;
  eng::Clip* k = h.find(path, &error);
  if (!k) return error;
  return f(*k);
}

Outcome frameIs(H h, std::string_view path, double n) {
  return onClip(h, path, [n](eng::Clip& k) -> Outcome {
    if (k.currentFrame() == int(n)) return std::nullopt;
    return "frame " + std::to_string(k.currentFrame());
  });
}

// What a list of sightings looked like, for a failed `log`, `sound` or `opened`.
std::string listing(const Sightings& seen, std::string_view none, bool quote) {
  if (seen.empty()) return std::string(none) + " since the last clear";
  std::string out = "only ";
  const size_t from = seen.size() > kListedAtMost ? seen.size() - kListedAtMost : 0;
  if (from) out += "..., ";
  for (size_t i = from; i < seen.size(); ++i) {
    if (i > from) out += ", ";
    out += quote ? eng::Trace::quote(seen[i].value) : seen[i].value;
  }
  return out + " since the last clear";
}

const Harness::Sighting* firstOf(const Sightings& seen, std::string_view value) {
  for (auto& s : seen)
    if (s.value == value) return &s;
  return nullptr;
}

Outcome sawOne(const Sightings& seen, std::string_view value, std::string_view none, bool quote) {
  if (firstOf(seen, value)) return std::nullopt;
  return listing(seen, none, quote);
}

Outcome sawNone(const Sightings& seen, std::string_view value) {
  if (auto s = firstOf(seen, value)) return "it at " + formatMs(s->t) + " ms";
  return std::nullopt;
}

// The game's own answers (fields, channels); a bare runtime has none.
template <class F>
Outcome onGame(H h, F f) {
  if (!h.probe()) return std::string("no game");
  return f(*h.probe());
}

// A measure the game answers (none: `missing` and the name), compared within the tolerance.
Outcome measureIs(std::optional<double> v, double want, std::string_view missing, std::string_view name) {
  if (!v) return std::string(missing) + std::string(name);
  if (near(*v, want)) return std::nullopt;
  return formatNumber(*v);
}

eng::Prop propNamed(std::string_view n) {
  return n == "x" ? eng::Prop::X : n == "y" ? eng::Prop::Y : n == "scaleX" ? eng::Prop::ScaleX
       : n == "scaleY" ? eng::Prop::ScaleY : eng::Prop::Alpha;
}

// nullopt when the condition holds, else what was seen instead ("scene startPage").
using Check = Outcome (*)(const Condition&, const Harness&);

struct CheckRow {
  std::string_view form;  // the form's usage text, as ConditionForms.h writes its row
  Check check;
  // A form that measures the game also tells what it read when it held (null: it tells
  // nothing); the replay prints that beside the line.
  Check reading = nullptr;
};

// The memory budget's reading: the peak so far and its share of the budget.
Outcome memoryReading(C c, H) {
  const std::optional<double> peak = peakMemoryMb();
  if (!peak) return std::string("no measure of the game's memory here");
  return peakAgainstBudget(*peak, c.number);
}

// One row per form of ConditionForms.h, in its order (checked when it builds). A check
// returns what it saw, which ends the message "expected CONDITION, saw ...". One that needs
// the game's own state asks GameProbe (app/GameProbe.h), which grows a question for it.
constexpr std::array kChecks = {
    CheckRow{"scene LABEL", [](C c, H h) -> Outcome {
      const std::string_view label = h.runtime().stage().sceneLabel();
      if (label == c.name) return std::nullopt;
      return "scene " + labelText(label);
    }},
    CheckRow{"frame @path N", [](C c, H h) { return frameIs(h, c.path, c.number); }},
    CheckRow{"label @path NAME", [](C c, H h) {
      return onClip(h, c.path, [&](eng::Clip& k) -> Outcome {
        if (k.currentLabel() == c.name) return std::nullopt;
        return "label " + labelText(k.currentLabel());
      });
    }},
    CheckRow{"visible @path yes|no", [](C c, H h) {
      return onClip(h, c.path, [&](eng::Clip& k) -> Outcome {
        if (k.visible() == (c.choice == "yes")) return std::nullopt;
        return yesNo(k.visible());
      });
    }},
    CheckRow{"exists @path yes|no", [](C c, H h) -> Outcome {
      std::string error;
      const bool there = h.find(c.path, &error);
      if (there == (c.choice == "yes")) return std::nullopt;
      return there ? "@" + c.path + " there" : error;
    }},
    CheckRow{"prop @path x|y|scaleX|scaleY|alpha VALUE", [](C c, H h) {
      return onClip(h, c.path, [&](eng::Clip& k) -> Outcome {
        const double v = k.prop(propNamed(c.choice));
        if (near(v, c.number)) return std::nullopt;
        return c.choice + " " + formatNumber(v);
      });
    }},
    CheckRow{"field NAME VALUE", [](C c, H h) {
      return onGame(h, [&](const GameProbe& g) { return measureIs(g.field(c.name), c.number, "no field ", c.name); });
    }},
    CheckRow{"log \"TEXT\"", [](C c, H h) { return sawOne(h.seen().logs, c.text, "no log lines", true); }},
    CheckRow{"nolog \"TEXT\"", [](C c, H h) { return sawNone(h.seen().logs, c.text); }},
    CheckRow{"sound OP", [](C c, H h) { return sawOne(h.seen().sounds, c.name, "no sounds", false); }},
    CheckRow{"nosound OP", [](C c, H h) { return sawNone(h.seen().sounds, c.name); }},
    CheckRow{"playing CHANNEL yes|no", [](C c, H h) {
      return onGame(h, [&](const GameProbe& g) -> Outcome {
        auto v = g.channelPlaying(c.name);
        if (!v) return "no channel " + c.name;
        if (*v == (c.choice == "yes")) return std::nullopt;
        return yesNo(*v);
      });
    }},
    CheckRow{"volume CHANNEL VALUE", [](C c, H h) {
      return onGame(h, [&](const GameProbe& g) {
        return measureIs(g.channelVolume(c.name), c.number, "no channel ", c.name);
      });
    }},
    CheckRow{"cursor N", [](C c, H h) { return frameIs(h, "dragMc", c.number); }},
    CheckRow{"pointer shown|hidden", [](C c, H h) -> Outcome {
      const bool shown = h.runtime().stage().systemPointerShown();
      if (shown == (c.choice == "shown")) return std::nullopt;
      return std::string(shown ? "shown" : "hidden");
    }},
    // The clip that follows the pointer (the tool cursor while a tool is in hand), or none.
    CheckRow{"follower none", [](C, H h) -> Outcome {
      const eng::Clip* f = h.runtime().stage().follower();
      if (!f) return std::nullopt;
      return "@" + f->path() + " following";
    }},
    CheckRow{"follower @path", [](C c, H h) {
      return onClip(h, c.path, [&](eng::Clip& k) -> Outcome {
        const eng::Clip* f = h.runtime().stage().follower();
        if (f == &k) return std::nullopt;
        return f ? "@" + f->path() + " following" : std::string("none following");
      });
    }},
    // A stage-wide pointer handler (press, release or move) installed under NAME.
    CheckRow{"handler NAME yes|no", [](C c, H h) -> Outcome {
      const eng::Stage& s = h.runtime().stage();
      bool there = false;
      for (eng::PointerType t : {eng::PointerType::Press, eng::PointerType::Release, eng::PointerType::Move})
        there = there || s.hasListener(t, c.name);
      if (there == (c.choice == "yes")) return std::nullopt;
      return yesNo(there);
    }},
    CheckRow{"framerate VALUE", [](C c, H h) -> Outcome {
      if (near(h.runtime().frameRate(), c.number)) return std::nullopt;
      return formatNumber(h.runtime().frameRate());
    }},
    CheckRow{"exited yes|no", [](C c, H h) -> Outcome {
      const bool exited = h.runtime().stage().exitRequested();
      if (exited == (c.choice == "yes")) return std::nullopt;
      return yesNo(exited);
    }},
    // A photo of the closing screen saved (or not) since the start or the last clear; one
    // being written is waited for first.
    CheckRow{"photo written|failed|none", [](C c, H h) -> Outcome {
      if (h.probe()) h.probe()->awaitPhoto();
      const Sightings& seen = h.seen().photos;
      if (c.choice == "none") return seen.empty() ? std::nullopt : Outcome(seen.front().value);
      return sawOne(seen, c.choice, "no photo", false);
    }},
    CheckRow{"opened \"URL\"", [](C c, H h) {
      return sawOne(h.seen().opened, c.text, "no addresses opened", true);
    }},
    CheckRow{"opened none", [](C, H h) -> Outcome {
      if (h.seen().opened.empty()) return std::nullopt;
      return listing(h.seen().opened, "", true);
    }},
    CheckRow{"ad banner none|shown|hidden", [](C c, H h) { return ads::banner(h.adNetwork(), c.choice); }},
    CheckRow{"ad interstitial none|loading|loaded|showing",
                [](C c, H h) { return ads::interstitial(h.adNetwork(), c.choice); }},
    CheckRow{"ad consent none|shown", [](C c, H h) { return ads::consent(h.adNetwork(), c.choice); }},
    CheckRow{"ad tracking none|shown", [](C c, H h) { return ads::tracking(h.adNetwork(), c.choice); }},
    CheckRow{"ad requests N", [](C c, H h) { return ads::requests(h.adNetwork(), c.number); }},
    CheckRow{"ad child-directed", [](C, H h) { return ads::childDirected(h.adNetwork()); }},
    CheckRow{"memory below VALUE", [](C c, H h) -> Outcome {
      const std::optional<double> peak = peakMemoryMb();
      if (peak && *peak <= c.number) return std::nullopt;
      return memoryReading(c, h);
    }, memoryReading},
};

// Each form has its check, in the same place.
constexpr bool eachFormChecked() {
  if (kChecks.size() != kConditionForms.size()) return false;
  for (size_t i = 0; i < kChecks.size(); ++i)
    if (!kChecks[i].check || !hasUsage(kConditionForms[i], kChecks[i].form)) return false;
  return true;
}
static_assert(eachFormChecked(), "ConditionForms.h and the checks here differ: each form needs its check, in its place");

// The condition's row, or null for a form of some other table.
const CheckRow* rowOf(const Condition& c) {
  const Observation* first = kConditionForms.data();
  if (std::less<>{}(c.form, first) || !std::less<>{}(c.form, first + kChecks.size())) return nullptr;
  return &kChecks[size_t(c.form - first)];
}

}  // namespace

Outcome check(const Condition& c, const Harness& h) {
  if (!c.form) return std::string("no condition");
  const CheckRow* row = rowOf(c);
  if (!row) return "no check for " + describe(c);
  return row->check(c, h);
}

Outcome reading(const Condition& c, const Harness& h) {
  const CheckRow* row = c.form ? rowOf(c) : nullptr;
  return row && row->reading ? row->reading(c, h) : std::nullopt;
}

}  // namespace app
