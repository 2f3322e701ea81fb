#include "platform/audio/mp3_frames.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace book {
namespace {

unsigned byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::uint32_t littleEndianAt(std::string_view bytes, std::size_t at, std::size_t size = 4) {
  std::uint32_t value = 0;
  for (std::size_t byte = size; byte-- > 0;) value = value << 8U | byteAt(bytes, at + byte);
  return value;
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t byte = 0; byte < 4; ++byte) value = value << 8U | byteAt(bytes, at + byte);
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
// Bytes, of an ID3v1 tag.
constexpr std::size_t id3v1Size = 128;

// Bytes without padding, of a frame at the bit rate of that index.
std::size_t baseSize(const FrameKind& kind, unsigned bitRateIndex) {
  const std::size_t slot = kind.layer == 1 ? 4 : 1;  // bytes
  const long bitRate =
      1000 * bitRates[kind.version == 1 ? 0 : 1][static_cast<std::size_t>(kind.layer - 1)][bitRateIndex];
  // A frame's samples over the bits of a slot: 384 samples in layer I, 576 in layer III but of MPEG-1, 1152 else.
  const long samplesPerSlotBit = kind.layer == 1 ? 12 : kind.layer == 3 && kind.version != 1 ? 72 : 144;
  return static_cast<std::size_t>(samplesPerSlotBit * bitRate / kind.rate) * slot;
}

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
  header.padding = std::size_t{third >> 1U & 1U} * (kind.layer == 1 ? 4 : 1);
  header.base = baseSize(kind, bitRateIndex);
  return header;
}

// Where a layer III frame's Info header stands: after its side information, which every frame holds.
std::size_t infoOffset(const Header& header) {
  const bool mpeg1 = header.kind.version == 1;
  const std::size_t sideInformation = header.kind.mono ? (mpeg1 ? 17 : 9) : (mpeg1 ? 32 : 17);
  return 4 + (header.protectedByCrc ? 2 : 0) + sideInformation;
}

// The frames that an Info header declares, if it declares them: the Xing or Info header after a flag, and the VBRI
// header in its place.
std::optional<std::uint32_t> declaredBy(std::string_view frame, std::size_t info) {
  constexpr std::uint32_t countsFrames = 1;
  if (holds(frame, info, "Xing") || holds(frame, info, "Info")) {
    if (frame.size() < info + 12 || (bigEndianAt(frame, info + 4) & countsFrames) == 0) return {};
    return bigEndianAt(frame, info + 8);
  }
  constexpr std::size_t vbri = 4 + 32;
  if (frame.size() < vbri + 18) return {};
  return bigEndianAt(frame, vbri + 14);
}

std::size_t id3v2Size(std::string_view rest) {
  constexpr std::size_t id3v2HeaderSize = 10;  // as its footer's
  if (!rest.starts_with("ID3") || rest.size() < id3v2HeaderSize) return 0;
  const unsigned version = byteAt(rest, 3);
  const bool hasFooter = version == 4 && (byteAt(rest, 5) & 0x10U) != 0;
  std::size_t size = id3v2HeaderSize * (hasFooter ? 2 : 1);
  for (std::size_t byte = 6; byte < id3v2HeaderSize; ++byte) {
    if (byteAt(rest, byte) >= 0x80) return 0;
    size += std::size_t{byteAt(rest, byte)} << 7 * (id3v2HeaderSize - 1 - byte);
  }
  return version != 0xFF && byteAt(rest, 4) != 0xFF && size <= rest.size() ? size : 0;
}

// The length of an ADTS frame of AAC that starts there, or 0: its header begins with the sync bits of an MP3 frame's,
// then layer 0, which no MP3 frame has, and gives its length in 13 bits.
std::size_t adtsFrameAt(std::string_view bytes, std::size_t at) {
  constexpr std::size_t headerSize = 7;
  if (bytes.size() - at < headerSize || byteAt(bytes, at) != 0xFF || (byteAt(bytes, at + 1) & 0xF6U) != 0xF0U) return 0;
  const std::size_t length =
      (byteAt(bytes, at + 3) & 3U) << 11U | byteAt(bytes, at + 4) << 3U | byteAt(bytes, at + 5) >> 5U;
  return length >= headerSize ? length : 0;
}

