#include "platform/load_failures.h"

#include <new>

#include "platform/sdl.h"

namespace book {

bool LoadFailures::refuses(const std::string& file, const std::exception& error) {
  const std::string failure = "cannot load " + kind_ + " " + file;
  if (!ranOutOfMemory(error)) {
    warnOnce(file, failure + ": " + error.what());
    return true;
  }
  if (failedForNow_.insert(file).second) {
    log_.warn(failure + " for now: out of memory; it is tried again when it is next needed");
  }
  return false;
}

void LoadFailures::warnOnce(const std::string& file, const std::string& warning) {
  if (warned_.insert(file).second) log_.warn(warning);
}

bool ranOutOfMemory(const std::exception& error) {
  const auto* sdl = dynamic_cast<const SdlError*>(&error);
  return dynamic_cast<const std::bad_alloc*>(&error) != nullptr || (sdl != nullptr && sdl->outOfMemory);
}

}  // namespace book
