#include "app/Harness.h"

#include <cmath>

#include "app/KeyNames.h"
#include "app/Numbers.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"
#include "shell/Game.h"

namespace app {

namespace {

constexpr double kTolerance = 0.01;
constexpr size_t kListedAtMost = 8;

bool near(double a, double b) { return std::fabs(a - b) <= kTolerance + 1e-9; }

// The value of a JSON string literal as Trace::quote writes it.
std::string unquote(std::string_view json) {
  if (json.size() < 2 || json.front() != '"') return std::string(json);
  std::string out;
  for (size_t i = 1; i + 1 < json.size(); ++i) {
    char c = json[i];
    if (c != '\\' || i + 2 >= json.size()) {
      out += c;
      continue;
    }
    c = json[++i];
    switch (c) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u':
        if (i + 4 < json.size()) {
          out += char(std::stoi(std::string(json.substr(i + 1, 4)), nullptr, 16));
          i += 4;
        }
        break;
      default: out += c;
    }
  }
  return out;
}

std::string field(const eng::TraceEvent& e, std::string_view key) {
  for (auto& [k, v] : e.fields)
    if (k == key) return unquote(v);
  return {};
}

std::string quoted(std::string_view s) { return eng::Trace::quote(s); }

std::string yesNo(bool v) { return v ? "yes" : "no"; }

}  // namespace

Harness::Harness(eng::Runtime& rt) : rt_(rt) {
  logSink_ = eng::Log::global().addSink([this](std::string_view line) {
    logs_.push_back({rt_.clock().now(), std::string(line)});
  });
  traceObserver_ = rt_.trace().addObserver([this](const eng::TraceEvent& e) { observe(e); });
}

Harness::Harness(eng::Runtime& rt, game::Game& game) : Harness(rt) { game_ = &game; }

Harness::~Harness() {
  eng::Log::global().removeSink(logSink_);
  rt_.trace().removeObserver(traceObserver_);
}

void Harness::observe(const eng::TraceEvent& e) {
  if (e.kind == "sound")
    sounds_.push_back({rt_.clock().now(), field(e, "op")});
  else if (e.kind == "open")
    opened_.push_back({rt_.clock().now(), field(e, "url")});
}

std::string Harness::bare(std::string_view path) {
  if (!path.empty() && path.front() == '@') path.remove_prefix(1);
  return std::string(path);
}

eng::Controller* Harness::controller() const {
  if (game_) return &game_->controller();
  return rt_.stage().controller();
}

std::vector<std::string> Harness::logLines() const {
  std::vector<std::string> out;
  for (auto& l : logs_) out.push_back(l.value);
  return out;
}

eng::Clip* Harness::find(std::string_view path, std::string* error) const {
  const std::string p = bare(path);
  eng::Stage& stage = rt_.stage();
  if (!stage.hasRoot()) {
    if (error) *error = "no main timeline";
    return nullptr;
  }
  if (eng::Clip* c = stage.find(p)) return c;
  if (error) {
    const std::string prefix = stage.root().resolvingPrefix(p);
    *error = "no clip at @" + p +
             (prefix.empty() ? " (no part of it resolves)" : " (resolved up to @" + prefix + ")");
  }
  return nullptr;
}

// --- time

void Harness::catchUp() { rt_.scheduler().advanceTo(rt_.clock().now()); }

void Harness::wait(double ms) {
  eng::Scheduler& s = rt_.scheduler();
  const eng::Micros end = rt_.clock().now() + eng::msToMicros(ms);
  if (!onFrame_) {
    s.advanceTo(end);
    return;
  }
  while (s.advanceToNextFrame(end)) onFrame_();
  s.advanceTo(end);
}

Outcome Harness::waitFor(const Condition& c, double ms) {
  eng::Scheduler& s = rt_.scheduler();
  const eng::Micros end = rt_.clock().now() + eng::msToMicros(ms);
  catchUp();
  while (true) {
    Outcome saw = check(c);
    if (!saw) return std::nullopt;
    if (rt_.clock().now() >= end)
      return "expected " + describe(c) + " within " + formatNumber(ms) + " ms, saw " + *saw;
    if (s.advanceToNextFrame(end) && onFrame_) onFrame_();
  }
}