// ADTS frames that follow one another from the start: three of them, or up to the end.
bool isAdts(std::string_view bytes) {
  std::size_t at = 0;
  for (int frame = 0; frame < 3; ++frame) {
    const std::size_t length = adtsFrameAt(bytes, at);
    if (length == 0) return false;
    at += length;
    if (at >= bytes.size()) return true;
  }
  return true;
}

// The format of a WAVE file's samples, as its fmt chunk says, and where its data chunk lies.
struct Wave {
  unsigned format = 0;
  std::string_view data;
};

Wave waveOf(std::string_view file) {
  constexpr unsigned extensible = 0xFFFE;  // its format is the first two bytes of a GUID further on
  Wave wave;
  constexpr std::size_t chunkHeaderSize = 8;
  for (std::size_t at = 12; file.size() - at >= chunkHeaderSize;) {
    const std::size_t body = at + chunkHeaderSize;
    const std::size_t size = std::min<std::size_t>(littleEndianAt(file, at + 4), file.size() - body);
    if (holds(file, at, "fmt ") && size >= 2) {
      wave.format = littleEndianAt(file, body, 2);
      if (wave.format == extensible && size >= 26) wave.format = littleEndianAt(file, body + 24, 2);
    } else if (holds(file, at, "data")) {
      wave.data = file.substr(body, size);
    }
    at = std::min(file.size(), body + size + size % 2);
  }
  return wave;
}

// Files of other kinds, by what stands at their start.
struct Signature {
  std::size_t at;
  std::string_view magic;
  const char* kind;
};
constexpr std::array<Signature, 14> signatures{{
    {4, "ftyp", "an MP4 or M4A file"},
    {0, "OggS", "an Ogg file"},
    {0, "fLaC", "a FLAC file"},
    {0, "ADIF", "an AAC file"},
    {0, "MThd", "a MIDI file"},
    {0, ".snd", "an AU file"},
    {0, "Creative Voice File\x1A", "a VOC file"},
    {0, "wvpk", "a WavPack file"},
    {0, "MAC ", "a Monkey's Audio file"},
    {0, "#!AMR", "an AMR file"},
    {0, "caff", "a CAF file"},
    {0, "\x30\x26\xB2\x75\x8E\x66\xCF\x11", "a WMA file"},
    {0, "\x1A\x45\xDF\xA3", "a Matroska or WebM file"},
    {0, "FORM", "an AIFF or IFF file"},
}};

}  // namespace

std::string_view mp3Within(std::string_view bytes) {
  std::string_view file = bytes;
  while (const std::size_t tag = id3v2Size(file)) file.remove_prefix(tag);
  const auto refuse = [](const std::string& kind) { throw std::runtime_error("it is " + kind + ", not an MP3 file"); };
  if (holds(file, 0, "RIFF") || holds(file, 0, "RF64") || holds(file, 0, "BW64")) {
    if (!holds(file, 8, "WAVE")) refuse(holds(file, 8, "AVI ") ? "an AVI video" : "a RIFF file");
    constexpr unsigned mpeg = 0x50;  // layers I and II
    constexpr unsigned mpegLayer3 = 0x55;
    const Wave wave = waveOf(file);
    if (wave.format != mpeg && wave.format != mpegLayer3) refuse("a WAV file");
    return wave.data.empty() ? bytes : wave.data;
  }
  for (const Signature& signature : signatures) {
    if (holds(file, signature.at, signature.magic)) refuse(signature.kind);
  }
  if (isAdts(file)) refuse("an AAC file");
  return bytes;
}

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
  frames_ = 0;
  declared_ = next_->declared;
  const std::size_t shortest = kind_->freeFormat ? freeFormatBase_ : baseSize(*kind_, 1);
  declaredThatFit_ =
      std::min<std::size_t>(declared_.value_or(0), (bytes_.size() - at_) / std::max<std::size_t>(shortest, 1));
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
    if (const std::size_t cut = cutAt(frame->size); cut != std::string_view::npos) {
      cutShort_ = true;
      at_ = cut;
      following_ = false;
      continue;
    }
    const std::size_t end = at_ + frame->size;
    if (start && end - *start > most) break;
    if (!start) start = at_;
    if (!frame->info) ++frames_;
    at_ = end;
    anyFrame_ = true;
  }
  return start ? bytes_.substr(*start, at_ - *start) : std::string_view();
}

