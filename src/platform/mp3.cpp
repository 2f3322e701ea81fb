#include "platform/mp3.h"

#include <algorithm>
#include <array>

#include "platform/big_endian.h"

namespace book {
namespace {

std::size_t id3TagLength(std::string_view bytes) {
  if (!bytes.starts_with("ID3")) return 0;
  std::size_t length = 0;
  for (std::size_t i = 6; i < 10; ++i) length = length << 7U | numberAt(bytes, i, 1);
  return 10 + length;
}

// Of the whole layer III frame that the bytes begin with; 0 when they begin with none.
std::size_t frameLength(std::string_view bytes) {
  constexpr std::array<std::size_t, 16> mpeg1Kilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  constexpr std::array<std::size_t, 16> mpeg2Kilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
  constexpr std::array<std::size_t, 4> mpeg1Hertz{44100, 48000, 32000};
  constexpr std::array<std::size_t, 4> hertzDivisorOfVersion{4, 1, 2, 1};

  const std::size_t header = bytes.size() >= 4 ? numberAt(bytes, 0, 4) : 0;
  const std::size_t version = header >> 19U & 3U;
  const std::size_t hertz = mpeg1Hertz[header >> 10U & 3U] / hertzDivisorOfVersion[version];
  if ((header & 0xFFE60000) != 0xFFE20000 || hertz == 0) return 0;

  const std::size_t bitrate = header >> 12U & 15U;
  const std::size_t bytesTimesHertz = version == 3 ? 144000 * mpeg1Kilobits[bitrate] : 72000 * mpeg2Kilobits[bitrate];
  const std::size_t length = bytesTimesHertz / hertz + (header >> 9U & 1U);
  return length <= bytes.size() ? length : 0;
}

// Encoders put the count into the first frame.
std::size_t declaredFrames(std::string_view stream) {
  const std::string_view start = stream.substr(0, 48);
  const std::size_t tag = std::min(start.find("Xing"), start.find("Info"));
  const bool hasCount = tag != std::string_view::npos && (numberAt(stream, tag + 4, 4) & 1U) != 0;
  return hasCount ? numberAt(stream, tag + 8, 4) : 0;
}

}  // namespace

void checkMp3(std::string_view bytes) {
  bytes.remove_prefix(std::min(id3TagLength(bytes), bytes.size()));
  for (std::size_t left = declaredFrames(bytes); left > 0; --left) {
    const std::size_t length = frameLength(bytes);
    if (length == 0) throw std::runtime_error("the file is cut short or damaged");
    bytes.remove_prefix(length);
  }
}

}  // namespace book
