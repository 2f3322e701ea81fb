#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/seconds.h"

namespace book {

// Something that happened in a rehearsal.
struct Event {
  using Field = std::pair<const char*, std::variant<std::string, double, bool>>;

  Seconds t = 0;
  std::string kind;
  std::vector<Field> fields;
};

using EventSink = std::function<void(const Event&)>;

}  // namespace book
