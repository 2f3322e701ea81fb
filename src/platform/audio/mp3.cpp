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
  std::size_t undecodable = 0;  // frames that the decoder could not take
  bool tooLong = false;
};

// Decodes the stream that the walk stands at, appending `most` bytes of samples at most. Its frames are fed a piece at
// a time: the decoder copies what it is fed. Where the decoder cannot take a frame, what it was fed from there is left
// out, and a new decoder goes on with the frames that follow.
Stream decodeStream(Mp3Frames& frames, const FrameKind& kind, std::size_t most, std::string& samples) {
  constexpr std::size_t piece = 64 << 10;
  DecoderHandle decoder = quietDecoder(kind);
  const std::size_t first = samples.size();
  std::size_t fedBefore = 0;  // frames of the stream, fed to the decoders before this one
  std::size_t decoded = 0;    // by this one
  Stream stream;
  for (;;) {
    off_t frame = 0;
    unsigned char* sound = nullptr;
    std::size_t size = 0;
    const int status = mpg123_decode_frame(decoder.get(), &frame, &sound, &size);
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
      const std::size_t frameSize = (kind.mono ? 1 : 2) * bytesPerSample;
      const auto frameSamples = static_cast<std::size_t>(mpg123_spf(decoder.get()));
      samples.reserve(first + std::min(most, frames.declaredFramesThatFit() * frameSamples * frameSize));
      continue;
    }
    if (status == MPG123_DONE) break;
    if (ranOutOfMemory(decoder.get(), status)) throw std::bad_alloc();
    if (status != MPG123_OK) {
      const std::size_t fed = frames.streamFrames() - fedBefore;
      stream.undecodable += fed - std::min(fed, decoded);
      fedBefore = frames.streamFrames();
      decoded = 0;
      decoder = quietDecoder(kind);
      continue;
    }
    decoded = static_cast<std::size_t>(frame) + 1;
    samples.append(reinterpret_cast<const char*>(sound), size);
    if (samples.size() - first > most) {
      stream.tooLong = true;
      break;
    }
  }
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
[[noreturn]] void refuse(const Mp3Frames& frames, std::size_t undecodable) {
  if (undecodable > 0) throw std::runtime_error("its frames cannot be decoded");
  if (frames.anyFrame()) throw std::runtime_error("no sound is left after the encoder's delay and padding");
  throw std::runtime_error(frames.cutShort() ? "its only frame is cut short" : "not an MP3 file");
}

// What could not be played, in words: stray bytes, a frame cut short, `missing` frames of those that Info headers
// declare, and the frames that the decoder could not take.
std::string leftOut(const Mp3Frames& frames, std::size_t missing, std::size_t undecodable) {
  std::vector<std::string> parts;
  if (const std::size_t stray = frames.strayBytes())
    parts.push_back(counted(stray, "byte") + (stray == 1 ? " that is" : " that are") + " neither frames nor tags");
  if (frames.cutShort()) {
    parts.emplace_back("its last frame, which is cut short");
    missing -= std::min<std::size_t>(missing, 1);  // the Info header declares the frame that is cut short
  }
  if (missing > 0) parts.push_back(counted(missing, "frame") + " that its Info header declares but it does not hold");
  if (undecodable > 0) parts.push_back(counted(undecodable, "frame") + " that cannot be decoded");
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
  Mp3Frames frames(mp3Within(bytes));
  DecodedMp3 sound;
  double played = 0;  // seconds
  std::size_t missing = 0;
  std::size_t undecodable = 0;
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
    // The frames that a stream lacks may follow a clip spliced into it, beyond those that the clip declares.
    const std::size_t held = frames.streamFrames();
    const std::size_t declared = frames.declaredFrames().value_or(held);
    if (declared > held) {
      missing += declared - held;
    } else {
      missing -= std::min(missing, held - declared);
    }
    undecodable += stream.undecodable;
    if (part.samples.empty()) sound.parts.pop_back();  // all of it was the encoder's delay and padding
  }
  if (sound.parts.empty()) refuse(frames, undecodable);
  sound.leftOut = leftOut(frames, missing, undecodable);
  return sound;
}

}  // namespace book
