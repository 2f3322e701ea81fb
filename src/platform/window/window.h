#pragma once

#include "engine/application.h"
#include "platform/pictures/painter.h"
#include "platform/window/window_system.h"

namespace book {

// The desktop window, resizable and letterboxed.
class Window final : public Display {
 public:
  // Throws when there is no display.
  Window(PictureStore& pictures, const Font& font, Log& log);

  bool hasView() const override { return window_ != nullptr; }
  void openView(const std::string& title, Size size) override;
  void showAll(Size design) override { design_ = design; }
  void setFrameInterval(Seconds interval) override { frameInterval_ = interval; }

  Seconds frameInterval() const { return frameInterval_; }
  Size size() const;  // in the units of mouse events, which need not be pixels
  Vec2 toDesign(Vec2 point) const { return Letterbox(design_, size()).fromView(point); }

  // For each turn of the frame loop: asks again for the window to be shown, less and less often, until a window
  // manager keeps it or it is shown; then fits it on its display once it has its frame, or a second after it is
  // shown without one.
  void askUntilShown();

  // Paints the frame unless the window shows it already, and tells whether it did.
  bool show(const Frame& frame);

  // For the spare time after a frame.
  void workAhead() { painter_->workAhead(); }

  // What the window showed is lost, or has the wrong size.
  void invalidate() { shown_.reset(); }

 private:
  PictureStore& pictures_;
  const Font& font_;
  Log& log_;
  Started video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  RendererHandle renderer_;
  std::optional<Painter> painter_;
  Size design_ = designSize;
  Seconds frameInterval_ = 1.0 / 60;
  std::optional<Frame> shown_;
  std::unique_ptr<WindowSystem> system_;
  std::optional<Size> wanted_;      // until the window is first shown and fitted on its display
  int asked_ = 0;                   // times the window was asked for
  Uint64 nextAsk_ = 0;              // in SDL's milliseconds
  std::optional<Uint64> framedBy_;  // once the window is shown: when it is fitted, framed or not

  void ask();
  bool fitOnceFramed();
};

}  // namespace book
