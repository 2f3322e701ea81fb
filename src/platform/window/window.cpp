#include "platform/window/window.h"

#include <algorithm>
#include <limits>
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

// Where the window is no X window, SDL shows it, and has it shown when SDL_ShowWindow returns.
class SdlWindowSystem final : public WindowSystem {
 public:
  explicit SdlWindowSystem(SDL_Window* window) : window_(window) {}
  void ask(bool /*first*/) override { SDL_ShowWindow(window_); }
  bool kept() override { return false; }
  bool framed() override { return true; }

 private:
  SDL_Window* window_;
};

std::unique_ptr<WindowSystem> windowSystemOf(SDL_Window* window) {
  if (auto x11 = x11WindowSystem(window)) return x11;
  return std::make_unique<SdlWindowSystem>(window);
}

bool isShown(SDL_Window* window) {
  SDL_PumpEvents();  // which is how SDL hears that the window was mapped
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0;
}

// Shrinks and moves a window that does not lie, with its frame, in the usable area of its display.
// The frame is known only once the window has it. SDL reads the borders on the event that tells it that the window
// manager has set them, so the window needs no reading of its own, such as SDL_ShowWindow makes once.
void fitOnDisplay(SDL_Window* window, Size wanted) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return;
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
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
  system_ = windowSystemOf(window_.get());  // only now: choosing a renderer may replace the window
  wanted_ = size;
  ask();
  // Most window managers frame it at once, and a window fitted before it is seen does not jump.
  const Uint64 giveUp = SDL_GetTicks64() + 500;
  while (!fitOnceFramed() && SDL_GetTicks64() < giveUp) SDL_Delay(1);
}

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::askUntilShown() {
  if (!wanted_ || fitOnceFramed() || SDL_GetTicks64() < nextAsk_) return;
  if (system_->kept()) {
    nextAsk_ = std::numeric_limits<Uint64>::max();  // the manager's from now on, and shown when it shows it
  } else {
    ask();
  }
}

// After the first request, again at 0.5, 1.5, 3.5 and 7.5 s and every 4 s from then on, only while no window manager
// keeps the window: a manager that dies before it maps the window leaves the book to map it, and one that is slow
// to start gets no more than a few requests to take from its queue.
void Window::ask() {
  system_->ask(asked_ == 0);
  nextAsk_ = SDL_GetTicks64() + (Uint64{500} << std::min(asked_, 3));
  ++asked_;
}

// Tells whether the window is fitted on its display, as it is once it is shown with its frame. A window manager may
// promise a frame and never give one, so the window is fitted as it stands after a second shown without it.
bool Window::fitOnceFramed() {
  if (!wanted_) return true;
  if (!isShown(window_.get())) return false;
  const Uint64 now = SDL_GetTicks64();
  if (!framedBy_) framedBy_ = now + 1000;
  if (!system_->framed() && now < *framedBy_) return false;
  SDL_PumpEvents();  // which is how SDL hears of the frame
  fitOnDisplay(window_.get(), *std::exchange(wanted_, std::nullopt));
  return true;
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
