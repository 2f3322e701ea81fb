/*
 * Keeps a pointer to the innermost scope's own copy of the services. Scopes nest: each puts back
 * its predecessor, so they must end in reverse order.
 */
#include "engine/services.h"

#include <stdexcept>
#include <utility>

namespace book {
namespace {

const Services* current = nullptr;

}  // namespace

const Services& services() {
  if (current == nullptr) throw std::logic_error("pages can only be built inside a ServicesScope");
  return *current;
}

ServicesScope::ServicesScope(const Services& installed)
    : services_(installed), outer_(std::exchange(current, &services_)) {}

ServicesScope::~ServicesScope() { current = outer_; }

}  // namespace book
