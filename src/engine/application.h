// The contract between a shell and the program that it runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/frame.h"
#include "engine/geometry.h"
#include "engine/log.h"
#include "engine/seconds.h"

namespace book {

class Display {
 public:
  virtual ~Display() = default;

  virtual bool hasView() const = 0;
  virtual void openView(const std::string& title, Size size) = 0;

  // Shows the whole design space in the view: uniformly scaled, centred and letterboxed.
  virtual void showAll(Size design) = 0;
  virtual void setFrameInterval(Seconds interval) = 0;
};

class Application {
 public:
  virtual ~Application() = default;

  virtual bool onLaunch(Display& display) = 0;  // true when launching succeeded
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
};

// The start hook. The program defines it; a shell calls it once and then drives the result.
std::unique_ptr<Application> startApplication(Log& log);

// Every text that the program's screens show, in its box, so that a shell can prove its font before it starts them.
std::vector<TextInBox> everyText();

}  // namespace book
