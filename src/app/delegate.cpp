// The program's entry: the start hook and the application delegate.
#include "app/app.h"
#include "engine/application.h"
#include "engine/services.h"

namespace book {
namespace {

// The launch hook builds the window before it presents a scene; the other two hooks only pass on
// to the stage.
class Delegate final : public Application {
 public:
  bool onLaunch(Display& display) override {
    // A view that exists already is kept, and the steps below apply to it as well.
    if (!display.hasView()) display.openView("Pavlet3_lite", designSize);
    display.showAll(designSize);
    display.setFrameInterval(1.0 / 60);
    services().stage.present(Intro::createScene());
    return true;
  }

  void onBackground() override { services().stage.pause(); }
  void onForeground() override { services().stage.resume(); }
};

}  // namespace

// Only builds the delegate; the first scene waits for onLaunch.
std::unique_ptr<Application> startApplication(Log& log) {
  log.debug("main", "startApplication");
  return std::make_unique<Delegate>();
}

}  // namespace book
