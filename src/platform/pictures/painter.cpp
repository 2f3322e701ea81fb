/*
 * Paints a described frame through the SDL renderer, scaled into the letterboxed area of the
 * window. Draw lists run from back to front; a list is thinned to what can be seen, then goes out
 * as textured quads and filled rectangles. During a transition one screen is first painted into an
 * off-screen texture, which is then faded over the window or laid on it as triangles. The
 * letterbox is stored before any drawing, because the conversions from design coordinates to
 * pixels read it.
 */
#include "platform/pictures/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace book {
namespace {

constexpr int imperceptible = 1;       // the opacity at which most pictures wait for their fade-in
constexpr double paperOpacity = 0.85;  // the print shows a little through the back of a page

int whole(double value) { return static_cast<int>(std::lround(value)); }
Uint8 channel(double fraction) { return static_cast<Uint8>(whole(std::clamp(fraction, 0.0, 1.0) * 255)); }
SDL_FPoint point(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
SDL_BlendMode blending(bool solid) { return solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND; }

// A texture keeps these settings between copies, so they are set before each use. Even a solid
// texture must blend once its opacity is below full.
void style(SDL_Texture& texture, int opacity, bool solid) {
  SDL_SetTextureAlphaMod(&texture, static_cast<Uint8>(opacity));
  SDL_SetTextureBlendMode(&texture, blending(solid && opacity == opaque));
}

// Corners run bottom left, bottom right, top right, top left. A turned quad does not fill its
// bounds, so it must not count as a cover.
bool upright(const Quad& quad) { return quad[0].y == quad[1].y && quad[0].x == quad[3].x; }

Rect visiblePart(const Draw& draw) {
  return intersection(intersection(bounds(draw.quad), designArea), draw.clip.value_or(designArea));
}

}  // namespace

void Painter::paint(const Frame& frame, const Letterbox& box) {
  if (box.area().empty()) return;
  // The off-screen texture is as large as the area. This comparison needs the old letterbox, so it
  // comes before the new one is stored.
  if (box.area() != box_.area()) offScreen_.reset();
  box_ = box;
  textures_.setScale(box.scale());

  // One of a transition's two screens is bent or faded as a whole, so it is painted off screen first.
  const bool flippingIn = frame.transition == TransitionKind::zoomFlip && frame.progress >= 0.5;
  if (frame.transition != TransitionKind::none) paintOffScreen(flippingIn ? frame.draws : frame.outgoing);

  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Clearing ignores the viewport, so the bars around the area turn black too.
  SDL_RenderClear(&renderer_);
  const Rect& area = box.area();
  const SDL_Rect viewport{whole(area.x), whole(area.y), whole(area.width), whole(area.height)};
  // From here on SDL counts from the area's top left corner, as toArea() does.
  SDL_RenderSetViewport(&renderer_, &viewport);

  switch (frame.transition) {
    case TransitionKind::none:
      paintList(frame.draws);
      break;
    case TransitionKind::crossFade:
      paintList(frame.draws);
      // The outgoing screen fades away over the incoming one: at progress 0.25 its opacity is 191
      // of 255.
      style(*offScreen_, channel(1 - frame.progress), true);
      SDL_RenderCopy(&renderer_, offScreen_.get(), nullptr, nullptr);
      break;
    case TransitionKind::pageTurn:
      paintList(frame.draws);
      paintPageTurn(frame.progress);
      break;
    case TransitionKind::zoomFlip:
      paintTriangles(offScreen_.get(), flipScreen(frame.progress));
      break;
  }
  SDL_RenderSetViewport(&renderer_, nullptr);
}

void Painter::paintPageTurn(double progress) {
  const CurledPage page = curlPage(progress);
  paintTriangles(nullptr, page.shadow);
  paintTriangles(offScreen_.get(), page.front);
  paintTriangles(offScreen_.get(), page.back);
  // The same triangles again, as plain paper over the mirrored print: where a corner's own alpha
  // is 1, 0.85 leaves about 15% of the print showing.
  paintTriangles(nullptr, page.back, paperOpacity);
}

void Painter::paintOffScreen(const DrawList& draws) {
  if (!offScreen_) {
    const SDL_Rect area = pixels(designArea);
    offScreen_.reset(
        required(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, area.w, area.h),
                 "cannot paint a transition"));
    SDL_SetTextureScaleMode(offScreen_.get(), SDL_ScaleModeLinear);
  }
  SDL_SetRenderTarget(&renderer_, offScreen_.get());
  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
  paintList(draws);
  SDL_SetRenderTarget(&renderer_, nullptr);
}

void Painter::paintList(const DrawList& draws) {
  for (const Draw* draw : uncovered(draws)) {
    if (draw->clip) {
      const SDL_Rect clip = pixels(*draw->clip);
      SDL_RenderSetClipRect(&renderer_, &clip);
    }
    paintDraw(*draw);
    if (draw->clip) SDL_RenderSetClipRect(&renderer_, nullptr);
  }
}

// Previews and header bars pile up without limit; only what can be seen of the pile is painted.
std::vector<const Draw*> Painter::uncovered(const DrawList& draws) {
  // Walks from front to back, so the covers found so far lie above the draw being tested. A draw
  // is dropped only when a single cover contains its whole visible part; two covers that hide it
  // together do not count. The pointers lead into the given list, which must outlive them.
  std::vector<const Draw*> seen;
  std::vector<Rect> covers;
  for (auto draw = draws.rbegin(); draw != draws.rend(); ++draw) {
    if (draw->opacity <= imperceptible) continue;
    const Rect part = visiblePart(*draw);
    if (part.empty() || std::ranges::any_of(covers, [&](const Rect& cover) { return cover.contains(part); })) continue;
    seen.push_back(&*draw);
    if (hidesWhatIsBeneath(*draw)) covers.push_back(part);
  }
  std::ranges::reverse(seen);
  return seen;
}

