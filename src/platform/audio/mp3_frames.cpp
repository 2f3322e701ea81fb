#include "platform/audio/mp3_frames.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace book {
namespace {

unsigned byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::uint32_t littleEndianAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t byte = 4; byte-- > 0;) value = value << 8U | byteAt(bytes, at + byte);
  return value;
}

bool holds(std::string_view bytes, std::size_t at, std::string_view text) {
  return at <= bytes.size() && bytes.substr(at).starts_with(text);
}

// In kb/s, for MPEG-1 and for the others, by layer and by the index in the header; 0 is free format.
constexpr std::array<std::array<std::array<long, 15>, 3>, 2> bitRates{{
    {{{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}}},
    {{{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}},
}};
constexpr std::array<long, 3> mpeg1Rates{44100, 48000, 32000};

// Bytes. The decoder takes no longer frame, and none of a fixed bit rate is as long.
constexpr std::size_t longestFrame = 3456;
// Bytes, the header's and the longest side information's: a frame in free format is longer.
constexpr std::size_t shortestFreeFormatFrame = 4 + 2 + 32;

struct Header {
  FrameKind kind;
  bool protectedByCrc = false;
  std::size_t base = 0;  // its size without padding, or 0 in free format
  std::size_t padding = 0;
};

std::optional<Header> headerAt(std::string_view bytes, std::size_t at) {
  if (bytes.size() - at < 4 || byteAt(bytes, at) != 0xFF || (byteAt(bytes, at + 1) & 0xE0U) != 0xE0U) return {};
  const unsigned second = byteAt(bytes, at + 1);
  const unsigned third = byteAt(bytes, at + 2);
  const unsigned versionBits = second >> 3U & 3U;  // 0 for MPEG-2.5, 2 for MPEG-2, 3 for MPEG-1; 1 is reserved
  const unsigned layerBits = second >> 1U & 3U;    // 3 for layer I; 0 is reserved
  const unsigned bitRateIndex = third >> 4U;
  const unsigned rateIndex = third >> 2U & 3U;
  if (versionBits == 1 || layerBits == 0 || bitRateIndex == 15 || rateIndex == 3) return {};

  Header header;
  FrameKind& kind = header.kind;
  kind.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 3;
  kind.layer = 4 - static_cast<int>(layerBits);
  kind.rate = mpeg1Rates[rateIndex] >> (kind.version - 1);
  kind.mono = byteAt(bytes, at + 3) >> 6U == 3;
  kind.freeFormat = bitRateIndex == 0;
  header.protectedByCrc = (second & 1U) == 0;
  const std::size_t slot = kind.layer == 1 ? 4 : 1;  // bytes
  header.padding = (third >> 1U & 1U) * slot;
  const long bitRate =
      1000 * bitRates[kind.version == 1 ? 0 : 1][static_cast<std::size_t>(kind.layer - 1)][bitRateIndex];
  // A frame's samples over the bits of a slot: 384 samples in layer I, 576 in layer III but of MPEG-1, 1152 else.
  const long samplesPerSlotBit = kind.layer == 1 ? 12 : kind.layer == 3 && kind.version != 1 ? 72 : 144;
  header.base = static_cast<std::size_t>(samplesPerSlotBit * bitRate / kind.rate) * slot;
  return header;
}

// Where a layer III frame's Info header stands: after its side information.
std::size_t infoOffset(const Header& header) {
  const bool mpeg1 = header.kind.version == 1;
  const std::size_t sideInformation = header.kind.mono ? (mpeg1 ? 17 : 9) : (mpeg1 ? 32 : 17);
  return 4 + (header.protectedByCrc ? 2 : 0) + sideInformation;
}

}  // namespace

std::size_t Mp3Frames::Marker::from(std::string_view bytes, std::size_t at) {
  if (!searched || (found != std::string_view::npos && found < at)) {
    found = bytes.find(text, at);
    searched = true;
  }
  return found;
}