Outcome Harness::waitFor(std::string_view condition, double ms) {
  ParsedCondition p = parseCondition(condition);
  if (!p.ok()) return "bad condition \"" + std::string(condition) + "\": " + p.error;
  return waitFor(p.cond, ms);
}

// --- pointer

Outcome Harness::pointAt(const Target& t, eng::Point& p) const {
  switch (t.kind) {
    case Target::Kind::Current: p = rt_.stage().pointer(); return std::nullopt;
    case Target::Kind::Point: p = {t.x, t.y}; return std::nullopt;
    case Target::Kind::Path: {
      std::string error;
      eng::Clip* c = find(t.path, &error);
      if (!c) return error;
      const eng::Rect b = c->stageBounds();
      if (b.empty()) return "@" + t.path + " has nothing drawn to point at";
      p = b.centre();
      return std::nullopt;
    }
  }
  return std::nullopt;
}

Outcome Harness::move(const Target& t) {
  eng::Point p;
  if (Outcome e = pointAt(t, p)) return e;
  rt_.stage().pointerMove(p.x, p.y);
  catchUp();
  return std::nullopt;
}

// A press or release at the target: the pointer moves there first (with its own catch-up),
// as a finger or mouse would.
Outcome Harness::button(const Target& t, bool down) {
  eng::Point p;
  if (Outcome e = pointAt(t, p)) return e;
  eng::Stage& stage = rt_.stage();
  if (!stage.pointerInside() || stage.pointer().x != p.x || stage.pointer().y != p.y) {
    stage.pointerMove(p.x, p.y);
    catchUp();
  }
  if (down)
    stage.pointerDown(p.x, p.y);
  else
    stage.pointerUp(p.x, p.y);
  catchUp();
  return std::nullopt;
}

Outcome Harness::press(const Target& t) { return button(t, true); }
Outcome Harness::release(const Target& t) { return button(t, false); }

Outcome Harness::click(const Target& t) {
  eng::Point p;
  if (Outcome e = pointAt(t, p)) return e;
  press(Target::point(p.x, p.y));
  return release(Target::point(p.x, p.y));
}

// Where the hot spot sits relative to the pointer while the tool cursor follows it.
std::optional<eng::Point> Harness::hotSpotOffset() const {
  eng::Stage& stage = rt_.stage();
  if (!stage.hasRoot()) return std::nullopt;
  eng::Clip* cursor = stage.root().child("dragMc");
  if (!cursor || stage.follower() != cursor) return std::nullopt;
  eng::Clip* hit = cursor->child("hitMc");
  if (!hit) return std::nullopt;
  const eng::Rect b = hit->stageBounds();
  if (b.empty()) return std::nullopt;
  const eng::Point origin = cursor->localToStage({0, 0});
  const eng::Point c = b.centre();
  return eng::Point{c.x - origin.x, c.y - origin.y};
}

Outcome Harness::hot(std::string_view path) {
  eng::Point p;
  if (Outcome e = pointAt(Target::clip(bare(path)), p)) return e;
  const eng::Point off = hotSpotOffset().value_or(eng::Point{});
  return move(p.x - off.x, p.y - off.y);
}

Outcome Harness::rub(std::string_view path, int n) {
  std::string error;
  eng::Clip* c = find(path, &error);
  if (!c) return error;
  eng::Rect box = c->stageBounds();
  if (box.empty()) return "@" + bare(path) + " has nothing drawn to rub";
  for (int i = 0; i < n; ++i) {
    // The target may grow, move or go away while it is rubbed: follow it while it is there.
    if (eng::Clip* now = find(path)) {
      const eng::Rect b = now->stageBounds();
      if (!b.empty()) box = b;
    }
    const eng::Point c0 = box.centre();
    const double dx = box.width() / 4, dy = box.height() / 8;
    const eng::Point p = i % 2 ? eng::Point{c0.x + dx, c0.y + dy} : eng::Point{c0.x - dx, c0.y - dy};
    const eng::Point off = hotSpotOffset().value_or(eng::Point{});
    move(p.x - off.x, p.y - off.y);
  }
  return std::nullopt;
}

