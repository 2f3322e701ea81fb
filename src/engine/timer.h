#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/seconds.h"

namespace book {

struct Schedule {
  Seconds interval = 0;
  std::optional<int> repeat;  // runs after the first; without a count the timer never ends
  Seconds delay = 0;          // of the first run; 0 means one interval
};

// Runs a callback on a schedule, at most once a frame.
class Timer {
 public:
  Timer(Schedule schedule, std::function<void()> callback) : schedule_(schedule), callback_(std::move(callback)) {}

  void advance(Seconds delta);
  bool finished() const { return schedule_.repeat && runs_ > *schedule_.repeat; }

 private:
  Schedule schedule_;
  std::function<void()> callback_;
  bool counting_ = false;
  Seconds elapsed_ = 0;
  int runs_ = 0;
};

}  // namespace book
