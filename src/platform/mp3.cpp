#include "platform/mp3.h"

#include <mpg123.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <span>

#include "platform/sdl.h"

namespace book {
namespace {

static_assert(std::endian::native == std::endian::little, "the decoder's samples are in a WAV file's byte order");

constexpr std::size_t wavHeaderSize = 44;
constexpr std::uint32_t bytesPerSample = 2;

std::string littleEndian(std::uint32_t value, int size) {
  std::string bytes;
  for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> 8 * byte & 0xFF);
  return bytes;
}

std::string wavHeader(std::uint32_t rate, std::uint32_t channels, std::uint32_t samplesSize) {
  const std::uint32_t frameSize = channels * bytesPerSample;
  return "RIFF" + littleEndian(samplesSize + wavHeaderSize - 8, 4) + "WAVEfmt " + littleEndian(16, 4) +
         littleEndian(1, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) + littleEndian(rate * frameSize, 4) +
         littleEndian(frameSize, 2) + littleEndian(8 * bytesPerSample, 2) + "data" + littleEndian(samplesSize, 4);
}

std::uint32_t littleEndianAt(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t byte = 4; byte-- > 0;) value = value << 8U | static_cast<unsigned char>(bytes[at + byte]);
  return value;
}

// The size of the tag that ends `bytes`, or 0: an ID3v1 tag, a Lyrics3v2 tag or an APEv2 tag, which taggers append
// after the last frame in any order. A tag that does not fit in the bytes is none.
std::size_t trailingTagSize(std::string_view bytes) {
  constexpr std::size_t id3v1Size = 128;
  if (bytes.size() >= id3v1Size && bytes.substr(bytes.size() - id3v1Size).starts_with("TAG")) return id3v1Size;

  constexpr std::string_view lyricsEnd = "LYRICS200";  // after six digits: the size of the tag before them
  constexpr std::size_t lyricsTail = 6 + lyricsEnd.size();
  if (bytes.size() >= lyricsTail && bytes.ends_with(lyricsEnd)) {
    const char* digits = bytes.data() + bytes.size() - lyricsTail;
    std::size_t lyricsSize = 0;
    const auto [end, error] = std::from_chars(digits, digits + 6, lyricsSize);
    const std::size_t size = lyricsSize + lyricsTail;
    if (error == std::errc() && end == digits + 6 && size <= bytes.size() &&
        bytes.substr(bytes.size() - size).starts_with("LYRICSBEGIN")) {
      return size;
    }
  }

  constexpr std::size_t apeFooterSize = 32;  // the tag's size counts it, and not a header before the items
  if (bytes.size() >= apeFooterSize && bytes.substr(bytes.size() - apeFooterSize).starts_with("APETAGEX")) {
    const std::size_t footer = bytes.size() - apeFooterSize;
    const std::uint32_t flags = littleEndianAt(bytes, footer + 20);
    const std::size_t size = littleEndianAt(bytes, footer + 12) + ((flags & 1U << 31U) != 0 ? apeFooterSize : 0);
    if (size >= apeFooterSize && size <= bytes.size()) return size;
  }
  return 0;
}

std::string_view withoutTrailingTags(std::string_view bytes) {
  while (const std::size_t size = trailingTagSize(bytes)) bytes.remove_suffix(size);
  return bytes;
}

using DecoderHandle = Handle<mpg123_handle, mpg123_delete>;

// Fed by hand, and giving 16-bit samples at the stream's own rate.
DecoderHandle quietDecoder() {
  DecoderHandle decoder{mpg123_new(nullptr, nullptr)};
  if (!decoder) throw std::runtime_error("no MP3 decoder");
  // Added to the defaults, which trim the encoder's delay and padding. Tags are skipped unread; a stream must start
  // at the first frame and not change its kind midway.
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS,
               MPG123_QUIET | MPG123_NO_RESYNC | MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN, 0);
  mpg123_format_none(decoder.get());
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (const long rate : std::span(rates, rateCount))
    mpg123_format(decoder.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  mpg123_open_feed(decoder.get());
  return decoder;
}

}  // namespace

std::string_view DecodedMp3::samples() const { return std::string_view(wav).substr(wavHeaderSize); }

DecodedMp3 decodeMp3(std::string_view bytes, double longest) {
  const DecoderHandle decoder = quietDecoder();
  const auto feed = [&decoder](std::string_view piece) {
    if (!piece.empty()) mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(piece.data()), piece.size());
  };
  // Zero bytes after the frames end the stream as well. They are fed apart, and last: the last frame may end in zeros.
  const std::string_view stream = withoutTrailingTags(bytes);
  const std::string_view frames = stream.substr(0, stream.find_last_not_of('\0') + 1);
  feed(frames);
  bool inZeros = false;

  DecodedMp3 sound{.wav = std::string(wavHeaderSize, '\0')};
  std::size_t most = 0;  // bytes of samples
  off_t frame = -1;
  for (;;) {
    unsigned char* samples = nullptr;
    std::size_t size = 0;
    const int status = mpg123_decode_frame(decoder.get(), &frame, &samples, &size);
    if (status == MPG123_NEED_MORE && !inZeros && frames.size() < stream.size()) {
      feed(stream.substr(frames.size()));
      inZeros = true;
      continue;
    }
    if (status == MPG123_DONE || status == MPG123_NEED_MORE) break;
    if (status == MPG123_NEW_FORMAT && sound.rate == 0) {
      int encoding = 0;
      mpg123_getformat(decoder.get(), &sound.rate, &sound.channels, &encoding);
      const auto frameSize = static_cast<std::size_t>(sound.channels) * bytesPerSample;
      most = static_cast<std::size_t>(longest * static_cast<double>(sound.rate)) * frameSize;
      // The declared length in one piece: the copies of a growing string would add a third to the time of
      // decoding, and room left unused would stay with the process.
      const auto declared = static_cast<std::size_t>(std::max<off_t>(mpg123_framelength(decoder.get()), 0));
      sound.wav.reserve(wavHeaderSize +
                        std::min(most, declared * static_cast<std::size_t>(mpg123_spf(decoder.get())) * frameSize));
      continue;
    }
    if (status != MPG123_OK && inZeros && sound.rate != 0) break;
    if (status != MPG123_OK) throw std::runtime_error(sound.rate == 0 ? "not an MP3 file" : "damaged");
    sound.wav.append(reinterpret_cast<const char*>(samples), size);
    if (sound.wav.size() - wavHeaderSize > most) throw std::runtime_error("too long");
  }
  if (sound.rate == 0) throw std::runtime_error("not an MP3 file");
  // Fed this way, the library does not guess a length: it knows only a declared one, or the frames it has read.
  if (frame + 1 < mpg123_framelength(decoder.get())) throw std::runtime_error("the file is cut short or damaged");
  sound.wav.replace(0, wavHeaderSize,
                    wavHeader(static_cast<std::uint32_t>(sound.rate), static_cast<std::uint32_t>(sound.channels),
                              static_cast<std::uint32_t>(sound.wav.size() - wavHeaderSize)));
  return sound;
}

}  // namespace book
