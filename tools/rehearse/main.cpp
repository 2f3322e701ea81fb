// The headless driver: see docs/rehearse.md.
#include <png.h>

#include <iostream>
#include <sstream>

#include "app/app.h"
#include "blocks/page_exit.h"
#include "platform/command_line.h"
#include "rehearse/json_lines.h"
#include "rehearse/rehearsal.h"

namespace book {
namespace {

constexpr const char* usage = R"(usage: rehearse --list
       rehearse [--assets DIR] [--settings FILE] SCREEN
commands, one a line on standard input:
  wait S, frame S, down X Y, move X Y, up, tap X Y, background, foreground, open SCREEN, dump, shot FILE
)";

constexpr FingerId finger = 0;
// At 60 frames a second this keeps a wait within 6e8 frames.
constexpr Seconds longestTime = 1e7;

// One line of input. Each reader takes all that follows the command's name, and throws when that does not fit.
class Command {
 public:
  // A blank line leaves the name empty; otherwise words_ stands just after the name, where the
  // readers go on.
  explicit Command(const std::string& line) : line_(line), words_(line) { words_ >> name_; }

  const std::string& name() const { return name_; }

  // Asks for the end of the input, not for a good stream: at the end, std::ws may set the fail bit
  // too.
  void nothing() { expect((words_ >> std::ws).eof()); }

  Seconds seconds() {
    Seconds value = 0;
    // In "wait 1.5x" the number reads as 1.5, and the x left over makes nothing() throw.
    expect(words_ >> value && value >= 0 && value <= longestTime);
    nothing();
    return value;
  }

  Vec2 point() {
    Vec2 value;
    expect(static_cast<bool>(words_ >> value.x >> value.y));
    nothing();
    return value;
  }

  std::string word() {
    std::string value;
    expect(static_cast<bool>(words_ >> value));
    nothing();
    return value;
  }

  std::string file() {
    std::string value;
    // Takes the rest of the line, so a name may hold spaces; a bare "shot" leaves getline nothing
    // to read, and that throws.
    expect(static_cast<bool>(std::getline(words_ >> std::ws, value)));
    // Cuts trailing blanks and the carriage return of a CRLF line: "my page.png \r" gives "my
    // page.png".
    return value.substr(0, value.find_last_not_of(" \t\r") + 1);
  }

 private:
  void expect(bool fits) const {
    if (!fits) throw UsageError("bad arguments in \"" + line_ + '"');
  }

  std::string line_;
  std::istringstream words_;
  std::string name_;
};

void saveShot(Rehearsal& rehearsal, const std::string& file) {
  // A converted copy with three bytes a pixel, as PNG_FORMAT_RGB needs. Its rows may be padded, so
  // the pitch goes to the writer too.
  const SurfaceHandle rgb{required(SDL_ConvertSurfaceFormat(&rehearsal.paint(), SDL_PIXELFORMAT_RGB24, 0), "no shot")};
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(rgb->w),
                  .height = static_cast<png_uint_32>(rgb->h),
                  .format = PNG_FORMAT_RGB};
  if (png_image_write_to_file(&image, file.c_str(), 0, rgb->pixels, rgb->pitch, nullptr) == 0) {
    throw std::runtime_error("cannot write " + file + ": " + image.message);
  }
}

SceneFactory screenNamed(const std::string& name) {
  const SceneFactory screen = findScreen(name);
  if (screen == nullptr) throw UsageError("unknown screen " + name);
  return screen;
}

// Each command's arguments are read in full before it acts, so a line that does not fit throws
// without touching the rehearsal.
void carryOut(Command command, Rehearsal& rehearsal) {
  Stage& stage = rehearsal.stage();
  const std::string& name = command.name();
  if (name.empty()) return;
  if (name == "wait") return rehearsal.wait(command.seconds());
  if (name == "frame") return rehearsal.runFrame(command.seconds());
  if (name == "down") return stage.press(finger, command.point());
  if (name == "move") return stage.drag(finger, command.point());
  if (name == "shot") return saveShot(rehearsal, command.file());
  if (name == "open") return PageExit{screenNamed(command.word())}();  // as a button that leads there with a cut
  // No frame runs between the press and the lift.
  if (name == "tap") {
    stage.press(finger, command.point());
    return stage.lift(finger);
  }
  // Comes before nothing(), so a misspelt name with arguments is reported as an unknown command,
  // not as bad arguments.
  if (name != "up" && name != "background" && name != "foreground" && name != "dump") {
    throw UsageError("unknown command " + name);
  }
  command.nothing();
  if (name == "up") stage.lift(finger);
  if (name == "background") rehearsal.application().onBackground();
  if (name == "foreground") rehearsal.application().onForeground();
  if (name == "dump") std::cout << dumpLine(rehearsal.now(), rehearsal.frame().draws) << '\n';
}

void rehearse(const CommandLine& line) {
  // Returns before the operands are checked, so --list needs no screen.
  if (line.option("list")) {
    for (const ScreenEntry& screen : allScreens()) std::cout << screen.name << '\n';
    return;
  }
  if (line.operands().size() != 1) throw UsageError("name one screen");
  const SceneFactory screen = screenNamed(line.operands().front());

  // Standard error keeps the log out of the JSON lines. It is declared before the rehearsal, which
  // takes it by reference, and so outlives it.
  Log log(std::cerr);
  Rehearsal rehearsal(AssetFolder(line.option("assets")), line.option("settings"), log,
                      [](const Event& event) { std::cout << eventLine(event) << '\n'; });
  rehearsal.open(screen);
  // Reading standard input flushes standard output, so a driver at the other end of a pipe can take turns.
  for (std::string text; !rehearsal.stage().ended() && std::getline(std::cin, text);)
    carryOut(Command(text), rehearsal);
}

}  // namespace
}  // namespace book

int main(int argc, char** argv) {
  // The command line is parsed inside the callback, so what parsing throws passes through
  // runProgram, as does what a command throws.
  return book::runProgram("rehearse", book::usage, [&] {
    book::rehearse({argc, argv, {{"assets", true}, {"settings", true}, {"list"}}});
  });
}
