// What the game needs from the standard library that the browser build's libc++ lacks:
// joining threads with a stop flag (and waiting on one), and shortest round-trip text for
// doubles. Where the
// library has them (the desktop), these are the standard names themselves.
#pragma once

#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <version>
#if defined(__cpp_lib_jthread)
#include <stop_token>
#endif

namespace eng::compat {

// Our own forms, built everywhere so that the desktop's tests check them against the
// standard library's.
namespace own {

// Asked to stop by the jthread that handed it out.
class stop_token {
 public:
  stop_token() = default;
  bool stop_requested() const noexcept { return flag_ && flag_->load(std::memory_order_acquire); }

 private:
  friend class jthread;
  explicit stop_token(std::shared_ptr<std::atomic<bool>> f) : flag_(std::move(f)) {}
  std::shared_ptr<std::atomic<bool>> flag_;
};

// A thread that is asked to stop and joined when it goes.
class jthread {
 public:
  jthread() noexcept = default;
  template <class F>
  explicit jthread(F&& f) : flag_(std::make_shared<std::atomic<bool>>(false)) {
    if constexpr (std::is_invocable_v<std::decay_t<F>, stop_token>)
      thread_ = std::thread(std::forward<F>(f), stop_token(flag_));
    else
      thread_ = std::thread(std::forward<F>(f));
  }
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&& o) noexcept {
    if (this != &o) {
      finish();
      thread_ = std::move(o.thread_);
      flag_ = std::move(o.flag_);
    }
    return *this;
  }
  ~jthread() { finish(); }

  bool request_stop() noexcept {
    if (!flag_) return false;
    return !flag_->exchange(true, std::memory_order_acq_rel);
  }
  bool joinable() const noexcept { return thread_.joinable(); }
  void join() { thread_.join(); }

 private:
  void finish() {
    if (!thread_.joinable()) return;
    request_stop();
    thread_.join();
  }
  std::thread thread_;
  std::shared_ptr<std::atomic<bool>> flag_;
};

// std::from_chars for a double (general format): an optional '-', digits with an optional
// point, an optional exponent, or inf / nan; no '+', no spaces, no hex.
std::from_chars_result from_chars(const char* first, const char* last, double& value);

// std::to_chars for a double: the shortest text that reads back as the same value.
std::to_chars_result to_chars(char* first, char* last, double value);

}  // namespace own

#if defined(__cpp_lib_jthread)
using std::jthread;
using std::stop_token;
#else
using own::jthread;
using own::stop_token;
#endif

// condition_variable_any::wait with a stop token: true once `pred` holds, false when a stop
// is asked first. Our own token cannot wake the wait, so with it the wait looks every 10 ms.
template <class Token, class Lock, class Pred>
bool waitOrStop(std::condition_variable_any& cv, Lock& lock, const Token& stop, Pred pred) {
#if defined(__cpp_lib_jthread)
  if constexpr (std::is_same_v<Token, std::stop_token>) return cv.wait(lock, stop, std::move(pred));
#endif
  while (!pred()) {
    if (stop.stop_requested()) return false;
    cv.wait_for(lock, std::chrono::milliseconds(10));
  }
  return true;
}

// The standard's where it reads and writes doubles, our own otherwise.
std::from_chars_result from_chars(const char* first, const char* last, double& value);
std::to_chars_result to_chars(char* first, char* last, double value);

}  // namespace eng::compat
