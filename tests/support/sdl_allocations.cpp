/*
 * Swaps SDL's memory functions for ones that ask the installed hook, then call the saved originals
 * or return null. The saved functions and the hook are shared by the whole program, so only one
 * SdlAllocations may live at a time.
 */
#include "support/sdl_allocations.h"

#include <atomic>

namespace book {
namespace {

// The functions SDL had, which do the allocating.
SDL_malloc_func originalMalloc;
SDL_calloc_func originalCalloc;
SDL_realloc_func originalRealloc;
SDL_free_func originalFree;
std::atomic<const SdlAllocations::Hook*> installed = nullptr;

bool allowed(std::size_t bytes) {
  const SdlAllocations::Hook* hook = installed.load();
  return hook == nullptr || (*hook)(bytes);
}

void* hookedMalloc(std::size_t bytes) { return allowed(bytes) ? originalMalloc(bytes) : nullptr; }
void* hookedCalloc(std::size_t count, std::size_t bytes) {
  return allowed(count * bytes) ? originalCalloc(count, bytes) : nullptr;
}
// A refusal leaves the old block untouched and still the caller's, as a failed realloc does.
void* hookedRealloc(void* memory, std::size_t bytes) {
  return allowed(bytes) ? originalRealloc(memory, bytes) : nullptr;
}

}  // namespace

SdlAllocations::SdlAllocations(Hook hook) : hook_(std::move(hook)) {
  SDL_GetMemoryFunctions(&originalMalloc, &originalCalloc, &originalRealloc, &originalFree);
  installed = &hook_;
  SDL_SetMemoryFunctions(hookedMalloc, hookedCalloc, hookedRealloc, originalFree);
}

SdlAllocations::~SdlAllocations() {
  // The originals return before the hook is cleared, the reverse of the constructor's order.
  SDL_SetMemoryFunctions(originalMalloc, originalCalloc, originalRealloc, originalFree);
  installed = nullptr;
}

}  // namespace book
