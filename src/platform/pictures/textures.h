#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/pictures/font.h"
#include "platform/pictures/picture_store.h"

namespace book {

struct Texture {
  TextureHandle handle;  // null when there is nothing to paint
  int width = 0;
  int height = 0;
  bool solid = false;
};

// The pictures and texts as one renderer holds them.
class Textures {
 public:
  Textures(SDL_Renderer& renderer, PictureStore& pictures, const Font& font, Log& log)
      : renderer_(renderer), pictures_(pictures), font_(font), log_(log) {}

  // Comes before each frame is painted. Texts are set anew when the scale, in pixels a design unit, changes.
  void setScale(double scale);

  // Takes in one picture that is loaded but not yet shown, so that it holds up no frame when its time comes.
  void workAhead();

  const Texture& of(const Image& image);
  const Texture& of(const Text& text, Size box);  // valid until the next call

 private:
  struct Lettering {
    Text text;
    Size box;
    Texture texture;
    bool failedForNow = false;  // the machine failed to set it
    bool shown = false;         // since the frame before
  };

  void report(const Text& text, const std::exception& error);
  Texture upload(SDL_Surface& surface, bool solid);  // throws when the renderer cannot take it

  SDL_Renderer& renderer_;
  PictureStore& pictures_;
  const Font& font_;
  Log& log_;
  double scale_ = 0;
  std::unordered_map<const Image*, Texture> images_;
  std::vector<Lettering> letterings_;
  bool textFailed_ = false;                            // and was reported
  std::unordered_set<std::string> textsFailedForNow_;  // and were reported
};

}  // namespace book
