/*
 * Plays one bot until it stops, the game asks to exit or the window asks to quit, and turns the
 * outcome into an exit code. A callback on the harness paces the frames meanwhile: by the wall
 * clock in a window, through the fetch pacer when headless.
 */
#include "app/autoplay/Runner.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "app/FetchPacer.h"
#include "app/Harness.h"
#include "app/autoplay/Bot.h"
#include "engine/Runtime.h"
#include "engine/platform/Host.h"

namespace app::autoplay {

int play(Harness& h, const RunOptions& o, std::ostream& err) {
  eng::Runtime& rt = h.runtime();
  const bool window = o.window != nullptr;
  BotOptions bo;
  bo.seed = o.seed;
  // A nonzero count wins; 0 becomes endless play in a window and one round when headless.
  bo.rounds = o.rounds ? o.rounds : window ? 0 : 1;
  bo.pace = Pace::showcaseFor(window);
  Bot bot(h, bo);

  const auto wallStart = std::chrono::steady_clock::now();
  const eng::Micros gameStart = rt.clock().now();
  FetchPacer pacer(window ? nullptr : o.fetching);
  auto frame = [&] {
    if (window) {
      // The deadline counts from the start, so small oversleeps do not add up: game time 500 ms in
      // waits for 500 ms of real time.
      std::this_thread::sleep_until(wallStart + std::chrono::microseconds(rt.clock().now() - gameStart));
      o.window->pump();
      o.window->present();
    } else {
      pacer.step(rt.clock().now());
    }
    if (o.onStep) o.onStep();
  };
  h.onFrame(frame);
  auto over = [&] { return rt.stage().exitRequested() || (window && o.window->quitRequested()); };
  while (!over() && bot.step() == Bot::Status::Playing) {
    if (window) {
      o.window->pump();
      o.window->present();
    }
  }
  // The callback holds references to locals of this function, so it must be gone before they are.
  h.onFrame(nullptr);
  if (o.onStep) o.onStep();
  if (bot.status() == Bot::Status::Stuck) {
    err << bot.stuckReport() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app::autoplay
