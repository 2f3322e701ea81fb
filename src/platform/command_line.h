#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace book {

// The user asked for something that the program does not know.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CommandLine {
 public:
  struct Option {
    const char* name;
    bool takesValue = false;
  };

  // Throws a UsageError on an unknown option or a missing value.
  CommandLine(int argc, char** argv, const std::vector<Option>& known);

  std::optional<std::string> option(const std::string& name) const;  // empty text for one without a value
  const std::vector<std::string>& operands() const { return operands_; }

 private:
  std::map<std::string, std::string> options_;
  std::vector<std::string> operands_;
};

// Runs a program's body and gives its exit status: 0, or a message and 2 for a usage error, 1 for any other.
int runProgram(const std::string& name, const std::string& usage, const std::function<void()>& body);

}  // namespace book