std::optional<FrameKind> Mp3Frames::nextStream() {
  while (!nextFrames(bytes_.size()).empty()) {
  }
  if (!next_) next_ = skipToFrame();
  if (!next_) return {};
  kind_ = next_->kind;
  streamStart_ = at_;
  freeFormatBase_ = next_->size - next_->padding;
  following_ = true;
  next_.reset();
  return kind_;
}

std::string_view Mp3Frames::nextFrames(std::size_t most) {
  std::optional<std::size_t> start;
  while (kind_) {
    if (!following_) {
      if (start) break;  // the next call walks on from the gap
      next_ = skipToFrame();
      if (!next_ || next_->kind != *kind_ || next_->info) {
        kind_.reset();
        break;
      }
      next_.reset();
      following_ = true;
    }
    const std::optional<Frame> frame = frameAt(at_);
    if (!frame || frame->kind != *kind_ || (frame->info && at_ != streamStart_)) {
      following_ = false;  // what stands here is walked as a gap, and may begin the next stream
      continue;
    }
    if (frame->size > bytes_.size() - at_) {
      cutShort_ = true;
      at_ = bytes_.size();
      following_ = false;
      continue;
    }
    if (start && at_ + frame->size - *start > most) break;
    if (!start) start = at_;
    at_ += frame->size;
    anyFrame_ = true;
  }
  return start ? bytes_.substr(*start, at_ - *start) : std::string_view();
}

std::optional<Mp3Frames::Frame> Mp3Frames::frameAt(std::size_t at) {
  const std::optional<Header> header = headerAt(bytes_, at);
  if (!header) return {};
  Frame frame{.kind = header->kind, .size = header->base + header->padding, .padding = header->padding};
  if (frame.kind.freeFormat) {
    const std::size_t size = kind_ == frame.kind ? freeFormatBase_ + frame.padding : freeFormatSize(at, frame.kind);
    if (size <= frame.padding) return {};
    frame.size = size;
  }
  const std::string_view rest = bytes_.substr(at);
  const std::size_t info = infoOffset(*header);
  frame.info =
      frame.kind.layer == 3 && (holds(rest, info, "Xing") || holds(rest, info, "Info") || holds(rest, 4 + 32, "VBRI"));
  return frame;
}

// The distance to the next header of the same kind, or 0. What is searched is counted, and the walk stops looking
// for frames in free format once it has searched as many bytes as the file holds.
std::size_t Mp3Frames::freeFormatSize(std::size_t at, const FrameKind& kind) {
  const std::size_t end = std::min(bytes_.size(), at + longestFrame + 1 + 4);
  if (freeFormatSearched_ > bytes_.size()) return 0;
  for (std::size_t next = at + shortestFreeFormatFrame; next < end; ++next) {
    ++freeFormatSearched_;
    const std::optional<Header> header = headerAt(bytes_, next);
    if (header && header->kind == kind) return next - at;
  }
  return 0;
}

// A frame that does not follow another must be followed by one of its kind, or end the bytes: stray bytes may look
// like a frame's header now and then, but seldom like two.
bool Mp3Frames::confirmed(std::size_t at, const Frame& frame) const {
  const std::size_t next = at + frame.size;
  if (next == bytes_.size()) return true;
  const std::optional<Header> header = next < bytes_.size() ? headerAt(bytes_, next) : std::nullopt;
  return header && header->kind == frame.kind;
}

// Walks over tags, zero bytes and stray bytes to the next frame.
std::optional<Mp3Frames::Frame> Mp3Frames::skipToFrame() {
  while (at_ < bytes_.size()) {
    const bool afterStrayBytes = at_ == strayEnd_;
    if (const std::size_t tag = afterStrayBytes ? 0 : headerlessApeTagAt(at_)) {
      at_ += tag;
      continue;
    }
    const unsigned first = byteAt(bytes_, at_);
    if (first == 0) {
      at_ = std::min(bytes_.find_first_not_of('\0', at_), bytes_.size());
      continue;
    }
    if (first == 0xFF) {
      const std::optional<Frame> frame = frameAt(at_);
      if (frame && frame->size > bytes_.size() - at_ && !afterStrayBytes) {
        cutShort_ = true;
        at_ = bytes_.size();
        break;
      }
      if (frame && frame->size <= bytes_.size() - at_ && confirmed(at_, *frame)) return frame;
    } else if (const std::size_t tag = tagAt(at_)) {
      at_ += tag;
      continue;
    }
    ++stray_;
    strayEnd_ = ++at_;
  }
  return {};
}

