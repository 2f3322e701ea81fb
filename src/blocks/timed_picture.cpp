/*
 * Creates picture nodes, hands them to their parent and starts their steps as one sequence.
 */
#include "blocks/timed_picture.h"

namespace book {

Node& addPicture(Node& parent, const Picture& picture, const std::vector<Step>& steps) {
  // `file` must be set, since a string cannot be made from its null default.
  Node& node = parent.add(makePicture(picture.file, picture.anchor, picture.at), picture.z);
  node.opacity = picture.opacity;
  node.scale = picture.scale;
  if (!steps.empty()) node.run(sequence(steps));
  return node;
}

void addPictures(Node& parent, std::initializer_list<TimedPicture> pictures) {
  for (const TimedPicture& timed : pictures) addPicture(parent, timed.picture, timed.steps);
}

Picture backdrop(const char* file) { return {.file = file, .anchor = bottomLeft}; }

// The turns add up: an angle of 30 leaves the node 90 degrees from where it began.
Step topple(double angle) {
  const Step turn = turnBy(angle, 0.4);
  return sequence({turn, easeIn(15, turn), bounceEaseOut(easeIn(15, turn))});
}

}  // namespace book
