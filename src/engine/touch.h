// Hands each finger to the nodes that claim it. All points are in design coordinates.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/geometry.h"

namespace book {

class Node;

using FingerId = std::int64_t;

// Follows one finger at a time: it is offered no other between a claim and the lift or cancel.
class TouchTarget {
 public:
  enum class Claim {
    none,
    shared,     // what lies beneath is offered the touch as well
    exclusive,  // nothing beneath gets it
  };

  virtual ~TouchTarget() = default;

  virtual Claim press(Vec2 point) = 0;
  virtual void drag(Vec2 point) = 0;
  virtual void lift() = 0;
  virtual void cancel() = 0;

 private:
  friend class Touches;
  bool followsFinger_ = false;
};

// Points into a scene: cancel all touches before that scene goes.
class Touches {
 public:
  void press(FingerId finger, Vec2 point, Node& scene);
  void drag(FingerId finger, Vec2 point);
  void lift(FingerId finger);
  void cancel(FingerId finger);
  void cancelAll();

 private:
  std::vector<TouchTarget*> release(FingerId finger);

  std::map<FingerId, std::vector<TouchTarget*>> claims_;
};

}  // namespace book
