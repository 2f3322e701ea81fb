// The one place that speaks to X11, and only where SDL has it.
#include "platform/window/window_system.h"

#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xatom.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <vector>
#endif

namespace book {

#ifdef SDL_VIDEO_DRIVER_X11
namespace {

// libX11, reached at run time as SDL reaches it, so that no program needs it that shows no X window. A book that
// shows one has it loaded already, through SDL, and this finds that same copy.
class Xlib {
 public:
  Xlib() : library_(dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL)) {
    if (library_ == nullptr) return;
    find(mapRaised, "XMapRaised");
    find(map, "XMapWindow");
    find(flush, "XFlush");
    find(sync, "XSync");
    find(internAtom, "XInternAtom");
    find(getProperty, "XGetWindowProperty");
    find(free, "XFree");
    find(selectionOwner, "XGetSelectionOwner");
    find(setInputFocus, "XSetInputFocus");
  }

  bool usable() const { return usable_ && library_ != nullptr; }

  decltype(&XMapRaised) mapRaised = nullptr;
  decltype(&XMapWindow) map = nullptr;
  decltype(&XFlush) flush = nullptr;
  decltype(&XSync) sync = nullptr;
  decltype(&XInternAtom) internAtom = nullptr;
  decltype(&XGetWindowProperty) getProperty = nullptr;
  decltype(&XFree) free = nullptr;
  decltype(&XGetSelectionOwner) selectionOwner = nullptr;
  decltype(&XSetInputFocus) setInputFocus = nullptr;

 private:
  template <class Function>
  void find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(dlsym(library_.get(), name));
    usable_ = usable_ && function != nullptr;
  }

  Handle<void, dlclose> library_;
  bool usable_ = true;
};

class X11 final : public WindowSystem {
 public:
  X11(std::unique_ptr<Xlib> xlib, Display* display, ::Window window)
      : xlib_(std::move(xlib)),
        display_(display),
        window_(window),
        root_(RootWindow(display, DefaultScreen(display))),
        state_(atom("WM_STATE")),
        manager_(atom("WM_S" + std::to_string(DefaultScreen(display)))),
        supported_(atom("_NET_SUPPORTED")),
        frameExtents_(atom("_NET_FRAME_EXTENTS")) {}

  void ask(bool first) override {
    (first ? xlib_->mapRaised : xlib_->map)(display_, window_);
    xlib_->flush(display_);
  }

  // The manager sets WM_STATE when it takes the window, and removes it only when the window is withdrawn.
  bool kept() override { return !property(window_, state_, state_).empty(); }

  bool framed() override {
    if (kept()) {
      const std::vector<unsigned long> supported = property(root_, supported_, XA_ATOM);
      return std::ranges::find(supported, frameExtents_) == supported.end() ||
             !property(window_, frameExtents_, XA_CARDINAL).empty();
    }
    if (xlib_->selectionOwner(display_, manager_) != None) return false;  // a manager has yet to take it
    // Mapped with no manager: none gives the window the focus, so it takes it, as SDL_ShowWindow does.
    xlib_->sync(display_, False);
    xlib_->setInputFocus(display_, window_, RevertToNone, CurrentTime);
    xlib_->flush(display_);
    return true;
  }

 private:
  Atom atom(const std::string& name) { return xlib_->internAtom(display_, name.c_str(), False); }

  // The 32-bit items of a property of a window, none if the window has no such property.
  std::vector<unsigned long> property(::Window window, Atom name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status =
        xlib_->getProperty(display_, window, name, 0, 1024, False, type, &actualType, &format, &count, &left, &data);
    const std::unique_ptr<unsigned char, decltype(&XFree)> owned(data, xlib_->free);
    if (status != Success || data == nullptr || actualType != type || format != 32) return {};
    const auto* items = reinterpret_cast<const unsigned long*>(data);  // Xlib hands 32-bit items out as longs
    return {items, items + count};
  }

  std::unique_ptr<Xlib> xlib_;
  Display* display_;
  ::Window window_;
  ::Window root_;
  Atom state_;
  Atom manager_;  // the selection that the window manager of the screen owns
  Atom supported_;
  Atom frameExtents_;
};

}  // namespace

std::unique_ptr<WindowSystem> x11WindowSystem(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return nullptr;
  auto xlib = std::make_unique<Xlib>();
  if (!xlib->usable()) return nullptr;
  return std::make_unique<X11>(std::move(xlib), system.info.x11.display, system.info.x11.window);
}

#else

std::unique_ptr<WindowSystem> x11WindowSystem(SDL_Window*) { return nullptr; }

#endif

}  // namespace book
