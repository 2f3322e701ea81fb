#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "engine/log.h"

namespace book {

// The machine failed, not the file: the system could not open or read it for now, or a library ran out of memory. As
// with std::bad_alloc, the file is tried again when it is next needed.
struct MachineFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whether an open or a read that failed with this errno failed for a reason of the machine: no memory, too many
// files open, a device that failed, or a call interrupted or told to wait.
bool machineFailed(int error);

// Throws the failure of an open or a read that failed with this errno, or with none as at the end of a file: the
// machine's, or the file's.
[[noreturn]] void failedToRead(int error, const std::string& what);

// Why files of one kind cannot be loaded, each said once for each file. Only what a file holds refuses it for as long
// as the book runs: where the machine failed instead, the file is tried again when it is next needed.
class LoadFailures {
 public:
  LoadFailures(Log& log, std::string kind) : log_(log), kind_(std::move(kind)) {}

  // Logs the failure once for the file, and tells whether the file is refused for good.
  bool refuses(const std::string& file, const std::exception& error);

  // What a file that is shown or heard is shown or heard without. Said once for the file, and whatever is said of it
  // later is said too.
  void note(const std::string& file, const std::string& warning);

 private:
  Log& log_;
  std::string kind_;  // of the files, as a log line names it
  std::unordered_set<std::string> refused_;
  std::unordered_set<std::string> failedForNow_;
  std::unordered_set<std::string> noted_;  // so that a file decoded again says nothing new
};

// The machine failed, as std::bad_alloc and MachineFailure say.
bool failedForNow(const std::exception& error);

// What failed, in words: "out of memory" for std::bad_alloc.
std::string reasonOf(const std::exception& error);

}  // namespace book
