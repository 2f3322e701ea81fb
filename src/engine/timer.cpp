#include "engine/timer.h"

namespace book {

void Timer::advance(Seconds delta) {
  if (!std::exchange(counting_, true)) return;  // the first frame only starts the count

  elapsed_ += delta;
  const bool delayed = runs_ == 0 && schedule_.delay > 0;
  if (!reached(elapsed_, delayed ? schedule_.delay : schedule_.interval)) return;

  // The overshoot of the delay is carried over; that of an interval is not.
  elapsed_ = delayed ? elapsed_ - schedule_.delay : 0;
  ++runs_;
  callback_();
}

}  // namespace book
