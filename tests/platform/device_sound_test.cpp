#include "platform/audio/device_sound.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/audio/mp3.h"
#include "platform/files/asset_folder.h"
#include "platform/sdl.h"

namespace book {
namespace {

// The part converted whole, in one call of SDL's converter.
std::vector<std::int16_t> convertedWhole(const DecodedMp3::Part& part) {
  SDL_AudioCVT converter;
  SDL_BuildAudioCVT(&converter, AUDIO_S16SYS, static_cast<Uint8>(part.channels), static_cast<int>(part.rate),
                    AUDIO_S16SYS, deviceChannels, deviceRate);
  std::vector<Uint8> bytes(part.samples.size() * static_cast<std::size_t>(converter.len_mult));
  std::memcpy(bytes.data(), part.samples.data(), part.samples.size());
  converter.buf = bytes.data();
  converter.len = static_cast<int>(part.samples.size());
  EXPECT_EQ(SDL_ConvertAudio(&converter), 0);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(converter.len_cvt) / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

// Resampled a piece at a time, a sound keeps every sample that it has when it is converted whole: a piece that
// started afresh would lose most of an output sample at each of its boundaries, which ticks.
TEST(DeviceSound, ASoundConvertedInPiecesIsTheSoundConvertedWhole) {
  const AssetFolder sounds(BOOK_TEST_SOUNDS);
  for (const char* file : {"high_48k.mp3", "high_32k.mp3"}) {
    SCOPED_TRACE(file);
    const std::string mp3 = sounds.read(file);
    const DecodedMp3 decoded = decodeMp3(mp3, 30);
    ASSERT_EQ(decoded.parts.size(), 1U);
    const DecodedMp3::Part& part = decoded.parts[0];
    const std::vector<std::int16_t> whole = convertedWhole(part);

    const std::string wav = deviceSound(mp3, 30).wav;
    std::vector<std::int16_t> pieces((wav.size() - wavHeaderSize) / 2);
    std::memcpy(pieces.data(), wav.data() + wavHeaderSize, pieces.size() * 2);
    // As long as the part, to the nearest sample; the whole conversion may leave out the last.
    EXPECT_EQ(pieces.size() / deviceChannels, (part.frames() * deviceRate + static_cast<std::size_t>(part.rate) / 2) /
                                                  static_cast<std::size_t>(part.rate));
    ASSERT_GE(pieces.size(), whole.size());
    // The two compute each sample in the same way, from times summed in another order: they may differ by the
    // rounding of a sample's last bit.
    int largest = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) largest = std::max(largest, std::abs(pieces[at] - whole[at]));
    EXPECT_LE(largest, 1);
  }
}

}  // namespace
}  // namespace book
