/*
 * Drives a running game from a script: it advances the clock, sends input, tests conditions and
 * writes pictures and dumps. Log lines and trace events arrive through two listeners and gather in
 * seen_, stamped with game time, until clear empties it. Pointer and key input is offered to the
 * overlay first and reaches the stage only when the overlay does not take it; catchUp then lets
 * the scheduler run up to the present time. An Outcome is nullopt on success, else a text saying
 * what went wrong.
 */
#include "app/Harness.h"

#include <algorithm>

#include "app/AdProbe.h"
#include "app/ConditionChecks.h"
#include "app/KeyNames.h"
#include "app/Numbers.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/render/BandedRender.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"

namespace app {

namespace {

// The value of a JSON string literal as Trace::quote writes it.
std::string unquote(std::string_view json) {
  // A value that does not start with a quote, such as a bare number, is handed back as it is.
  if (json.size() < 2 || json.front() != '"') return std::string(json);
  std::string out;
  for (size_t i = 1; i + 1 < json.size(); ++i) {
    char c = json[i];
    // A backslash directly before the closing quote has nothing to escape and is kept as a plain
    // character.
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

// A missing key gives the same empty text as an empty value; observe relies on this to tell a
// failed photo.
std::string field(const eng::TraceEvent& e, std::string_view key) {
  for (auto& [k, v] : e.fields)
    if (k == key) return unquote(v);
  return {};
}

std::string quoted(std::string_view s) { return eng::Trace::quote(s); }

}  // namespace

Harness::Harness(eng::Runtime& rt) : rt_(rt) {
  // Both listeners capture this, so their ids are kept and the destructor removes them before the
  // members they write to are gone.
  logSink_ = eng::Log::global().addSink([this](std::string_view line) {
    seen_.logs.push_back({rt_.clock().now(), std::string(line)});
  });
  traceObserver_ = rt_.trace().addObserver([this](const eng::TraceEvent& e) { observe(e); });
}

// Here the harness owns the probe and probe_ merely points at it, so the game must outlive the
// harness.
Harness::Harness(eng::Runtime& rt, game::Game& game) : Harness(rt) {
  ownProbe_ = probeOf(game);
  probe_ = ownProbe_.get();
}

// Borrows the probe: the caller keeps it alive as long as the harness.
Harness::Harness(eng::Runtime& rt, const GameProbe& probe) : Harness(rt) { probe_ = &probe; }

Harness::~Harness() {
  eng::Log::global().removeSink(logSink_);
  rt_.trace().removeObserver(traceObserver_);
}

// Keeps three kinds of event and ignores the rest. A photo event counts as "written" only when it
// carries a path.
void Harness::observe(const eng::TraceEvent& e) {
  if (e.kind == "sound")
    seen_.sounds.push_back({rt_.clock().now(), field(e, "op")});
  else if (e.kind == "open")
    seen_.opened.push_back({rt_.clock().now(), field(e, "url")});
  else if (e.kind == "photo")
    seen_.photos.push_back({rt_.clock().now(), field(e, "path").empty() ? "failed" : "written"});
}

// Removes one leading @, so "@a" and "a" name the same clip; messages put the @ back.
std::string Harness::bare(std::string_view path) {
  if (!path.empty() && path.front() == '@') path.remove_prefix(1);
  return std::string(path);
}

std::vector<std::string> Harness::logLines() const {
  std::vector<std::string> out;
  for (auto& l : seen_.logs) out.push_back(l.value);
  return out;
}

// The error pointer may be null, as when rub merely looks whether its clip is still there.
// Otherwise the text names the longest part of the path that resolves, which shows where a wrong
// path goes astray.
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
  tellWait(end - rt_.clock().now());
  // With no frame callback one jump to the end is enough; otherwise time goes frame by frame so
  // that the callback sees each one.
  if (!onFrame_) {
    s.advanceTo(end);
    return;
  }
  while (s.advanceToNextFrame(end)) onFrame_();
  // Covers whatever the frame loop left before end, so the wait has its full length.
  s.advanceTo(end);
}

Outcome Harness::waitFor(const Condition& c, double ms) {
  if (!c.form) return std::string("no condition to wait for");
  eng::Scheduler& s = rt_.scheduler();
  const eng::Micros start = rt_.clock().now(), end = start + eng::msToMicros(ms);
  // Runs what is already due before the first check, so that its effects count.
  catchUp();
  while (true) {
    // The check comes before the deadline test, so a condition that first holds exactly at the end
    // still succeeds, and a wait of 0 ms still gets one check.
    Outcome saw = check(c, *this);
    // Tells the game time really spent, not the limit.
    if (!saw) return tellWait(rt_.clock().now() - start), std::nullopt;
    if (rt_.clock().now() >= end)
      return tellWait(rt_.clock().now() - start),
             "expected " + describe(c) + " within " + formatNumber(ms) + " ms, saw " + *saw;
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
  // Only works out the point and moves nothing. A path gives the centre of the clip's bounds as
  // they are now, and p is left alone on error.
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

void Harness::setScreen(int width, int height) {
  // A size of 0 or less becomes 1, so overlayTakes always has a positive screen to fit the stage
  // into.
  screenW_ = std::max(width, 1);
  screenH_ = std::max(height, 1);
}

bool Harness::overlayTakes(eng::PointerType type, eng::Point p) {
  eng::Overlay* o = rt_.overlay();
  if (!o) return false;
  const double w = screenW_, h = screenH_;
  // The overlay works in screen pixels, so the stage point is converted with the same fit that
  // leaves its reserved strip free at the top.
  const eng::Point at = eng::Letterbox::fitBelow(screenW_, screenH_, o->reservedTop(w, h)).toPixels(p);
  if (!o->pointer(type, at.x, at.y, w, h)) return false;
  // A move taken by the overlay never reaches the stage, so the stage is told that the pointer
  // left; otherwise it would go on treating it as inside.
  if (type == eng::PointerType::Move && rt_.stage().pointerInside()) rt_.stage().pointerLeave();
  // Done here because callers return at once when the overlay takes the event.
  catchUp();
  return true;
}

Outcome Harness::ad(ads::Action a) {
  // Performed before it is told, unlike a move or a press, since only the result shows whether
  // there is something to tell.
  Outcome r = ads::perform(a, adNetwork_);
  if (!r) tell([&] { return "ad " + std::string(ads::describe(a)); });  // one with nothing to answer did nothing
  catchUp();
  return r;
}

Outcome Harness::move(const Target& t) {
  eng::Point p;
  if (Outcome e = pointAt(t, p)) return e;
  // Tells the resolved point rather than the clip's path, and does so before the overlay or the
  // stage can react.
  tell([&] { return "move " + formatExact(p.x) + " " + formatExact(p.y); });
  if (overlayTakes(eng::PointerType::Move, p)) return std::nullopt;
  rt_.stage().pointerMove(p.x, p.y);
  catchUp();
  return std::nullopt;
}

// A press or release at the target (the stage moves the pointer there first).
Outcome Harness::button(const Target& t, bool down) {
  eng::Point p;
  if (Outcome e = pointAt(t, p)) return e;
  eng::Stage& stage = rt_.stage();
  tell([&] { return std::string(down ? "press " : "release ") + formatExact(p.x) + " " + formatExact(p.y); });
  if (overlayTakes(down ? eng::PointerType::Press : eng::PointerType::Release, p)) return std::nullopt;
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
  // The point is resolved once and used for both halves, since the press may move or remove the
  // clip. A target given as a point cannot fail to resolve, so the outcome of the press is not
  // looked at.
  press(Target::point(p.x, p.y));
  return release(Target::point(p.x, p.y));
}

// Where the hot spot sits relative to the pointer while the tool cursor follows it.
std::optional<eng::Point> Harness::hotSpotOffset() const {
  eng::Stage& stage = rt_.stage();
  if (!stage.hasRoot()) return std::nullopt;
  eng::Clip* cursor = stage.root().child("dragMc");
  // The offset matters only while the stage's follower is this very clip; a cursor that is merely
  // present gives nullopt.
  if (!cursor || stage.follower() != cursor) return std::nullopt;
  eng::Clip* hit = cursor->child("hitMc");
  if (!hit) return std::nullopt;
  const eng::Rect b = hit->stageBounds();
  if (b.empty()) return std::nullopt;
  const eng::Point origin = cursor->localToStage({0, 0});
  const eng::Point c = b.centre();
  // With the cursor's origin at (100, 100) and the hit area's centre at (80, 130) the offset is
  // (-20, 30).
  return eng::Point{c.x - origin.x, c.y - origin.y};
}

Outcome Harness::hot(std::string_view path) {
  eng::Point p;
  if (Outcome e = pointAt(Target::clip(bare(path)), p)) return e;
  // With no tool following the pointer the offset is zero and this is a plain move. Otherwise
  // subtracting it brings the hot spot, not the pointer, onto the clip's centre.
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
      // A clip with nothing drawn at the moment keeps its last known box, so the strokes go on in
      // the same place.
      if (!b.empty()) box = b;
    }
    const eng::Point c0 = box.centre();
    const double dx = box.width() / 4, dy = box.height() / 8;
    // Strokes alternate between two opposite points around the centre. A box 80 wide and 40 high
    // centred on (100, 100) gives (80, 95) for even strokes and (120, 105) for odd ones.
    const eng::Point p = i % 2 ? eng::Point{c0.x + dx, c0.y + dy} : eng::Point{c0.x - dx, c0.y - dy};
    // Read again for each stroke, as a move may change the cursor or its hit area.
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
  tell([&] { return "key " + std::to_string(code); });
  eng::Overlay* o = rt_.overlay();
  // The stage gets the key only when there is no overlay or the overlay declines it; the key is
  // told in both cases.
  if (!o || !o->key(code)) rt_.stage().keyDown(code);
  catchUp();
}

void Harness::deactivate() {
  tell([] { return "deactivate"; });
  // Goes straight to the stage without asking the overlay, as does activate.
  rt_.stage().deactivate();
  catchUp();
}

void Harness::activate() {
  tell([] { return "activate"; });
  rt_.stage().activate();
  catchUp();
}

// --- output

Outcome Harness::shot(const std::string& file, int width, int height) {
  if (!rt_.stage().hasRoot()) return "no main timeline to draw";
  eng::DisplayList list;
  eng::buildDisplayList(rt_.stage().root(), list);
  eng::Image img;
  eng::CairoBackend cairo;
  eng::Overlay* over = rt_.overlay();
  const double top = over ? over->reservedTop(width, height) : 0;
  eng::prepareToDraw(list);
  // Uses the same fit as overlayTakes, so at equal sizes a stage point is drawn at the pixel about
  // which the overlay is asked.
  eng::renderInBands(list, width, height, eng::Letterbox::fitBelow(width, height, top), img, eng::bandThreads());
  if (over) {
    // The list is used a second time for the overlay, so this must wait until the game's picture
    // is rendered; the overlay is then drawn over it.
    over->build(width, height, list);
    cairo.renderOver(list, 1, img);
  }
  if (!eng::CairoBackend::writePng(img, file)) return "cannot write " + file;
  return std::nullopt;
}

Outcome Harness::dump(std::string_view path) {
  std::string error;
  eng::Clip* c = find(path, &error);
  if (!c) return error;
  const eng::Rect b = c->stageBounds();
  // Stays null for a clip with nothing drawn, which sets it apart from one with real bounds.
  std::string bounds = "null";
  if (!b.empty())
    bounds = "[" + formatNumber(b.x0) + "," + formatNumber(b.y0) + "," + formatNumber(b.x1) + "," +
             formatNumber(b.y1) + "]";
  std::string children = "[";
  for (size_t i = 0; i < c->children().size(); ++i)
    children += (i ? "," : "") + quoted(c->children()[i]->name());
  children += "]";
  auto flag = [](bool v) { return std::string(v ? "true" : "false"); };
  // Field values are JSON text already: strings must pass through quoted, while numbers, flags and
  // the two arrays go in bare.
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
  // The event also comes back to this harness's own observer, which ignores its kind.
  rt_.trace().emit(std::move(e));
  return std::nullopt;
}

// Empties logs, sounds, opened addresses and photos together, so later checks on them see only
// what comes after.
void Harness::clear() { seen_ = {}; }

// --- checks

Outcome Harness::expect(const Condition& c) const {
  if (!c.form) return std::string("no condition to expect");
  if (Outcome saw = check(c, *this)) return "expected " + describe(c) + ", saw " + *saw;
  return std::nullopt;
}

Outcome Harness::expect(std::string_view condition) const {
  ParsedCondition p = parseCondition(condition);
  // A condition that cannot be read is reported as such, apart from one that was read but does not
  // hold.
  if (!p.ok()) return "bad condition \"" + std::string(condition) + "\": " + p.error;
  return expect(p.cond);
}

}  // namespace app
