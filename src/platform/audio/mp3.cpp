#include "platform/audio/mp3.h"

#include <mpg123.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>
#include <sstream>
#include <stdexcept>

#include "platform/audio/mp3_frames.h"
#include "platform/sdl.h"

namespace book {
namespace {

static_assert(std::endian::native == std::endian::little, "the decoder's samples are in a WAV file's byte order");

constexpr std::size_t bytesPerSample = 2;

using DecoderHandle = Handle<mpg123_handle, mpg123_delete>;

// Fed by hand with the frames of one stream, and giving 16-bit samples at its rate and in its channels. The
// defaults trim the encoder's delay and padding that an Info header declares. A decoder of the library's own choice
// fails to be made only for want of memory, which says nothing of the file.
DecoderHandle quietDecoder(const FrameKind& kind) {
  DecoderHandle decoder{mpg123_new(nullptr, nullptr)};
  if (!decoder) throw std::bad_alloc();
  mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC, 0);
  mpg123_format_none(decoder.get());
  mpg123_format(decoder.get(), kind.rate, kind.mono ? MPG123_MONO : MPG123_STEREO, MPG123_ENC_SIGNED_16);
  mpg123_open_feed(decoder.get());
  return decoder;
}

// The decoder could not take room for its buffers or tables: the machine failed, not the file.
bool ranOutOfMemory(mpg123_handle* decoder, int status) {
  const int error = status == MPG123_ERR ? mpg123_errcode(decoder) : status;
  return error == MPG123_OUT_OF_MEM || error == MPG123_NO_BUFFERS;
}

struct Stream {
  off_t declaredFrames = 0;  // by its Info header, or else those read
  off_t readFrames = 0;
  bool tooLong = false;
  bool undecodable = false;  // the decoder stopped at a frame that it could not decode
};

// Decodes the stream that the walk stands at, appending `most` bytes of samples at most. Its frames are fed a piece at
// a time: the decoder copies what it is fed.
Stream decodeStream(Mp3Frames& frames, const FrameKind& kind, std::size_t most, std::string& samples) {
  constexpr std::size_t piece = 64 << 10;
  const DecoderHandle decoder = quietDecoder(kind);
  const std::size_t first = samples.size();
  Stream stream;
  for (;;) {
    off_t frame = 0;
    unsigned char* decoded = nullptr;
    std::size_t size = 0;
    const int status = mpg123_decode_frame(decoder.get(), &frame, &decoded, &size);
    if (status == MPG123_NEED_MORE) {
      const std::string_view next = frames.nextFrames(piece);
      if (next.empty()) break;
      // It fails only where it cannot take room for its copy.
      if (mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(next.data()), next.size()) != MPG123_OK)
        throw std::bad_alloc();
      continue;
    }
    if (status == MPG123_NEW_FORMAT) {
      // The declared length in one piece: the copies of a growing string would add a third to the time of decoding.
      const auto declared = static_cast<std::size_t>(std::max<off_t>(mpg123_framelength(decoder.get()), 0));
      const std::size_t frameSize = (kind.mono ? 1 : 2) * bytesPerSample;
      samples.reserve(first +
                      std::min(most, declared * static_cast<std::size_t>(mpg123_spf(decoder.get())) * frameSize));
      continue;
    }
    if (status == MPG123_DONE) break;
    if (ranOutOfMemory(decoder.get(), status)) throw std::bad_alloc();
    if (status != MPG123_OK) {
      stream.undecodable = true;
      break;
    }
    samples.append(reinterpret_cast<const char*>(decoded), size);
    if (samples.size() - first > most) {
      stream.tooLong = true;
      break;
    }
  }
  // Fed this way, the decoder does not guess a length: it knows only a declared one, or the frames it has read.
  stream.declaredFrames = mpg123_framelength(decoder.get());
  stream.readFrames = mpg123_tellframe(decoder.get());
  return stream;
}

