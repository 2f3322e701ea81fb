#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/seconds.h"

namespace book {

// Paces frames by sleeping to fixed deadlines, so the rate is the same with or without vsync.
class FrameClock {
 public:
  // A late frame is not made up for.
  void waitForNextFrame(Seconds interval) {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<Seconds>(interval));
    deadline_ = std::max(deadline_ + step, Clock::now());
    std::this_thread::sleep_until(deadline_);
  }

  // The time since the last lap or restart.
  Seconds lap() {
    const auto now = Clock::now();
    return std::chrono::duration<Seconds>(now - std::exchange(lapStart_, now)).count();
  }

  void restart() { lapStart_ = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point deadline_ = Clock::now();
  Clock::time_point lapStart_ = deadline_;
};

}  // namespace book
