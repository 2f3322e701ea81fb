#include "platform/audio/device_sound.h"

#include <algorithm>
#include <cstdint>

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

// Appends the part in the device's format, to its last sample: the resampler holds its last samples back even when
// flushed, so a tenth of a second of silence goes in after the part, and only the part's own length is kept. It goes
// in a piece at a time, so that the converter holds little more than a piece.
void appendConverted(const DecodedMp3::Part& part, std::string& out) {
  const Handle<SDL_AudioStream, SDL_FreeAudioStream> converter{
      allocated(SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(part.channels), static_cast<int>(part.rate),
                                   AUDIO_S16SYS, deviceChannels, deviceRate),
                "cannot convert")};
  const std::size_t end = out.size() + convertedFrames(part) * deviceFrameSize;
  const auto take = [&] {
    const std::size_t at = out.size();
    out.resize(std::min(end, at + static_cast<std::size_t>(SDL_AudioStreamAvailable(converter.get()))));
    const int got = SDL_AudioStreamGet(converter.get(), out.data() + at, static_cast<int>(out.size() - at));
    out.resize(at + static_cast<std::size_t>(std::max(got, 0)));
  };
  const auto put = [&](const char* samples, std::size_t size) {
    if (SDL_AudioStreamPut(converter.get(), samples, static_cast<int>(size)) != 0)
      throw SdlOutOfMemory("cannot convert");
    take();
  };
  constexpr std::size_t piece = 64 << 10;  // bytes, a whole number of frames
  for (std::size_t at = 0; at < part.samples.size(); at += piece)
    put(part.samples.data() + at, std::min(piece, part.samples.size() - at));
  const std::string silence(static_cast<std::size_t>(part.rate / 10 * part.channels) * bytesPerSample, '\0');
  put(silence.data(), silence.size());
  if (SDL_AudioStreamFlush(converter.get()) != 0) throw SdlOutOfMemory("cannot convert");
  take();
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