// --- keys and lifecycle

Outcome Harness::key(std::string_view name) {
  auto code = keyCode(name);
  if (!code) return "unknown key \"" + std::string(name) + "\"";
  key(*code);
  return std::nullopt;
}

void Harness::key(int code) {
  rt_.stage().keyDown(code);
  catchUp();
}

void Harness::deactivate() {
  rt_.stage().deactivate();
  catchUp();
}

void Harness::activate() {
  rt_.stage().activate();
  catchUp();
}

// --- output

Outcome Harness::shot(const std::string& file, int width, int height) {
  if (!rt_.stage().hasRoot()) return "no main timeline to draw";
  eng::DisplayList list;
  eng::buildDisplayList(rt_.stage().root(), list);
  eng::Image img;
  eng::CairoBackend().render(list, width, height, img);
  if (!eng::CairoBackend::writePng(img, file)) return "cannot write " + file;
  return std::nullopt;
}

Outcome Harness::dump(std::string_view path) {
  std::string error;
  eng::Clip* c = find(path, &error);
  if (!c) return error;
  const eng::Rect b = c->stageBounds();
  std::string bounds = "null";
  if (!b.empty())
    bounds = "[" + formatNumber(b.x0) + "," + formatNumber(b.y0) + "," + formatNumber(b.x1) + "," +
             formatNumber(b.y1) + "]";
  std::string children = "[";
  for (size_t i = 0; i < c->children().size(); ++i)
    children += (i ? "," : "") + quoted(c->children()[i]->name());
  children += "]";
  auto flag = [](bool v) { return std::string(v ? "true" : "false"); };
  eng::TraceEvent e{"dump",
                    {{"path", quoted(bare(path))},
                     {"frame", std::to_string(c->currentFrame())},
                     {"label", quoted(c->currentLabel())},
                     {"x", formatNumber(c->x())},
                     {"y", formatNumber(c->y())},
                     {"scaleX", formatNumber(c->scaleX())},
                     {"scaleY", formatNumber(c->scaleY())},
                     {"alpha", formatNumber(c->alpha())},
                     {"visible", flag(c->visible())},
                     {"mouseEnabled", flag(c->mouseEnabled())},
                     {"mouseChildren", flag(c->mouseChildren())},
                     {"buttonMode", flag(c->buttonMode())},
                     {"bounds", bounds},
                     {"children", children}}};
  rt_.trace().emit(std::move(e));
  return std::nullopt;
}

void Harness::clear() {
  logs_.clear();
  sounds_.clear();
  opened_.clear();
}

// --- checks

Outcome Harness::expect(const Condition& c) const {
  if (Outcome saw = check(c)) return "expected " + describe(c) + ", saw " + *saw;
  return std::nullopt;
}

Outcome Harness::expect(std::string_view condition) const {
  ParsedCondition p = parseCondition(condition);
  if (!p.ok()) return "bad condition \"" + std::string(condition) + "\": " + p.error;
  return expect(p.cond);
}

namespace {

// What a list of seen values looked like, for a failed `log`, `sound` or `opened`.
template <class Seen>
std::string listing(const std::vector<Seen>& seen, std::string_view none, bool quote) {
  if (seen.empty()) return std::string(none) + " since the last clear";
  std::string out = "only ";
  const size_t from = seen.size() > kListedAtMost ? seen.size() - kListedAtMost : 0;
  if (from) out += "..., ";
  for (size_t i = from; i < seen.size(); ++i) {
    if (i > from) out += ", ";
    out += quote ? quoted(seen[i].value) : seen[i].value;
  }
  return out + " since the last clear";
}

template <class Seen>
const Seen* firstOf(const std::vector<Seen>& seen, std::string_view value) {
  for (auto& s : seen)
    if (s.value == value) return &s;
  return nullptr;
}

}  // namespace

