/*
 * Paints a frame of the stage with SDL, alone or as a step of a transition between two screens.
 * Each draw list is first thinned to what can be seen, then every picture, fill, text and curled
 * page becomes triangles that end in paintVertices. Page coordinates, whose y points up, are
 * turned by the letterbox into pixels of its area. The same pixels therefore fit the window's
 * viewport and the off-screen texture, which is as large as that area.
 */
#include "platform/painter.h"

#include <algorithm>
#include <cmath>

namespace book {
namespace {

constexpr double paperOpacity = 0.85;  // the print shows a little through the back of a page

int whole(double value) { return static_cast<int>(std::lround(value)); }
// Fractions outside 0 to 1 are clamped before the cast, which would otherwise wrap: 0.5 gives 128,
// and 1.2 gives 255.
Uint8 channel(double fraction) { return static_cast<Uint8>(whole(std::clamp(fraction, 0.0, 1.0) * 255)); }
SDL_FPoint point(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
SDL_Rect pixels(const Rect& rect) { return {whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)}; }
SDL_Color tint(Colour colour, int opacity) {
  return {colour.red, colour.green, colour.blue, static_cast<Uint8>(opacity)};
}

// Corners run from the lower left to the lower right, the upper right and the upper left. The
// comparison is exact, so a quad tilted by a hair is not upright.
bool upright(const Quad& quad) { return quad[0].y == quad[1].y && quad[0].x == quad[3].x; }

Rect visiblePart(const Draw& draw) {
  return intersection(intersection(bounds(draw.quad), designArea), draw.clip.value_or(designArea));
}

}  // namespace

void Painter::paint(const Frame& frame, const Letterbox& box) {
  if (box.area().empty()) return;
  // The texture's size is fixed when it is made, so another area needs another texture;
  // paintOffScreen makes it on demand.
  if (box.area() != box_.area()) offScreen_.reset();
  box_ = box;
  textures_.prepare(box.scale());

  // One of a transition's two screens is bent or faded as a whole, so it is painted off screen first.
  const bool flippingIn = frame.transition == TransitionKind::zoomFlip && frame.progress >= 0.5;
  // A zoomFlip bends the outgoing screen up to the middle and the incoming one from 0.5 on; the
  // other kinds take the outgoing screen throughout.
  SDL_Texture* sheet = nullptr;
  if (frame.transition != TransitionKind::none) sheet = &paintOffScreen(flippingIn ? frame.draws : frame.outgoing);

  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Clearing ignores the viewport, so the bars around the area turn black too.
  SDL_RenderClear(&renderer_);
  const SDL_Rect viewport = pixels(box.area());
  SDL_RenderSetViewport(&renderer_, &viewport);

  switch (frame.transition) {
    case TransitionKind::none:
      paintList(frame.draws);
      break;
    case TransitionKind::crossFade:
      paintList(frame.draws);
      // The incoming screen lies beneath at full strength while the outgoing one fades: at
      // progress 0.25 its alpha is 191 of 255.
      paintQuad(sheet, Transform{}.apply(designSize), tint(white, channel(1 - frame.progress)), true);
      break;
    case TransitionKind::pageTurn:
      paintList(frame.draws);
      paintPageTurn(*sheet, frame.progress);
      break;
    case TransitionKind::zoomFlip:
      paintTriangles(sheet, flipScreen(frame.progress));
      break;
  }
  SDL_RenderSetViewport(&renderer_, nullptr);
}

void Painter::paintPageTurn(SDL_Texture& outgoing, double progress) {
  const CurledPage page = curlPage(progress);
  paintTriangles(nullptr, page.shadow);
  paintTriangles(&outgoing, page.front);
  paintTriangles(&outgoing, page.back);
  // Painted over the print already on the back: where the page's own alpha is 1, 15 percent of the
  // print remains visible.
  paintTriangles(nullptr, page.back, paperOpacity);
}

// Leaves the window as the render target again, and returns a texture that is reused until the
// area changes. The next call overwrites its content.
SDL_Texture& Painter::paintOffScreen(const DrawList& draws) {
  if (!offScreen_) {
    const SDL_Rect area = pixels(box_.area());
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
  return *offScreen_;
}

void Painter::paintList(const DrawList& draws) {
  for (const Draw* draw : uncovered(draws)) {
    if (draw->clip) {
      // The clip's top comes first because SDL's rectangles start at the upper left. Both edges
      // are rounded before subtracting, so that clips that meet leave no gap: edges at 10.4 and
      // 20.6 give 10 and 21, a width of 11, where rounding 10.2 would give 10.
      const Vec2 from = box_.toArea({draw->clip->x, draw->clip->top()});
      const Vec2 to = box_.toArea({draw->clip->right(), draw->clip->y});
      const SDL_Rect clip{whole(from.x), whole(from.y), whole(to.x) - whole(from.x), whole(to.y) - whole(from.y)};
      SDL_RenderSetClipRect(&renderer_, &clip);
    }
    paintDraw(*draw);
    // Without this the next draw would be cut by the same clip.
    if (draw->clip) SDL_RenderSetClipRect(&renderer_, nullptr);
  }
}

// Previews and header bars pile up without limit; only what can be seen of the pile is painted.
std::vector<const Draw*> Painter::uncovered(const DrawList& draws) {
  // These point into `draws`, so the result must not outlive the list.
  std::vector<const Draw*> seen;
  std::vector<Rect> covers;
  // Going from the topmost draw down, `covers` holds only what lies above the current one. The
  // reversal at the end restores the painting order, bottom first.
  for (auto draw = draws.rbegin(); draw != draws.rend(); ++draw) {
    const Rect part = visiblePart(*draw);
    // One cover alone must contain the part. A draw hidden only by two covers together is still
    // painted, which costs time but changes nothing on screen.
    if (part.empty() || std::ranges::any_of(covers, [&](const Rect& cover) { return cover.contains(part); })) continue;
    seen.push_back(&*draw);
    if (hidesWhatIsBeneath(*draw)) covers.push_back(part);
  }
  std::ranges::reverse(seen);
  return seen;
}

// A cover is recorded by its bounds, which a tilted quad would not fill, hence the demand that it
// be upright. Text and plain fills never count as covers.
bool Painter::hidesWhatIsBeneath(const Draw& draw) {
  const auto* image = std::get_if<const Image*>(&draw.look);
  return image != nullptr && draw.opacity == opaque && upright(draw.quad) && textures_.of(**image).solid;
}

// A picture whose texture has no handle is skipped, and the rest of the list is painted as usual.
void Painter::paintDraw(const Draw& draw) {
  if (const auto* text = std::get_if<Text>(&draw.look)) {
    paintText(*text, draw);
  } else if (const auto* fill = std::get_if<Colour>(&draw.look)) {
    paintQuad(nullptr, draw.quad, tint(*fill, draw.opacity), true);
  } else if (const Texture& picture = textures_.of(*std::get<const Image*>(draw.look)); picture.handle) {
    paintQuad(picture.handle.get(), draw.quad, tint(white, draw.opacity), picture.solid);
  }
}

// The text hangs from the top left corner of its box, and is cut off where the box ends.
void Painter::paintText(const Text& text, const Draw& draw) {
  const Texture& lettering = textures_.of(text, draw.size.width);
  if (!lettering.handle) return;
  // From pixels to page units: lettering 300 pixels wide at scale 1.5 is 200 units wide. In a box
  // of 160 units, 160 are shown, and the quad takes the left 0.8 of the texture.
  const Size set{lettering.pixels.width / box_.scale(), lettering.pixels.height / box_.scale()};
  const Size shown{std::min(set.width, draw.size.width), std::min(set.height, draw.size.height)};
  const Vec2 right = (draw.quad[2] - draw.quad[3]) * (shown.width / draw.size.width);
  const Vec2 down = (draw.quad[0] - draw.quad[3]) * (shown.height / draw.size.height);
  const Vec2 corner = box_.onWholePixel(draw.quad[3]);  // between pixels the letters would blur
  paintQuad(lettering.handle.get(), {corner + down, corner + down + right, corner + right, corner},
            tint(white, draw.opacity), false, {shown.width / set.width, shown.height / set.height});
}

// Splits the quad along the diagonal from lower left to upper right. Texture y points down, so the
// lower corners take the extent's y and the upper ones 0.
void Painter::paintQuad(SDL_Texture* texture, const Quad& quad, SDL_Color colour, bool solid, Vec2 textureExtent) {
  const auto corner = [&](std::size_t index, Vec2 inTexture) {
    return SDL_Vertex{point(box_.toArea(quad[index])), colour, point(inTexture)};
  };
  const SDL_Vertex lowerLeft = corner(0, {0, textureExtent.y});
  const SDL_Vertex upperRight = corner(2, {textureExtent.x, 0});
  const std::array vertices{lowerLeft, corner(1, textureExtent), upperRight, lowerLeft, upperRight, corner(3, {0, 0})};
  // Blending is left out only when neither the texture nor the tint lets anything through.
  paintVertices(texture, vertices, !solid || colour.a != SDL_ALPHA_OPAQUE);
}

// With the off-screen texture the triangles are solid; without one they are a translucent grey.
void Painter::paintTriangles(SDL_Texture* texture, const Triangles& triangles, double alpha) {
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.size());
  for (const SheetPoint& corner : triangles) {
    const Uint8 grey = channel(corner.brightness);
    // Flips y, since the sheet's source points count upwards: a point at the top of the design
    // reads texture row 0.
    const Vec2 inTexture{std::clamp(corner.source.x / designSize.width, 0.0, 1.0),
                         std::clamp(1 - corner.source.y / designSize.height, 0.0, 1.0)};
    vertices.push_back(
        {point(box_.toArea(corner.at)), {grey, grey, grey, channel(corner.alpha * alpha)}, point(inTexture)});
  }
  // With a texture blending is off, so the corners' alpha has no effect there.
  paintVertices(texture, vertices, texture == nullptr);
}

// The mode is set on every call because SDL keeps it on the texture, or on the renderer for
// untextured triangles, from one call to the next.
void Painter::paintVertices(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, bool blend) {
  if (vertices.empty()) return;
  const SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(&renderer_, mode);
  }
  SDL_RenderGeometry(&renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace book
