// The program's own painter, on pixels in memory, with pictures of its own.
#pragma once

#include "engine/application.h"
#include "platform/pictures/painter.h"
#include "support/recorded_log.h"

namespace book {

struct Canvas {
  Canvas(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {}

  RecordedLog recorded;
  AssetFolder assets;
  Font font{assets, everyText()};
  Budget budget;
  Workers workers{recorded.log};
  PictureStore pictures{assets, budget, workers, recorded.log};
  SurfaceHandle surface;
  RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
  Painter painter{*renderer, pictures, font, recorded.log};
};

}  // namespace book
