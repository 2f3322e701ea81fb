// The steps that are made of other steps.
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/step.h"

namespace book {
namespace {

using SharedSteps = std::shared_ptr<const std::vector<Step>>;

// Plays steps back to back, round after round. Time left over from one step goes to the next, so a long
// frame finishes every step that it passes, in order.
class Chain {
 public:
  Chain(SharedSteps steps, double rounds, Node& node) : steps_(std::move(steps)), roundsLeft_(rounds), node_(&node) {}

  void operator()(Seconds elapsed) {
    while (roundsLeft_ > 0 && !steps_->empty()) {
      const Step& step = (*steps_)[index_];
      if (!running_) running_.emplace(step, *node_);
      running_->seek(elapsed - stepStart_);
      if (!running_->finished()) return;

      running_.reset();
      stepStart_ += step.duration();
      index_ = (index_ + 1) % steps_->size();
      if (index_ == 0) roundsLeft_ -= 1;
    }
  }

 private:
  SharedSteps steps_;
  double roundsLeft_;  // may be infinite
  Node* node_;
  std::size_t index_ = 0;
  Seconds stepStart_ = 0;
  std::optional<RunningStep> running_;
};

Step chain(std::vector<Step> steps, double rounds) {
  Seconds round = 0;
  for (const Step& step : steps) round += step.duration();
  const SharedSteps shared = std::make_shared<const std::vector<Step>>(std::move(steps));
  return {round * rounds, [shared, rounds](Node& node) { return Chain(shared, rounds, node); }};
}

}  // namespace

Step sequence(std::vector<Step> steps) { return chain(std::move(steps), 1); }

Step repeat(Step step, int times) { return chain({std::move(step)}, times); }

Step forever(Step step) {
  if (step.duration() <= 0) throw std::invalid_argument("a step that takes no time cannot repeat forever");
  return chain({std::move(step)}, std::numeric_limits<double>::infinity());
}

Step together(std::vector<Step> steps) {
  Seconds longest = 0;
  for (const Step& step : steps) longest = std::max(longest, step.duration());
  return {longest, [steps = std::move(steps)](Node& node) {
            std::vector<RunningStep> members;
            members.reserve(steps.size());
            for (const Step& step : steps) members.emplace_back(step, node);
            return [members = std::move(members)](Seconds elapsed) mutable {
              for (RunningStep& member : members) member.seek(elapsed);
            };
          }};
}

}  // namespace book
