/*
 * Builds each sign from three marks that share one delay and differ in place, layer and the effect
 * that follows the fade.
 */
#include "blocks/signs.h"

#include "blocks/timed_picture.h"

namespace book {
namespace {

Node& addHolder(Page& page, Vec2 at) {
  Node& holder = page.add(std::make_unique<Node>(), 21);
  holder.position = at;
  return holder;
}

// The mark waits almost invisible at opacity 1, fades in after the delay, and only then starts its
// effect.
Node& addMark(Node& parent, const char* file, Vec2 at, int z, Seconds after, const Step& effect) {
  return addPicture(parent, {.file = file, .anchor = bottomLeft, .at = at, .opacity = 1, .z = z},
                    {delay(after), fadeIn(0.8), effect});
}

}  // namespace

void danger(Page& page, Vec2 at, Seconds after, SignLayout layout) {
  const bool split = layout == SignLayout::split;
  const Step swing = repeat(sequence({turnBy(30, 0.4), turnBy(-30, 0.4)}), 30);

  Node& holder = addHolder(page, at);
  // When split, the first mark lies on the page at z 15, below the holder's 21, and the second
  // counts from the first: `at` {200, 100} puts it at {290, 180}.
  Node& first = addMark(split ? page : holder, "btn/danger2.png", split ? at : Vec2{10, 10}, 15, after, blink(10, 10));
  addMark(split ? first : holder, "btn/danger4.png", split ? Vec2{90, 80} : Vec2{100, 100}, 21, after, blink(20, 15));
  addMark(holder, "btn/danger3.png", split ? Vec2{100, 10} : Vec2{110, 20}, 22, after, swing);
}

void good(Page& page, Vec2 at, Seconds after) {
  const Step pulse = repeat(sequence({scaleTo(1.2, 0.2), scaleTo(1, 0.5)}), 11);

  Node& holder = addHolder(page, at);
  addMark(holder, "btn/safe1.png", {10, 10}, 21, after, blink(10, 10));
  addMark(holder, "btn/safe3.png", {100, 90}, 21, after, blink(20, 15));
  addMark(holder, "btn/safe2.png", {100, 10}, 22, after, pulse);
}

}  // namespace book
