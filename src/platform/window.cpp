#include "platform/window.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace book {
namespace {

Started startVideo() {
  // The mouse and each finger arrive once, as themselves, also with the click that gives the window focus.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  return startSubsystem<SDL_INIT_VIDEO>("no display");
}

// Without a display SDL falls back to a driver that shows nothing, and the book would run unseen for ever.
void refuseUnseenFallback() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool unseen = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  if (unseen && (askedFor == nullptr || *askedFor == '\0')) {
    throw std::runtime_error("no display: start the book from a desktop, or set DISPLAY or WAYLAND_DISPLAY");
  }
}

// SDL_ShowWindow waits without limit for an X window to be mapped, and a window manager that starts an instant
// before the book may never map it. So the book asks and waits a little, and the frame loop asks again until the
// window is shown.
void askToBeShown(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (SDL_GetWindowWMInfo(window, &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11) {
    XMapRaised(system.info.x11.display, system.info.x11.window);
    XSync(system.info.x11.display, False);  // with no window manager, the window is mapped on the spot
  } else {
    SDL_ShowWindow(window);
  }
}

bool isShown(SDL_Window* window) {
  SDL_PumpEvents();  // which is how SDL hears that the window was mapped
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0;
}

// Shrinks and moves a window that does not lie, with its frame, in the usable area of its display.
// The frame is known only once the window is shown.
void fitOnDisplay(SDL_Window* window, Size wanted) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return;
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  SDL_PumpEvents();  // which is how SDL hears of the frame
  SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
  const Rect room{static_cast<double>(usable.x + left), static_cast<double>(usable.y + top),
                  static_cast<double>(usable.w - left - right), static_cast<double>(usable.h - top - bottom)};
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window, &x, &y);
  if (room.contains(Rect{static_cast<double>(x), static_cast<double>(y), wanted.width, wanted.height})) return;

  const Rect fitted =
      Letterbox(wanted, {std::min(wanted.width, room.width), std::min(wanted.height, room.height)}).area();
  SDL_SetWindowSize(window, static_cast<int>(fitted.width), static_cast<int>(fitted.height));
  SDL_SetWindowPosition(window, static_cast<int>(room.x + (room.width - fitted.width) / 2),
                        static_cast<int>(room.y + (room.height - fitted.height) / 2));
}

}  // namespace

Window::Window(PictureStore& pictures, const Font& font, Log& log)
    : pictures_(pictures), font_(font), log_(log), video_(startVideo()) {
  refuseUnseenFallback();
  SDL_StopTextInput();
}

void Window::openView(const std::string& title, Size size) {
  window_.reset(required(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                         "cannot open a window"));
  renderer_.reset(
      required(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE),
               "cannot paint in the window"));
  painter_.emplace(*renderer_, pictures_, font_, log_);
  askToBeShown(window_.get());  // only now: choosing a renderer may replace the window
  wanted_ = size;
  // Most window managers map it at once, and a window fitted before it is seen does not jump.
  const Uint64 giveUp = SDL_GetTicks64() + 500;
  while (!isShown(window_.get()) && SDL_GetTicks64() < giveUp) SDL_Delay(1);
  askUntilShown();
}

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::askUntilShown() {
  if (!wanted_) return;
  if (isShown(window_.get())) {
    fitOnDisplay(window_.get(), *std::exchange(wanted_, std::nullopt));
  } else {
    askToBeShown(window_.get());
  }
}

bool Window::show(const Frame& frame) {
  if (shown_ == frame) return false;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  painter_->paint(frame, {design_, {static_cast<double>(width), static_cast<double>(height)}});
  SDL_RenderPresent(renderer_.get());
  shown_ = frame;
  return true;
}

}  // namespace book
