// Moments of the full pages that come out right only if the steps before them add up.
#include "support/reader.h"

namespace book {
namespace {

// Two frames at 60 a second, with a little for rounding: how far a moment may be off.
constexpr Seconds twoFrames = 2.0 / 60 + 1e-6;

// Each time is the sum of the steps before it. For Book8_3, 14 rounds of 0.4 s, a delay of 2 s and
// a fade of 0.1 s make 7.7 s; the picture must still show at about 7.67 s and be gone at 7.7 s.
TEST(Courses, PicturesLeaveAtTheRightMoment) {
  const struct {
    const char* page;
    const char* picture;
    Seconds gone;
  } cases[] = {
      {"Abook1", "story/s1/sa_2_1.png", 11.8},  {"Abook1", "story/s1/sa_1_2.png", 39.6},
      {"Sbook1", "story/s1/sa_5.png", 7.6},     {"Sbook1", "story/s1/sa_5_2.png", 162.6},
      {"Abook2", "story/s2/sa_1_2.png", 38},    {"Book1_3", "en1/e1_3/e1_3_1.png", 6.8},
      {"Book2_3", "en2/e2_3/e2_1_1.png", 14.2}, {"Book3_4", "en3/e3_4/e9.png", 28.4},
      {"Book4_4", "en4/e4_4/e_1_2.png", 40.9},  {"Book5_3", "en5/e5_3/e3_3.png", 15.8},
      {"Book6_4", "en6/e6_4/e_7.png", 39.1},    {"Book7_4", "en7/e7_4/e_1.png", 12.4},
      {"Book8_3", "en8/e8_3/e_1.png", 7.7},     {"Book9_3", "en9/e9_3/e_3.png", 105},
      {"Book10_5", "en10/e10_5/e_5.png", 29.8}, {"AidBook1", "aid/aid1/p_4.png", 15.6},
      {"AidBook2", "aid/aid2/p_2.png", 34.6},   {"AidBook3", "aid/aid3/p_4.png", 35.3},
      {"AidBook4", "aid/aid4/p_7.png", 40.3},   {"AidBook5", "aid/aid5/p_5.png", 31.5},
  };
  Reader reader("Main1");
  for (const auto& [page, picture, gone] : cases) {
    SCOPED_TRACE(picture);
    reader.open(page);
    reader.waitUntil(gone - twoFrames);
    EXPECT_TRUE(reader.sees(picture));
    // Keeps looking until 3.8 s later, so that a picture that comes back is caught too.
    for (int look = 0; look < 20; ++look) {
      reader.waitUntil(gone + 0.2 * look);
      EXPECT_FALSE(reader.sees(picture));
    }
  }
}

TEST(Courses, PicturesArriveWhereTheyShouldAndFaceTheRightWay) {
  const struct {
    const char* page;
    const char* picture;
    Seconds time;
    // An index into the quad, counter-clockwise in the image as it lies before any turn: 0 is its
    // bottom left, 1 its bottom right, 2 its top right and 3 its top left.
    std::size_t corner;
    Vec2 at;
    Vec2 rightwards;  // where the image's own right points
  } cases[] = {
      {"SafeMode", "story/s.png", 1, 0, {349.2, 300}, {1, 0}},
      {"Abook1", "story/s1/sa_5.png", 7.2, 1, {584, 162}, {0, -1}},
      {"Abook2", "story/s2/sa_2.png", 4.5, 3, {944, 602}, {1, 0}},
      {"Sbook2", "story/s2/sa_3_2.png", 18.3, 2, {741, 110}, {-1, 0}},
      {"Book1_3", "en1/e1_3/e1_3_1.png", 3.8, 3, {388, 800}, {0.342, -0.940}},
      {"Book6_4", "en6/e6_4/e_5.png", 20.5, 3, {420, 456}, {0.174, 0.985}},
      {"Book9_3", "en9/e9_3/e_bg.jpg", 41, 0, {-58.44, -34.4}, {1, 0}},
      {"Book10_5", "en10/e10_5/e_6.png", 21, 3, {50, 320}, {0.985, -0.174}},
      {"AidBook1", "aid/aid1/p_9.png", 38.8, 3, {360, 710}, {1, 0}},
  };
  Reader reader("Main1");
  for (const auto& [page, picture, time, corner, at, rightwards] : cases) {
    reader.open(page);
    reader.waitUntil(time);
    const Quad quad = reader.topmost(picture).quad;
    EXPECT_THAT(quad[corner], isNear(at, 0.01)) << picture;
    // Scaled to length 1, so that only the direction counts: (0.342, -0.940) is a turn of 70
    // degrees clockwise, as y points up.
    EXPECT_THAT((quad[1] - quad[0]) * (1 / length(quad[1] - quad[0])), isNear(rightwards, 0.001)) << picture;
  }
}

// Pointwise also compares the number of times, so an extra or a missing sound fails. The Book5_3
// row has one every 13.1 s from 15 s; a sixth would come at 80.5 s, within the 90 s played, so the
// row also proves that it stops at five.
TEST(Courses, SoundsComeOnTime) {
  const struct {
    const char* page;
    const char* happening;
    std::vector<Seconds> times;
  } cases[] = {
      {"Abook2", "effect bgm/s2/s2_3.mp3 once", {4}},
      {"Book2_3", "effects-volume 1", {0, 3, 7, 10, 14, 14, 17.5, 22.5, 27.5}},
      {"Book5_3", "effect bgm/effect/eee.mp3 once", {15, 28.1, 41.2, 54.3, 67.4}},
      {"Book7_4", "music bgm/bplay.mp3 looped", {1}},
      {"Book10_5", "effect bgm/effect/thunder.mp3 looped", {1}},
      {"AidBook4", "effects-volume 0.8", {3, 8, 15, 22, 31}},
      {"Esub5", "music bgm/en5/e5.mp3 once", {1}},
  };
  Reader reader("Main1");
  for (const auto& [page, happening, times] : cases) {
    reader.open(page);
    reader.wait(90);
    EXPECT_THAT(reader.timesOf(happening), testing::Pointwise(testing::DoubleNear(twoFrames), times)) << page;
  }
}

}  // namespace
}  // namespace book
