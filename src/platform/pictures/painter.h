#pragma once

#include <vector>

#include "engine/frame.h"
#include "platform/pictures/letterbox.h"
#include "platform/pictures/sheets.h"
#include "platform/pictures/textures.h"

namespace book {

// Paints frames with one renderer, which must outlive it.
class Painter {
 public:
  Painter(SDL_Renderer& renderer, PictureStore& pictures, const Font& font, Log& log)
      : renderer_(renderer), textures_(renderer, pictures, font, log) {}

  // Presenting the result is up to the caller.
  void paint(const Frame& frame, const Letterbox& box);

  // For the spare time after a frame.
  void workAhead() { textures_.workAhead(); }

 private:
  void paintPageTurn(double progress);
  void paintOffScreen(const DrawList& draws);
  void paintList(const DrawList& draws);
  std::vector<const Draw*> uncovered(const DrawList& draws);
  bool hidesWhatIsBeneath(const Draw& draw);
  void paintDraw(const Draw& draw);
  void paintText(const Text& text, const Draw& draw);
  void paintQuad(const Texture& texture, const Quad& quad, int opacity, const SDL_Rect* part = nullptr);
  void paintTriangles(SDL_Texture* texture, const Triangles& triangles, double alpha = 1);
  SDL_Rect pixels(const Rect& design) const;

  SDL_Renderer& renderer_;
  Textures textures_;
  Letterbox box_{designSize, designSize};
  TextureHandle offScreen_;  // as large as the letterbox's area
};

}  // namespace book
