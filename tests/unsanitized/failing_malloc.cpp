/*
 * Stands in for the program's malloc, calloc and realloc, and returns null for one chosen call
 * from a chosen library. Other calls go on to glibc's allocator by its internal names, which do
 * not lead back here.
 */
#include "unsanitized/failing_malloc.h"

#include <dlfcn.h>

#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t bytes);
void* __libc_calloc(std::size_t count, std::size_t bytes);
void* __libc_realloc(void* memory, std::size_t bytes);
}

namespace book {

FailingMalloc failingMalloc;

namespace {

bool refusedFrom(void* address) {
  FailingMalloc& failing = failingMalloc;
  if (!failing.counting || failing.library.empty()) return false;
  failing.counting = false;  // while it looks, as the lookup may allocate
  Dl_info library{};
  const bool named = dladdr(address, &library) != 0 && library.dli_fname != nullptr &&
                     std::string_view(library.dli_fname).find(failing.library) != std::string_view::npos;
  failing.counting = true;
  // Calls from elsewhere are not counted, and counting starts at 0: a `failing` of 2 refuses the
  // third.
  return named && failing.made++ == failing.failing;
}

}  // namespace
}  // namespace book

extern "C" void* malloc(std::size_t bytes) noexcept {
  // The return address is taken here, where it lies in the caller's code; inside refusedFrom it
  // would point back into this function.
  return book::refusedFrom(__builtin_return_address(0)) ? nullptr : __libc_malloc(bytes);
}
extern "C" void* calloc(std::size_t count, std::size_t bytes) noexcept {
  return book::refusedFrom(__builtin_return_address(0)) ? nullptr : __libc_calloc(count, bytes);
}
extern "C" void* realloc(void* memory, std::size_t bytes) noexcept {
  return book::refusedFrom(__builtin_return_address(0)) ? nullptr : __libc_realloc(memory, bytes);
}
