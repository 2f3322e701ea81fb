/*
 * Turns the command line into a running book. All the work happens inside the callback given to
 * runProgram, so the objects made there end before runProgram returns.
 */
#include <iostream>

#include "platform/command_line.h"
#include "platform/shell.h"

namespace {

constexpr const char* usage = R"(usage: picturebook [--assets DIR]

  --assets DIR  use the pictures, sounds and font in DIR instead of those beside the program
  --help        show this text
)";

}  // namespace

int main(int argc, char** argv) {
  using namespace book;
  return runProgram("picturebook", usage, [&] {
    const CommandLine line(argc, argv, {{"assets", true}, {"help"}});
    // Checked before --help, so a stray argument raises the usage error even when help is asked
    // for.
    if (!line.operands().empty()) throw UsageError("unknown argument " + line.operands().front());
    if (line.option("help")) {
      std::cout << "A picture book that teaches young children everyday safety.\n\n" << usage;
      return;
    }
    Log log(std::cerr);
    const AssetFolder assets(line.option("assets"));
    Shell(assets, userSettingsFile(log), log).run();
  });
}
