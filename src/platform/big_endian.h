#pragma once

#include <stdexcept>
#include <string_view>

namespace book {

// Reads a number out of a file's bytes; throws when the file ends too soon.
inline std::size_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
  if (offset + length > bytes.size()) throw std::runtime_error("the file is cut short");
  std::size_t number = 0;
  for (const char byte : bytes.substr(offset, length)) number = number << 8U | static_cast<unsigned char>(byte);
  return number;
}

}  // namespace book
