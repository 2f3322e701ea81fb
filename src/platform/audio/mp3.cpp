#include "platform/audio/mp3.h"

#include <mpg123.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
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

// Whether the bytes after the last frame are nothing but tags and zero bytes.
bool onlyTrailers(std::string_view bytes) {
  while (const std::size_t size = trailingTagSize(bytes)) bytes.remove_suffix(size);
  return bytes.find_first_not_of('\0') == std::string_view::npos;
}

using DecoderHandle = Handle<mpg123_handle, mpg123_delete>;

// Fed by hand, and giving 16-bit samples at the stream's own rate.
DecoderHandle quietDecoder() {
  DecoderHandle decoder{mpg123_new(nullptr, nullptr)};
  if (!decoder) throw std::runtime_error("no MP3 decoder");
  // Added to the defaults, which trim the encoder's delay and padding. Tags are skipped unread; a stream must start
  // at the first frame. It ends where its Info header says or where its kind changes, so that each file of a joined
  // one is trimmed by its own header.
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

// One stream of frames, as one encoder wrote it.
struct Stream {
  long rate = 0;  // 0 when the bytes do not start with a frame
  int channels = 0;
  std::size_t end = 0;  // where its last frame ends
  // MPG123_DONE at its declared end or at a change of kind, where another stream may follow; MPG123_NEED_MORE when
  // the bytes ran out; an error at bytes that are not a frame
  int status = MPG123_OK;
};

// Decodes the stream that `bytes` start with, appending its samples, `longest` seconds of them at most. The bytes are
// fed a piece at a time: the decoder copies what it is fed, and the stream may end long before them.
Stream decodeStream(std::string_view bytes, double longest, std::string& samples) {
  constexpr std::size_t piece = 64 << 10;
  const DecoderHandle decoder = quietDecoder();
  std::size_t fed = 0;
  Stream stream;
  const std::size_t first = samples.size();
  std::size_t most = 0;  // bytes of samples
  off_t frame = -1;
  for (;;) {
    unsigned char* decoded = nullptr;
    std::size_t size = 0;
    const int status = mpg123_decode_frame(decoder.get(), &frame, &decoded, &size);
    if (status == MPG123_NEED_MORE && fed < bytes.size()) {
      const std::string_view next = bytes.substr(fed, piece);
      mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(next.data()), next.size());
      fed += next.size();
      continue;
    }
    if (status == MPG123_NEW_FORMAT) {
      int encoding = 0;
      mpg123_getformat(decoder.get(), &stream.rate, &stream.channels, &encoding);
      const auto frameSize = static_cast<std::size_t>(stream.channels) * bytesPerSample;
      most = static_cast<std::size_t>(std::max(longest, 0.0) * static_cast<double>(stream.rate)) * frameSize;
      // The declared length in one piece: the copies of a growing string would add a third to the time of
      // decoding, and room left unused would stay with the process.
      const auto declared = static_cast<std::size_t>(std::max<off_t>(mpg123_framelength(decoder.get()), 0));
      samples.reserve(first +
                      std::min(most, declared * static_cast<std::size_t>(mpg123_spf(decoder.get())) * frameSize));
      continue;
    }
    if (status != MPG123_OK) {
      stream.status = status;
      break;
    }
    samples.append(reinterpret_cast<const char*>(decoded), size);
    if (samples.size() - first > most) throw std::runtime_error("too long");
  }
  if (frame < 0) return Stream{};
  // Fed this way, the library does not guess a length: it knows only a declared one, or the frames it has read.
  if (frame + 1 < mpg123_framelength(decoder.get())) throw std::runtime_error("the file is cut short or damaged");
  if (samples.size() == first) throw std::runtime_error("no sound is left after the encoder's delay and padding");
  mpg123_frameinfo2 last{};
  mpg123_info2(decoder.get(), &last);
  stream.end = static_cast<std::size_t>(mpg123_framepos(decoder.get())) + static_cast<std::size_t>(last.framesize);
  return stream;
}

// The samples of a stream of the other number of channels, as those of the first: a mono stream is heard on both
// sides, and a stereo one as the mean of its two.
std::string withChannels(std::string_view samples, int channels) {
  std::string out;
  if (channels == 2) {
    out.reserve(2 * samples.size());
    for (std::size_t at = 0; at + bytesPerSample <= samples.size(); at += bytesPerSample) {
      const std::string_view sample = samples.substr(at, bytesPerSample);
      out.append(sample).append(sample);
    }
    return out;
  }
  constexpr std::size_t pair = 2 * std::size_t{bytesPerSample};
  out.reserve(samples.size() / 2);
  for (std::size_t at = 0; at + pair <= samples.size(); at += pair) {
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::memcpy(&left, samples.data() + at, bytesPerSample);
    std::memcpy(&right, samples.data() + at + bytesPerSample, bytesPerSample);
    const auto mean = static_cast<std::int16_t>((left + right) / 2);
    out.append(reinterpret_cast<const char*>(&mean), bytesPerSample);
  }
  return out;
}

// Files joined one after another: more than a sentence or a tune is made of.
constexpr int mostStreams = 64;

}  // namespace

std::string_view DecodedMp3::samples() const { return std::string_view(wav).substr(wavHeaderSize); }

DecodedMp3 decodeMp3(std::string_view bytes, double longest) {
  DecodedMp3 sound{.wav = std::string(wavHeaderSize, '\0')};
  double played = 0;  // seconds
  for (int streams = 0;; ++streams) {
    if (streams == mostStreams) throw std::runtime_error("it is joined from too many files");
    const std::size_t before = sound.wav.size();
    const Stream stream = decodeStream(bytes, longest - played, sound.wav);
    if (stream.rate == 0) throw std::runtime_error(streams == 0 ? "not an MP3 file" : "damaged");
    const auto frameSize = static_cast<std::size_t>(stream.channels) * bytesPerSample;
    const std::size_t frames = (sound.wav.size() - before) / frameSize;
    played += static_cast<double>(frames) / static_cast<double>(stream.rate);
    if (streams == 0) {
      sound.rate = stream.rate;
      sound.channels = stream.channels;
    } else if (stream.rate != sound.rate) {
      throw std::runtime_error("its rate changes midway, from " + std::to_string(sound.rate) + " to " +
                               std::to_string(stream.rate) + " Hz");
    } else if (stream.channels != sound.channels) {
      const std::string samples = withChannels(std::string_view(sound.wav).substr(before), sound.channels);
      sound.wav.resize(before);
      sound.wav += samples;
    }
    bytes.remove_prefix(std::min(stream.end, bytes.size()));
    if (onlyTrailers(bytes)) {
      if (streams > 0) sound.wav.shrink_to_fit();  // the room grew by steps, and what is unused would stay
      break;
    }
    if (stream.status == MPG123_NEED_MORE) throw std::runtime_error("the file is cut short or damaged");
    if (stream.status != MPG123_DONE) throw std::runtime_error("damaged");
  }
  sound.wav.replace(0, wavHeaderSize,
                    wavHeader(static_cast<std::uint32_t>(sound.rate), static_cast<std::uint32_t>(sound.channels),
                              static_cast<std::uint32_t>(sound.wav.size() - wavHeaderSize)));
  return sound;
}

}  // namespace book
