#include "platform/pictures/sheets.h"

#include <cmath>
#include <numbers>

namespace book {
namespace {

using std::numbers::pi;
using Polygon = std::vector<Vec2>;

constexpr Vec2 rollDirection{0.94, -0.3412};  // a unit vector across the fold, towards the lifted corner
constexpr double rollRadius = 90;
constexpr int rollBands = 12;  // a quarter turn
constexpr double shadowWidth = 110;
constexpr double far = 1e4;

constexpr Vec2 flipAxis{0.6, 0.8};  // a unit vector
constexpr double eyeDistance = 1100;

// The part of a convex polygon whose points reach at least `limit` along a direction.
Polygon beyond(const Polygon& polygon, Vec2 direction, double limit) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const double fromSide = dot(from, direction) - limit;
    const double toSide = dot(to, direction) - limit;
    if (fromSide >= 0) kept.push_back(from);
    if (fromSide * toSide < 0) kept.push_back(lerp(from, to, fromSide / (fromSide - toSide)));
  }
  return kept;
}

template <class Place>
void addFan(Triangles& triangles, const Polygon& polygon, Place place) {
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    for (const Vec2 corner : {polygon[0], polygon[i - 1], polygon[i]}) triangles.push_back(place(corner));
  }
}

// The screen is cut into cells, because textures are not corrected for perspective within a triangle and
// SDL's software renderer overflows on a large one.
std::vector<Polygon> cells(int perSide) {
  const Size cell{designSize.width / perSide, designSize.height / perSide};
  std::vector<Polygon> all;
  for (int row = 0; row < perSide; ++row) {
    for (int column = 0; column < perSide; ++column) {
      const Quad corners = Transform{.origin = {column * cell.width, row * cell.height}}.apply(cell);
      all.emplace_back(corners.begin(), corners.end());
    }
  }
  return all;
}

const std::vector<Polygon> curlCells = cells(4);
const std::vector<Polygon> flipCells = cells(16);

// Adds the strip of the screen between two lines parallel to the fold.
template <class Place>
void addBand(Triangles& triangles, double from, double to, Place place) {
  for (const Polygon& cell : curlCells) {
    addFan(triangles, beyond(beyond(cell, rollDirection, from), rollDirection * -1, -to), place);
  }
}

}  // namespace

CurledPage curlPage(double progress) {
  const double firstFold = dot({designSize.width, 0}, rollDirection);
  const double lastFold = dot({0, designSize.height}, rollDirection) - rollRadius;
  const double fold = std::lerp(firstFold, lastFold, progress);

  // Paper past the fold goes half way round a cylinder, and then lies flat on top, face down.
  const auto rolled = [fold](Vec2 source) -> SheetPoint {
    const double past = dot(source, rollDirection) - fold;
    if (past <= 0) return {source, source};
    const double angle = std::min(past / rollRadius, pi);
    const double reach = rollRadius * std::sin(angle) - (past - angle * rollRadius);
    // The back is a shade darker, so that its edge shows over a white page.
    const double brightness = 0.62 + (angle < pi / 2 ? 0.38 : 0.27) * std::abs(std::cos(angle));
    return {source + rollDirection * (reach - past), source, brightness};
  };
  const double quarterTurn = rollRadius * pi / 2;
  const double bandWidth = quarterTurn / rollBands;

  CurledPage page;
  addBand(page.front, -far, fold, rolled);
  for (int i = 0; i < 2 * rollBands; ++i) {
    addBand(i < rollBands ? page.front : page.back, fold + i * bandWidth, fold + (i + 1) * bandWidth, rolled);
  }
  addBand(page.back, fold + 2 * quarterTurn, far, rolled);

  const double shadowLength = rollRadius + shadowWidth;
  addBand(page.shadow, fold, fold + shadowLength, [&](Vec2 point) -> SheetPoint {
    const double fading = 1 - (dot(point, rollDirection) - fold) / shadowLength;
    return {point, point, 0, 0.7 * fading * std::min(1.0, 8 * (1 - progress))};
  });
  return page;
}

Triangles flipScreen(double progress) {
  const double turned = progress < 0.5 ? 2 * progress : 2 * progress - 2;  // 0 to 1, then -1 to 0
  const double angle = turned * pi / 2;
  const double scale = 1 - std::abs(turned) / 2;

  const auto projected = [&](Vec2 source) -> SheetPoint {
    const Vec2 across{flipAxis.y, -flipAxis.x};
    const Vec2 offset = (source - designArea.centre()) * scale;
    const Vec2 flat = flipAxis * dot(offset, flipAxis) + across * (dot(offset, across) * std::cos(angle));
    const double depth = dot(offset, across) * std::sin(angle);
    return {designArea.centre() + flat * (eyeDistance / (eyeDistance + depth)), source, 0.7 + 0.3 * std::cos(angle)};
  };

  Triangles triangles;
  for (const Polygon& cell : flipCells) addFan(triangles, cell, projected);
  return triangles;
}

}  // namespace book
