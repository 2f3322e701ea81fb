// A look at each allocation that SDL and its libraries make, on any thread.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>

namespace book {

// For as long as it lives, SDL's allocations of memory first ask the hook, which may refuse one as when memory runs
// out. The hook is called on the thread that allocates, and must be safe on any.
class SdlAllocations {
 public:
  using Hook = std::function<bool(std::size_t bytes)>;  // false refuses the allocation

  explicit SdlAllocations(Hook hook);
  ~SdlAllocations();
  SdlAllocations(const SdlAllocations&) = delete;
  SdlAllocations& operator=(const SdlAllocations&) = delete;

 private:
  Hook hook_;
};

}  // namespace book
