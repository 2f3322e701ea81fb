/*
 * Keeps a log in memory for tests to check; warnings() picks out, in order, the lines that begin
 * with "warning".
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"

namespace book {

struct RecordedLog {
  std::ostringstream text;
  Log log{text};

  std::vector<std::string> warnings() const {
    std::vector<std::string> found;
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("warning")) found.push_back(line);
    }
    return found;
  }
};

}  // namespace book
