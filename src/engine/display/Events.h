// Pointer and key events, and the listener list that tolerates changes while it is walked.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Clip;

enum class PointerType { Press, Release, Move, Click, Over, Out };
inline constexpr int kPointerTypes = 6;
const char* pointerTypeName(PointerType t);

struct PointerEvent {
  PointerType type;
  Clip* target = nullptr;         // the clip that took the pointer (null: the stage itself)
  Clip* currentTarget = nullptr;  // the clip whose listener runs (null: stage-wide)
  double stageX = 0, stageY = 0;
};

// Key codes as the game sees them: letters are upper-case ASCII, the device keys have codes
// of their own, and any other code is passed through as a number.
namespace key {
inline constexpr int Space = 32;
inline constexpr int Escape = 27;
inline constexpr int Code95 = 95;
inline constexpr int Back = 16777238;
inline constexpr int Menu = 16777234;
inline constexpr int Home = 16777232;
}  // namespace key

struct KeyEvent {
  int code = 0;
  bool defaultPrevented = false;
  bool propagationStopped = false;
  void preventDefault() { defaultPrevented = true; }
  void stopImmediatePropagation() { propagationStopped = true; }
};

// Listeners under identities: adding an identity twice keeps the first; removing works
// during a walk. Listeners added during a walk wait for the next one; removed ones are
// skipped at once. Walking allocates nothing.
template <class Fn>
class ListenerList {
 public:
  void add(std::string_view id, Fn fn) {
    for (auto& e : entries_)
      if (e.live && e.id == id) return;
    entries_.push_back({std::string(id), std::move(fn), true});
  }
  void remove(std::string_view id) {
    for (auto& e : entries_)
      if (e.live && e.id == id) {
        e.live = false;
        dead_ = true;
      }
    compact();
  }
  bool has(std::string_view id) const {
    for (auto& e : entries_)
      if (e.live && e.id == id) return true;
    return false;
  }
  bool empty() const {
    for (auto& e : entries_)
      if (e.live) return false;
    return true;
  }
  template <class... A>
  void call(A&&... args) {
    ++walking_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      if (!entries_[i].live) continue;
      entries_[i].fn(args...);  // a deque keeps it in place while the list grows
    }
    --walking_;
    compact();
  }
  // Walks while `pred` returns true after each call.
  template <class Pred, class... A>
  void callWhile(Pred pred, A&&... args) {
    ++walking_;
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
      if (!entries_[i].live) continue;
      entries_[i].fn(args...);
      if (!pred()) break;
    }
    --walking_;
    compact();
  }

 private:
  struct Entry {
    std::string id;
    Fn fn;
    bool live;
  };
  void compact() {
    if (walking_ || !dead_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
    dead_ = false;
  }
  std::deque<Entry> entries_;
  int walking_ = 0;
  bool dead_ = false;
};

using PointerHandler = std::function<void(const PointerEvent&)>;
using KeyHandler = std::function<void(KeyEvent&)>;
using Notify = std::function<void()>;

}  // namespace eng
