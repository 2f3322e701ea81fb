#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace book {

// The sound device's format, in which every sound is kept: 16-bit samples in stereo at 44.1 kHz.
constexpr int deviceRate = 44100;
constexpr int deviceChannels = 2;

// An MP3 file decoded whole and converted to the device's format, kept as a WAV file: a form that the mixer's music
// reads without guessing and resamples no more, and whose samples an effect plays as they are.
struct DeviceSound {
  std::string wav;      // a header, then the samples
  std::string leftOut;  // as the decoder says it
};

constexpr std::size_t wavHeaderSize = 44;  // bytes, where the samples start

// The most bytes that a sound of so many seconds takes in the device's format, as a WAV file.
constexpr std::size_t deviceSoundSize(double seconds) {
  return wavHeaderSize + static_cast<std::size_t>(seconds * deviceRate) * deviceChannels * 2;
}

// Throws what the decoder throws, or when the machine cannot convert. It calls nothing of the mixer's library, and
// may run on any thread.
DeviceSound deviceSound(std::string_view mp3, double longest);

}  // namespace book
