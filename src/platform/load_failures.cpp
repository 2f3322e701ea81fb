/*
 * Sorts load errors into passing ones and lasting ones. The errno picks the type that failedToRead
 * throws, failedForNow reads that type back, and refuses logs and answers by it.
 */
#include "platform/load_failures.h"

#include <cerrno>
#include <new>
#include <system_error>

namespace book {

bool machineFailed(int error) {
  return error == EIO || error == ENOMEM || error == EMFILE || error == ENFILE || error == EINTR || error == EAGAIN;
}

void failedToRead(int error, const std::string& what) {
  // An empty `what` leaves the system's message alone, without a leading colon.
  const std::string reason =
      error == 0 ? what : (what.empty() ? "" : what + ": ") + std::system_category().message(error);
  if (machineFailed(error)) throw MachineFailure(reason);
  throw std::runtime_error(reason);
}

bool LoadFailures::refuses(const std::string& file, const std::exception& error) {
  const std::string failure = "cannot load " + kind_ + " " + file;
  if (!failedForNow(error)) {
    // The insert succeeds once per file, so a repeated refusal is silent yet still returns true. A
    // file that first failed for now is in the other set, so its later refusal is logged too.
    if (refused_.insert(file).second) log_.warn(failure + ": " + error.what());
    return true;
  }
  if (failedForNow_.insert(file).second) {
    log_.warn(failure + " for now: " + reasonOf(error) + "; it is tried again when it is next needed");
  }
  return false;
}

void LoadFailures::note(const std::string& file, const std::string& warning) {
  if (noted_.insert(file).second) log_.warn(warning);
}

std::string reasonOf(const std::exception& error) {
  return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? "out of memory" : error.what();
}

bool failedForNow(const std::exception& error) {
  return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ||
         dynamic_cast<const MachineFailure*>(&error) != nullptr;
}

}  // namespace book