bool Painter::hidesWhatIsBeneath(const Draw& draw) {
  const auto* image = std::get_if<const Image*>(&draw.look);
  return image != nullptr && draw.opacity == opaque && upright(draw.quad) && textures_.of(**image).solid;
}

void Painter::paintDraw(const Draw& draw) {
  if (const auto* text = std::get_if<Text>(&draw.look)) {
    paintText(*text, draw);
  } else if (const auto* fill = std::get_if<Colour>(&draw.look)) {
    const SDL_Rect area = pixels(bounds(draw.quad));
    SDL_SetRenderDrawBlendMode(&renderer_, blending(draw.opacity == opaque));
    SDL_SetRenderDrawColor(&renderer_, fill->red, fill->green, fill->blue, static_cast<Uint8>(draw.opacity));
    SDL_RenderFillRect(&renderer_, &area);
  } else {
    paintQuad(textures_.of(*std::get<const Image*>(draw.look)), draw.quad, draw.opacity);
  }
}

// The text hangs from the top left corner of its box, and is cut off where the box ends.
void Painter::paintText(const Text& text, const Draw& draw) {
  const Texture& lettering = textures_.of(text, draw.size);
  const Size box{draw.size.width * box_.scale(), draw.size.height * box_.scale()};
  // In pixels of the lettering. With a box of 150 x 50 pixels and lettering of 120 x 60, the part
  // is 120 x 50, so the quad below takes 0.8 of the box's width and its full height.
  const SDL_Rect part{0, 0, std::min(lettering.width, whole(box.width)), std::min(lettering.height, whole(box.height))};
  const Vec2 right = (draw.quad[2] - draw.quad[3]) * (part.w / box.width);
  const Vec2 down = (draw.quad[0] - draw.quad[3]) * (part.h / box.height);
  const Vec2 corner = box_.onWholePixel(draw.quad[3]);  // between pixels the letters would blur
  paintQuad(lettering, {corner + down, corner + down + right, corner + right, corner}, draw.opacity, &part);
}

// Nodes only move, scale, turn and mirror, so every quad is a rectangle.
void Painter::paintQuad(const Texture& texture, const Quad& quad, int opacity, const SDL_Rect* part) {
  if (!texture.handle) return;
  const Vec2 corner = box_.toArea(quad[3]);
  const Vec2 right = box_.toArea(quad[2]) - corner;
  const Vec2 down = box_.toArea(quad[0]) - corner;
  const bool mirrored = right.x * down.y < right.y * down.x;
  // Taken from the downward edge, which a horizontal flip leaves alone. A vertical mirroring comes
  // out as that flip plus a half turn.
  const double degrees = std::atan2(-down.x, down.y) * 180 / std::numbers::pi;

  const Vec2 size{length(right), length(down)};
  // SDL turns the rectangle about its centre, so the unturned one must share the quad's centre.
  // With corner (100, 0), right (0, 60) and down (-40, 0), the size is 60 x 40, the centre (80,
  // 30) and the origin (50, 10), turned by 90 degrees.
  const SDL_FPoint origin = point(corner + (right + down - size) * 0.5);
  const SDL_FRect unturned{origin.x, origin.y, point(size).x, point(size).y};
  style(*texture.handle, opacity, texture.solid);

  // Pixel on pixel, smoothing would change nothing and only cost time.
  const SDL_Rect source = part != nullptr ? *part : SDL_Rect{0, 0, texture.width, texture.height};
  const auto near = [](double a, double b) { return std::abs(a - b) < 0.01; };
  const bool exact = degrees == 0 && near(size.x, source.w) && near(size.y, source.h) &&
                     near(origin.x, whole(origin.x)) && near(origin.y, whole(origin.y));
  SDL_SetTextureScaleMode(texture.handle.get(), exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_RenderCopyExF(&renderer_, texture.handle.get(), part, &unturned, degrees, nullptr,
                    mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// With the off-screen texture the triangles are solid; without one they are a translucent grey.
void Painter::paintTriangles(SDL_Texture* texture, const Triangles& triangles, double alpha) {
  if (triangles.empty()) return;
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.size());
  for (const SheetPoint& corner : triangles) {
    const Uint8 grey = channel(corner.brightness);
    // Design coordinates run upwards and texture coordinates downwards, hence the 1 minus.
    const Vec2 inTexture{std::clamp(corner.source.x / designSize.width, 0.0, 1.0),
                         std::clamp(1 - corner.source.y / designSize.height, 0.0, 1.0)};
    vertices.push_back(
        {point(box_.toArea(corner.at)), {grey, grey, grey, channel(corner.alpha * alpha)}, point(inTexture)});
  }
  // Undoes the opacity that a cross-fade may have left on the off-screen texture.
  if (texture != nullptr) style(*texture, opaque, true);
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(&renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

SDL_Rect Painter::pixels(const Rect& design) const {
  // Rounds the edges, not the width and height, so that neighbours still meet: edges at 0, 1.5 and
  // 3 become 0, 2 and 3, giving widths of 2 and 1 without gap or overlap.
  const Vec2 from = box_.toArea({design.x, design.top()});
  const Vec2 to = box_.toArea({design.right(), design.y});
  return {whole(from.x), whole(from.y), whole(to.x) - whole(from.x), whole(to.y) - whole(from.y)};
}

}  // namespace book