// Returns what was seen when `c` does not hold.
Outcome Harness::check(const Condition& c) const {
  using K = Condition::Kind;
  eng::Stage& stage = rt_.stage();
  auto clip = [&](std::string& error) { return find(c.path, &error); };
  std::string error;
  switch (c.kind) {
    case K::Scene: {
      const std::string label(stage.sceneLabel());
      if (label == c.name) return std::nullopt;
      return "scene " + (label.empty() ? std::string("\"\"") : label);
    }
    case K::Frame: {
      eng::Clip* k = clip(error);
      if (!k) return error;
      if (k->currentFrame() == int(c.number)) return std::nullopt;
      return "frame " + std::to_string(k->currentFrame());
    }
    case K::Label: {
      eng::Clip* k = clip(error);
      if (!k) return error;
      const std::string label(k->currentLabel());
      if (label == c.name) return std::nullopt;
      return "label " + (label.empty() ? std::string("\"\"") : label);
    }
    case K::Visible: {
      eng::Clip* k = clip(error);
      if (!k) return error;
      if (k->visible() == c.yes) return std::nullopt;
      return yesNo(k->visible());
    }
    case K::Exists: {
      eng::Clip* k = clip(error);
      if (bool(k) == c.yes) return std::nullopt;
      return k ? "@" + c.path + " there" : error;
    }
    case K::Prop: {
      eng::Clip* k = clip(error);
      if (!k) return error;
      const eng::Prop p = c.name == "x"        ? eng::Prop::X
                          : c.name == "y"      ? eng::Prop::Y
                          : c.name == "scaleX" ? eng::Prop::ScaleX
                          : c.name == "scaleY" ? eng::Prop::ScaleY
                                               : eng::Prop::Alpha;
      const double v = k->prop(p);
      if (near(v, c.number)) return std::nullopt;
      return c.name + " " + formatNumber(v);
    }
    case K::Field: {
      eng::Controller* ctl = controller();
      if (!ctl) return std::string("no controller");
      auto v = ctl->field(c.name);
      if (!v) return "no field " + c.name;
      if (near(*v, c.number)) return std::nullopt;
      return formatNumber(*v);
    }
    case K::Log:
      if (firstOf(logs_, c.text)) return std::nullopt;
      return listing(logs_, "no log lines", true);
    case K::NoLog:
      if (auto s = firstOf(logs_, c.text)) return "it at " + formatMs(s->t) + " ms";
      return std::nullopt;
    case K::Sound:
      if (firstOf(sounds_, c.name)) return std::nullopt;
      return listing(sounds_, "no sounds", false);
    case K::NoSound:
      if (auto s = firstOf(sounds_, c.name)) return "it at " + formatMs(s->t) + " ms";
      return std::nullopt;
    case K::Playing: {
      eng::Controller* ctl = controller();
      if (!ctl) return std::string("no controller");
      auto v = ctl->channelPlaying(c.name);
      if (!v) return "no channel " + c.name;
      if (*v == c.yes) return std::nullopt;
      return yesNo(*v);
    }
    case K::Volume: {
      eng::Controller* ctl = controller();
      if (!ctl) return std::string("no controller");
      auto v = ctl->channelVolume(c.name);
      if (!v) return "no channel " + c.name;
      if (near(*v, c.number)) return std::nullopt;
      return formatNumber(*v);
    }
    case K::Cursor: {
      eng::Clip* k = find("dragMc", &error);
      if (!k) return error;
      if (k->currentFrame() == int(c.number)) return std::nullopt;
      return "frame " + std::to_string(k->currentFrame());
    }
    case K::Pointer:
      if (stage.systemPointerShown() == c.yes) return std::nullopt;
      return std::string(stage.systemPointerShown() ? "shown" : "hidden");
    case K::FrameRate:
      if (near(rt_.frameRate(), c.number)) return std::nullopt;
      return formatNumber(rt_.frameRate());
    case K::Exited:
      if (stage.exitRequested() == c.yes) return std::nullopt;
      return yesNo(stage.exitRequested());
    case K::Opened:
      if (firstOf(opened_, c.text)) return std::nullopt;
      return listing(opened_, "no addresses opened", true);
  }
  return std::nullopt;
}

}  // namespace app