// Where a frame of that size at the walk's place is cut short, or npos: at the end of the bytes, or where an ID3v1 tag
// at their end begins, whose first bytes the frame would take.
std::size_t Mp3Frames::cutAt(std::size_t size) const {
  if (size > bytes_.size() - at_) return bytes_.size();
  const std::size_t id3v1 = bytes_.size() - std::min(bytes_.size(), id3v1Size);
  const std::size_t end = at_ + size;
  const bool beforeId3v1 = at_ < id3v1 && end > id3v1 && end < bytes_.size() && holds(bytes_, id3v1, "TAG");
  return beforeId3v1 ? id3v1 : std::string_view::npos;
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
  if (frame.info) frame.declared = declaredBy(rest.substr(0, frame.size), info);
  return frame;
}

// The distance to the next header of the same kind that another confirms, as far again or where the bytes end, or 0.
// The header found by the search tells nothing by itself, as the search finds one wherever it can. What is searched
// is counted, and the walk stops looking for frames in free format once it has searched as many bytes as the file
// holds.
std::size_t Mp3Frames::freeFormatSize(std::size_t at, const FrameKind& kind) {
  const std::optional<Header> first = headerAt(bytes_, at);
  const std::size_t end = std::min(bytes_.size(), at + longestFrame + 1 + 4);
  if (freeFormatSearched_ > bytes_.size()) return 0;
  for (std::size_t next = at + infoOffset(*first); next < end; ++next) {
    ++freeFormatSearched_;
    const std::optional<Header> header = headerAt(bytes_, next);
    if (!header || header->kind != kind) continue;
    const std::size_t after = next + (next - at - first->padding) + header->padding;
    if (after == bytes_.size()) return next - at;
    const std::optional<Header> confirming = after < bytes_.size() ? headerAt(bytes_, after) : std::nullopt;
    if (confirming && confirming->kind == kind) return next - at;
  }
  return 0;
}

// Where frames give out well: where the bytes end, or zero bytes or a tag begin.
bool Mp3Frames::endsFrames(std::size_t at) const {
  if (at >= bytes_.size() || bytes_[at] == '\0') return true;
  const std::string_view rest = bytes_.substr(at);
  return rest.starts_with("ID3") || rest.starts_with("TAG") || rest.starts_with("APETAGEX") ||
         rest.starts_with("LYRICSBEGIN");
}

// A frame that begins a stream must be followed, header after header, by three more of its kind, or by one or more
// up to where frames give out well: stray bytes look like a frame's header now and then, but seldom like four at the
// distances that their headers give. One that goes on a stream of its kind after a gap needs only the next.
bool Mp3Frames::confirmed(std::size_t at, const Frame& frame) const {
  const bool goesOn = kind_ == frame.kind;
  const int needed = goesOn ? 1 : 3;
  const std::size_t base = frame.size - frame.padding;  // of each frame, in free format
  std::size_t next = at + frame.size;
  for (int followed = 0; followed < needed; ++followed) {
    const std::optional<Header> header = next < bytes_.size() ? headerAt(bytes_, next) : std::nullopt;
    if (!header || header->kind != frame.kind) return (followed > 0 || goesOn) && endsFrames(next);
    next += (frame.kind.freeFormat ? base : header->base) + header->padding;
    if (next > bytes_.size()) return true;  // the last frame, cut short
  }
  return true;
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
    // An APEv2 header that is not taken is stray as a whole word, and the TAG within it begins no ID3v1 tag.
    const std::size_t stray = holds(bytes_, at_, "APETAGEX") ? 8 : 1;
    stray_ += stray;
    strayEnd_ = at_ += stray;
  }
  return {};
}

// The size of the tag that starts there, or 0: an ID3v2 tag, with its footer if it has one; an ID3v1 tag; an APEv2
// tag that starts with its header, or the footer of one that does not; or a Lyrics3 tag.
std::size_t Mp3Frames::tagAt(std::size_t at) {
  const std::string_view rest = bytes_.substr(at);
  if (rest.starts_with("ID3")) return id3v2Size(rest);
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
