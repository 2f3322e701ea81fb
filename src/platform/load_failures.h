#pragma once

#include <exception>
#include <string>
#include <unordered_set>

#include "engine/log.h"

namespace book {

// Why files of one kind cannot be loaded, said once for each file. Only what a file holds refuses it for as long as
// the book runs: where the machine failed instead, as when memory ran out, the file is tried again when it is next
// needed.
class LoadFailures {
 public:
  LoadFailures(Log& log, std::string kind) : log_(log), kind_(std::move(kind)) {}

  // Logs the failure once for the file, and tells whether the file is refused for good.
  bool refuses(const std::string& file, const std::exception& error);

  // Once for the file, whatever was said of it before.
  void warnOnce(const std::string& file, const std::string& warning);

 private:
  Log& log_;
  std::string kind_;                        // of the files, as a log line names it
  std::unordered_set<std::string> warned_;  // so that a file decoded again says nothing new
  std::unordered_set<std::string> failedForNow_;
};

// Memory ran out: an allocation of ours or of SDL failed.
bool ranOutOfMemory(const std::exception& error);

}  // namespace book
