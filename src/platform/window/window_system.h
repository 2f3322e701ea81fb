// How the book asks the window system to show its window, and hears that it has.
#pragma once

#include <memory>

#include "platform/sdl.h"

namespace book {

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // Asks for the window to be shown, without waiting for it. Only the first request raises the window: some
  // window managers take a request to raise a window that they manage for one to bring it to the front.
  virtual void ask(bool first) = 0;

  // Whether a window manager keeps the window, shown or minimised: a request to show a minimised window restores it.
  virtual bool kept() = 0;

  // Whether a window that SDL has heard is shown also has its frame, if a window manager frames it, so that its
  // borders are known.
  virtual bool framed() = 0;
};

// Speaks to X11 itself, since SDL_ShowWindow waits without limit for an X window to be mapped, and a window
// manager that dies before mapping it, or never gets to it, would leave the book waiting for ever.
// Null unless the window is an X window and SDL has X11.
std::unique_ptr<WindowSystem> x11WindowSystem(SDL_Window* window);

}  // namespace book
