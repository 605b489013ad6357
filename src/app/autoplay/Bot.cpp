#include "app/autoplay/Bot.h"

#include <cmath>

#include "app/Harness.h"
#include "app/HarnessCommand.h"
#include "app/Numbers.h"

namespace app::autoplay {

namespace {

constexpr double kFrameMs = 1000.0 / 30;
// Retries in one scene (an await with a limit that ran out) before the bot gives up.
constexpr int kMostRetries = 5;
// Scrub moves between two looks at the cursor, headless.
constexpr int kRubChunk = 10;

// The advert screens and their answers: what shows, and the line that answers it.
struct ScreenRow {
  std::string_view shows;
  std::string_view yes, no;
};
constexpr ScreenRow kScreens[] = {
    {"ad consent shown", "ad consent yes", "ad consent no"},
    {"ad interstitial showing", "ad dismiss", "ad dismiss"},
    {"ad tracking shown", "ad tracking allow", "ad tracking deny"},
};

bool isPointer(Command::Op op) {
  using Op = Command::Op;
  return op == Op::Move || op == Op::Press || op == Op::Release || op == Op::Click || op == Op::Hot;
}

}  // namespace

Bot::Bot(Harness& h, BotOptions o)
    : h_(h), opt_(o), eyes_(h), dice_(o.seed), rounds_{0, o.rounds}, turn_{eyes_, dice_, plan_, diary_, rounds_} {
  consentYes_ = dice_.chance(0.5);
  trackingAllow_ = dice_.chance(0.5);
  if (h_.adNetwork())
    for (const ScreenRow& r : kScreens) screens_.push_back(parseCondition(r.shows).cond);
  progressAt_ = eyes_.now();
  background_ = parseCondition("framerate 0").cond;
}

std::string Bot::doing() {
  if (plan_.empty()) return "a look at scene " + std::string(eyes_.scene());
  return plan_.front().what;
}

void Bot::progress() {
  progressAt_ = eyes_.now();
  frontSince_ = -1;
}

void Bot::giveUp(const std::string& why) {
  status_ = Status::Stuck;
  const std::string_view scene = eyes_.scene();
  stuck_ = "autoplay: " + why + " in scene " + (scene.empty() ? std::string("\"\" (the logo)") : std::string(scene)) +
           ", waiting for " + doing() + ", at " + formatNumber(eyes_.now()) + " ms of game time";
}

// A consent form, an interstitial or a tracking request takes the screen: answer it as a
// player would (in the window, after a look at it).
void Bot::answerScreens() {
  if (answering_) return;
  for (size_t i = 0; i < screens_.size(); ++i) {
    if (!eyes_.holds(screens_[i])) continue;
    const ScreenRow& r = kScreens[i];
    const bool yes = i == 0 ? consentYes_ : i == 2 ? trackingAllow_ : true;
    Plan answer;
    if (opt_.pace.showcase) answer.say(line("wait ", int(opt_.pace.adLookMs)));
    answer.say(yes ? r.yes : r.no);
    plan_.prepend(std::move(answer));
    frontSince_ = -1;
    answering_ = true;
    return;
  }
}

void Bot::planScene() {
  const std::string_view scene = eyes_.scene();
  for (const SceneRoute& r : sceneRoutes())
    if (r.scene == scene) {
      r.plan(turn_);
      return;
    }
  plan_.until("a scene the bot knows", [this, s = std::string(scene)] { return eyes_.scene() != s; });
}

Bot::Status Bot::runUntil(const std::function<bool()>& done, long maxSteps) {
  for (long n = 0; status_ == Status::Playing && (maxSteps <= 0 || n < maxSteps) && !done(); ++n) step();
  return status_;
}

Bot::Status Bot::step() {
  if (status_ != Status::Playing) return status_;
  if (eyes_.scene() != lastScene_) {
    lastScene_ = std::string(eyes_.scene());
    retries_ = 0;
    progress();
  }
  // In the background nobody can touch the game, and it stands still on purpose.
  if (eyes_.holds(background_)) {
    waitFrame();
    progressAt_ = eyes_.now();
    return status_;
  }
  answerScreens();
  if (plan_.empty()) planScene();
  Move& m = plan_.front();
  if (m.kind == Move::Kind::Decide) {
    // Look, then put what follows before the rest of the plan.
    auto decide = std::move(m.decide);
    plan_.pop();
    Plan next;
    decide(next);
    plan_.prepend(std::move(next));
    progress();
    return status_;
  }
  if (frontSince_ < 0) frontSince_ = eyes_.now();
  if (perform(m)) {
    if (m.kind == Move::Kind::Script && m.cmd.op == Command::Op::Ad) answering_ = false;
    const bool finished = m.kind == Move::Kind::Finish;
    plan_.pop();
    progress();
    if (finished) status_ = Status::Finished;
    return status_;
  }
  if (status_ != Status::Playing) return status_;
  const double now = eyes_.now();
  if (m.retryMs > 0 && now - frontSince_ >= m.retryMs) {
    if (++retries_ > kMostRetries) {
      giveUp("no progress after " + std::to_string(kMostRetries) + " tries");
      return status_;
    }
    plan_.clear();  // look again from what shows now
    answering_ = false;
    frontSince_ = -1;
    return status_;
  }
  if (now - progressAt_ >= opt_.patienceMs) giveUp("no progress for " + formatNumber(opt_.patienceMs / 1000) + " s");
  return status_;
}

bool Bot::perform(Move& m) {
  switch (m.kind) {
    case Move::Kind::Script: return script(m.cmd, m.optional);
    case Move::Kind::Await:
      if (eyes_.holds(m.cond)) return true;
      waitFrame();
      return false;
    case Move::Kind::Until:
      if (m.pred()) return true;
      waitFrame();
      return false;
    case Move::Kind::Decide: break;  // taken in step()
    case Move::Kind::Finish: return true;
  }
  return true;
}

void Bot::waitFrame() { h_.wait(kFrameMs); }

bool Bot::destination(const Command& c, eng::Point& to) const {
  if (c.target.kind == Target::Kind::Point) {
    to = {c.target.x, c.target.y};
    return true;
  }
  if (c.target.kind != Target::Kind::Path) return false;
  auto b = eyes_.bounds(c.target.path);
  if (!b) return false;
  to = b->centre();
  if (c.op == Command::Op::Hot && eyes_.cursor() > 1)
    if (auto hit = eyes_.bounds("dragMc.hitMc")) {
      const eng::Point p = eyes_.pointer(), hc = hit->centre();
      to = {to.x - (hc.x - p.x), to.y - (hc.y - p.y)};
    }
  return true;
}

// The pointer glides from where it is to `to` over real time, one move a frame.
void Bot::glideTo(eng::Point to) {
  const eng::Point from = eyes_.pointer();
  const double dist = std::hypot(to.x - from.x, to.y - from.y);
  if (dist < 1) return;
  const int frames = std::max(2, int(opt_.pace.glideMs * std::min(1.0, dist / 400) / kFrameMs));
  for (int i = 1; i < frames; ++i) {
    const double s = double(i) / frames, e = s * s * (3 - 2 * s);  // ease in and out
    h_.move(from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e);
    waitFrame();
  }
}

bool Bot::script(const Command& c, bool optional) {
  using Op = Command::Op;
  if (c.op == Op::Rub) return rub(c);
  if (opt_.pace.showcase && isPointer(c.op)) {
    eng::Point to;
    if (destination(c, to)) glideTo(to);
    if (c.op == Op::Press || c.op == Op::Click) h_.wait(opt_.pace.lookMs);
  }
  // An answer to a screen that went by itself has nothing to answer: that is fine.
  const Outcome failed = runCommand(h_, c);
  if (c.op == Op::Ad) return true;
  if (!failed || optional) return true;
  // Its target is not there yet (or no longer): look again next frame.
  waitFrame();
  return false;
}

// Scrubs until the tool is put away (the cursor back on the empty hand) or the rub's count.
bool Bot::rub(const Command& c) {
  const int chunk = opt_.pace.showcase ? opt_.pace.rubPerFrame : kRubChunk;
  if (rubbed_ == 0 && opt_.pace.showcase) {
    eng::Point to;
    Command hot = c;
    hot.op = Command::Op::Hot;
    if (destination(hot, to)) glideTo(to);
  }
  while (eyes_.cursor() > 1 && rubbed_ < c.count) {
    if (h_.rub(c.target.path, chunk)) break;  // nothing to rub yet: look again next frame
    rubbed_ += chunk;
    if (opt_.pace.showcase) {
      waitFrame();
      return false;
    }
  }
  if (eyes_.cursor() <= 1) {
    rubbed_ = 0;
    return true;
  }
  waitFrame();
  return false;
}

}  // namespace app::autoplay
