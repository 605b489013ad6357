// The game's network: one fetcher and the picture loader on it, polled once per frame tick.
#pragma once

#include <memory>

#include "engine/net/Fetcher.h"
#include "engine/net/PictureLoader.h"

namespace eng::net {

class Network {
 public:
  Network(std::unique_ptr<Fetcher> fetcher, Scheduler& sched, bool threadedDecode = true)
      : fetcher_(std::move(fetcher)), pictures_(*fetcher_, sched, threadedDecode) {}

  Fetcher& fetcher() { return *fetcher_; }
  PictureLoader& pictures() { return pictures_; }
  void poll() {
    fetcher_->poll();
    pictures_.poll();
  }
  // Something is on its way: a transfer or a decode.
  bool busy() const { return fetcher_->inFlight() > 0 || pictures_.busy() > 0; }

 private:
  std::unique_ptr<Fetcher> fetcher_;
  PictureLoader pictures_;
};

}  // namespace eng::net
