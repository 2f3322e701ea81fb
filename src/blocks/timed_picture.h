#pragma once

#include <initializer_list>
#include <vector>

#include "engine/node.h"

namespace book {

struct Picture {
  const char* file = nullptr;
  Vec2 anchor = centre;
  Vec2 at;
  int opacity = opaque;  // pictures that fade in mostly start from 1
  double scale = 1;
  int z = 0;
};

// A picture and the steps that it takes, one after another, from the moment its page comes on stage.
struct TimedPicture {
  Picture picture;
  std::vector<Step> steps;
};

Node& addPicture(Node& parent, const Picture& picture, const std::vector<Step>& steps = {});
void addPictures(Node& parent, std::initializer_list<TimedPicture> pictures);

// A still picture in the lower-left corner, beneath everything added later.
Picture backdrop(const char* file);

// Three turns by the same angle, as of something that falls over: evenly, with a snap, with a bounce.
Step topple(double angle);

}  // namespace book