// Files joined one after another: more than a sentence or a tune is made of.
constexpr int mostStreams = 64;

std::string counted(std::size_t count, const std::string& thing) {
  return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

std::string duration(double seconds) {
  std::ostringstream words;
  constexpr double minute = 60;
  if (seconds >= minute && std::fmod(seconds, minute) == 0) {
    words << seconds / minute << (seconds == minute ? " minute" : " minutes");
  } else {
    words << seconds << " s";
  }
  return words.str();
}

// Why a file that left no sample is refused.
[[noreturn]] void refuse(const Mp3Frames& frames, bool undecodable) {
  if (undecodable) throw std::runtime_error("its frames cannot be decoded");
  if (frames.anyFrame()) throw std::runtime_error("no sound is left after the encoder's delay and padding");
  throw std::runtime_error(frames.cutShort() ? "its only frame is cut short" : "not an MP3 file");
}

// What could not be played, in words: stray bytes, a frame cut short, `missing` frames of those that Info headers
// declare, and what follows `decodedUpTo` seconds where the decoder stopped, if it did.
std::string leftOut(const Mp3Frames& frames, std::size_t missing, double decodedUpTo) {
  std::vector<std::string> parts;
  if (const std::size_t stray = frames.strayBytes())
    parts.push_back(counted(stray, "byte") + (stray == 1 ? " that is" : " that are") + " neither frames nor tags");
  if (frames.cutShort()) {
    parts.emplace_back("its last frame, which is cut short");
    missing -= std::min<std::size_t>(missing, 1);  // the Info header declares the frame that is cut short
  }
  if (missing > 0) parts.push_back(counted(missing, "frame") + " that its Info header declares but it does not hold");
  if (decodedUpTo >= 0)
    parts.push_back("what follows its first " + duration(decodedUpTo) + ", which cannot be decoded");
  std::string words;
  for (const std::string& part : parts) words += (words.empty() ? "" : "; ") + part;
  return words;
}

}  // namespace

double DecodedMp3::seconds() const {
  double seconds = 0;
  for (const Part& part : parts) seconds += static_cast<double>(part.frames()) / static_cast<double>(part.rate);
  return seconds;
}

DecodedMp3 decodeMp3(std::string_view bytes, double longest) {
  Mp3Frames frames(bytes);
  DecodedMp3 sound;
  double played = 0;  // seconds
  std::size_t missing = 0;
  bool undecodable = false;
  for (int streams = 0; const std::optional<FrameKind> kind = frames.nextStream(); ++streams) {
    if (streams == mostStreams) throw std::runtime_error("it is joined from more than 64 files");
    const int channels = kind->mono ? 1 : 2;
    if (sound.parts.empty() || sound.parts.back().rate != kind->rate || sound.parts.back().channels != channels)
      sound.parts.push_back({.rate = kind->rate, .channels = channels, .samples = {}});
    DecodedMp3::Part& part = sound.parts.back();
    const std::size_t before = part.frames();
    const auto frameSize = static_cast<std::size_t>(channels) * bytesPerSample;
    const auto most = static_cast<std::size_t>(std::max(longest - played, 0.0) * static_cast<double>(kind->rate));
    const Stream stream = decodeStream(frames, *kind, most * frameSize, part.samples);
    if (stream.tooLong) throw std::runtime_error("it lasts longer than " + duration(longest));
    played += static_cast<double>(part.frames() - before) / static_cast<double>(kind->rate);
    missing += static_cast<std::size_t>(std::max<off_t>(stream.declaredFrames - stream.readFrames, 0));
    if (part.samples.empty()) sound.parts.pop_back();  // all of it was the encoder's delay and padding
    if (stream.undecodable) {
      undecodable = true;
      break;
    }
  }
  if (sound.parts.empty()) refuse(frames, undecodable);
  sound.leftOut = leftOut(frames, missing, undecodable ? std::round(played * 10) / 10 : -1);
  return sound;
}

}  // namespace book
