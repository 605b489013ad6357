// Loading a picture: fetch its bytes, then decode and fit it on a worker thread, so that a
// large picture never stalls a frame. Results come back on the game's thread through the
// scheduler, in the order the decodes finish.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Fetcher.h"
#include "engine/net/Picture.h"

namespace eng {
class Scheduler;
}

namespace eng::net {

// How a loaded picture is prepared: shrunk to fit (or to fill, cropping its middle) and its
// corners rounded, in pixels.
struct Fit {
  int maxW = kMaxPictureSide, maxH = kMaxPictureSide;
  double radius = 0;
  bool cover = false;
};

class PictureLoader {
 public:
  using Done = std::function<void(Decoded)>;
  // `threaded` false decodes on the game's thread, for tests that need exact times.
  PictureLoader(Fetcher& fetcher, Scheduler& sched, bool threaded = true);
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  void load(const std::string& url, Fit fit, Done done);
  // Hands finished decodes to the game's thread.
  void poll();
  // Decodes queued, running, or finished and not yet delivered.
  size_t busy() const;

 private:
  struct Job {
    uint64_t id;
    std::string bytes;
    Fit fit;
    Decoded result;
  };
  void work();
  void deliver(uint64_t id, Decoded d);
  static Decoded prepare(const std::string& bytes, Fit fit);

  Fetcher& fetcher_;
  Scheduler& sched_;
  bool threaded_;
  std::vector<std::pair<uint64_t, Done>> waiting_;  // by job id
  uint64_t nextId_ = 1;
  size_t delivering_ = 0;

  mutable std::mutex m_;
  std::condition_variable cv_;
  std::deque<Job> todo_;
  std::vector<Job> finished_;
  size_t running_ = 0;
  bool quit_ = false;
  std::thread worker_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace eng::net