// The size of the tag that starts there, or 0: an ID3v2 tag, with its footer if it has one; an ID3v1 tag; an APEv2
// tag that starts with its header, or the footer of one that does not; or a Lyrics3 tag.
std::size_t Mp3Frames::tagAt(std::size_t at) {
  const std::string_view rest = bytes_.substr(at);
  constexpr std::size_t id3v2HeaderSize = 10;  // as its footer's
  if (rest.starts_with("ID3") && rest.size() >= id3v2HeaderSize) {
    const unsigned version = byteAt(rest, 3);
    const bool hasFooter = version == 4 && (byteAt(rest, 5) & 0x10U) != 0;
    std::size_t size = id3v2HeaderSize * (hasFooter ? 2 : 1);
    for (std::size_t byte = 6; byte < id3v2HeaderSize; ++byte) {
      if (byteAt(rest, byte) >= 0x80) return 0;
      size += std::size_t{byteAt(rest, byte)} << 7 * (id3v2HeaderSize - 1 - byte);
    }
    return version != 0xFF && byteAt(rest, 4) != 0xFF && size <= rest.size() ? size : 0;
  }
  constexpr std::size_t id3v1Size = 128;
  if (rest.starts_with("TAG") && rest.size() >= id3v1Size) return id3v1Size;
  constexpr std::size_t apeHeaderSize = 32;  // as its footer's; the size in either counts the items and the footer
  if (rest.starts_with("APETAGEX") && rest.size() >= apeHeaderSize) {
    constexpr std::uint32_t isHeader = 1U << 29U;
    if ((littleEndianAt(rest, 20) & isHeader) == 0) return apeHeaderSize;  // a footer after items walked over
    const std::size_t size = apeHeaderSize + littleEndianAt(rest, 12);
    return size >= 2 * apeHeaderSize && size <= rest.size() ? size : 0;
  }
  return rest.starts_with("LYRICSBEGIN") ? lyricsAt(at) : 0;
}

// A Lyrics3 tag ends in LYRICS200 after six digits that give the size of what precedes them, or in LYRICSEND
// within 5100 bytes of its lyrics.
std::size_t Mp3Frames::lyricsAt(std::size_t at) {
  constexpr std::size_t beginSize = 11;
  constexpr std::size_t endSize = 9;
  constexpr std::size_t digits = 6;
  const std::size_t lyrics = at + beginSize;
  if (const std::size_t end = lyrics3v2End_.from(bytes_, lyrics);
      end != std::string_view::npos && end >= lyrics + digits) {
    std::size_t size = 0;
    const char* first = bytes_.data() + end - digits;
    const auto [last, error] = std::from_chars(first, first + digits, size);
    if (error == std::errc() && last == first + digits && size == end - digits - at) return end + endSize - at;
  }
  constexpr std::size_t longestLyrics = 5100;
  const std::size_t end = lyrics3v1End_.from(bytes_, lyrics);
  return end != std::string_view::npos && end - lyrics <= longestLyrics ? end + endSize - at : 0;
}

// The size of an APEv2 tag without a header that starts there, or 0: its footer ends it, and tells its size.
std::size_t Mp3Frames::headerlessApeTagAt(std::size_t at) {
  constexpr std::size_t footerSize = 32;
  const std::size_t footer = apeFooter_.from(bytes_, at);
  if (footer == std::string_view::npos || bytes_.size() - footer < footerSize) return 0;
  const std::size_t size = littleEndianAt(bytes_, footer + 12);
  return size >= footerSize && footer + footerSize - at == size ? size : 0;
}

}  // namespace book
