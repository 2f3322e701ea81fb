/*
 * Writes each message with its level in front, to a stream that must outlive the log.
 */
#pragma once

#include <ostream>
#include <string_view>

namespace book {

class Log {
 public:
  explicit Log(std::ostream& out) : out_(out) {}

  void debug(std::string_view tag, std::string_view text) { out_ << "debug: " << tag << ": " << text << '\n'; }
  void warn(std::string_view text) { out_ << "warning: " << text << '\n'; }

 private:
  std::ostream& out_;
};

}  // namespace book
