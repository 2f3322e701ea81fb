#include "platform/audio/device_sound.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "platform/audio/mp3.h"
#include "platform/sdl.h"

namespace book {
namespace {

constexpr std::uint32_t bytesPerSample = 2;
constexpr std::size_t deviceFrameSize = std::size_t{deviceChannels} * bytesPerSample;

std::string littleEndian(std::uint32_t value, int size) {
  std::string bytes;
  for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> 8 * byte & 0xFF);
  return bytes;
}

std::string wavHeader(std::uint32_t samplesSize) {
  const std::uint32_t frameSize = deviceChannels * bytesPerSample;
  return "RIFF" + littleEndian(samplesSize + wavHeaderSize - 8, 4) + "WAVEfmt " + littleEndian(16, 4) +
         littleEndian(1, 2) + littleEndian(deviceChannels, 2) + littleEndian(deviceRate, 4) +
         littleEndian(deviceRate * frameSize, 4) + littleEndian(frameSize, 2) + littleEndian(8 * bytesPerSample, 2) +
         "data" + littleEndian(samplesSize, 4);
}

// As many as the part lasts, at the device's rate.
std::size_t convertedFrames(const DecodedMp3::Part& part) {
  const auto rate = static_cast<std::size_t>(part.rate);
  return (part.frames() * deviceRate + rate / 2) / rate;
}

// Appends the part in the device's format, to its last sample. SDL's converter keeps nothing from one call to the
// next, so the part goes in windows of a piece and a margin on either side, wider than the resampler reaches, each
// starting where an input and an output sample fall at the same time, with silence before and after the part as
// when it is converted whole. Of each window only the piece is kept: together they are the part converted whole,
// and the converter holds little more than a window.
void appendConverted(const DecodedMp3::Part& part, std::string& out) {
  SDL_AudioCVT converter;
  const int needed = SDL_BuildAudioCVT(&converter, AUDIO_S16SYS, static_cast<Uint8>(part.channels),
                                       static_cast<int>(part.rate), AUDIO_S16SYS, deviceChannels, deviceRate);
  if (needed < 0) throw SdlOutOfMemory("cannot convert");  // the rates and channels are a decoder's, so room ran out
  if (needed == 0) {
    out += part.samples;
    return;
  }
  const auto rate = static_cast<std::size_t>(part.rate);
  const std::size_t together = std::gcd(rate, std::size_t{deviceRate});
  const std::size_t inputStep = rate / together;  // frames after which an input and an output frame coincide
  const std::size_t outputStep = deviceRate / together;
  const auto steps = [inputStep](std::size_t frames) { return (frames + inputStep - 1) / inputStep * inputStep; };
  constexpr std::size_t reach = 256;            // frames, more than the resampler's filter spans
  constexpr std::size_t pieceBytes = 64 << 10;  // of the part's samples
  const auto frameSize = static_cast<std::size_t>(part.channels) * bytesPerSample;
  const std::size_t margin = steps(reach);
  const std::size_t piece = steps(pieceBytes / frameSize);
  const std::size_t windowBytes = (piece + 2 * margin) * frameSize;
  const std::size_t roomBytes = windowBytes * static_cast<std::size_t>(converter.len_mult);  // as the converter needs
  // Room that SDL takes, like the converter's own: where there is none, SDL says that memory ran out.
  const Handle<Uint8, SDL_free> window{static_cast<Uint8*>(SDL_malloc(roomBytes))};
  if (!window) {
    SDL_OutOfMemory();
    throw SdlOutOfMemory("cannot convert");
  }
  const std::size_t kept = margin * outputStep / inputStep * deviceFrameSize;  // where the piece starts in a window
  const std::size_t keptEnd = (margin + piece) * outputStep / inputStep * deviceFrameSize;
  const std::size_t end = out.size() + convertedFrames(part) * deviceFrameSize;
  for (std::size_t from = 0; out.size() < end; from += piece) {
    std::fill_n(window.get(), windowBytes, 0);
    const std::size_t first = from > margin ? from - margin : 0;  // of the part's frames in the window
    const std::size_t last = std::min(part.frames(), from + piece + margin);
    if (last > first) {
      std::copy_n(part.samples.data() + first * frameSize, (last - first) * frameSize,
                  window.get() + (first + margin - from) * frameSize);
    }
    converter.buf = window.get();
    converter.len = static_cast<int>(windowBytes);
    if (SDL_ConvertAudio(&converter) != 0) throw SdlOutOfMemory("cannot convert");
    if (static_cast<std::size_t>(converter.len_cvt) < keptEnd)
      throw std::logic_error("cannot convert: the converter gave fewer samples than it takes");
    out.append(reinterpret_cast<const char*>(window.get()) + kept, std::min(keptEnd - kept, end - out.size()));
  }
}

}  // namespace

DeviceSound deviceSound(std::string_view mp3, double longest) {
  DecodedMp3 decoded = decodeMp3(mp3, longest);
  std::size_t frames = 0;
  for (const DecodedMp3::Part& part : decoded.parts) frames += convertedFrames(part);
  DeviceSound sound{.leftOut = std::move(decoded.leftOut)};
  sound.wav.reserve(wavHeaderSize + frames * deviceFrameSize);  // in one piece, which is all that it keeps
  sound.wav.resize(wavHeaderSize);
  for (DecodedMp3::Part& part : decoded.parts) {
    appendConverted(part, sound.wav);
    std::string().swap(part.samples);
  }
  sound.wav.replace(0, wavHeaderSize, wavHeader(static_cast<std::uint32_t>(sound.wav.size() - wavHeaderSize)));
  return sound;
}

}  // namespace book
