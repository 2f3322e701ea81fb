/*
 * Turns argv into named options and operands through getopt_long, and the exceptions of a
 * program's body into an exit status.
 */
#include "platform/command_line.h"

#include <getopt.h>

#include <iostream>

namespace book {

CommandLine::CommandLine(int argc, char** argv, const std::vector<Option>& known) {
  std::vector<::option> table;
  table.reserve(known.size() + 1);
  for (const Option& each : known) table.push_back({each.name, each.takesValue ? required_argument : no_argument});
  // getopt_long finds the end of the table by this zeroed entry.
  table.push_back({});

  int index = 0;
  // The leading colon makes a missing value come back as ':' rather than '?', and keeps
  // getopt_long from printing messages itself.
  for (int found = 0; (found = getopt_long(argc, argv, ":", table.data(), &index)) != -1;) {
    const std::string given = optopt != 0 ? std::string{'-', static_cast<char>(optopt)} : argv[optind - 1];
    if (found == '?') throw UsageError("unknown option " + given);
    if (found == ':') throw UsageError(given + " needs a value");
    // An unambiguous abbreviation is accepted too and stored under the full name; a repeated
    // option keeps its last value.
    options_[table[static_cast<std::size_t>(index)].name] = optarg != nullptr ? optarg : "";
  }
  operands_.assign(argv + optind, argv + argc);
}

std::optional<std::string> CommandLine::option(const std::string& name) const {
  const auto found = options_.find(name);
  return found != options_.end() ? std::optional(found->second) : std::nullopt;
}

int runProgram(const std::string& name, const std::string& usage, const std::function<void()>& body) {
  try {
    body();
    return 0;
  } catch (const UsageError& error) {
    // Caught ahead of std::exception, its base, or a usage error would end with 1.
    std::cerr << name << ": " << error.what() << '\n' << usage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace book
