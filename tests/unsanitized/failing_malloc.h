// One allocation of a library that fails, as when memory runs out. A program that links this replaces malloc, calloc
// and realloc, which the sanitizers replace as well, so it is built without them.
#pragma once

#include <string_view>

namespace book {

// While `counting`, the allocations whose caller's file holds `library` in its name are counted, and the one numbered
// `failing` of them fails: none while it is -1. With no library, none is counted.
struct FailingMalloc {
  std::string_view library;
  bool counting = false;
  long made = 0;
  long failing = -1;
};
extern FailingMalloc failingMalloc;

}  // namespace book
