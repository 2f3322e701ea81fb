#include "platform/audio/mp3.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>

#include "platform/files/asset_folder.h"

namespace book {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double longest = 30;  // seconds

// 1.5 s at 44.1 kHz, 440 Hz on the left and 660 Hz on the right, with an Info header ("tone.mp3") or without.
constexpr std::size_t toneSamples = 66'150;

std::string testSound(const std::string& file) { return AssetFolder(BOOK_TEST_SOUNDS).read(file); }

// Where one channel's samples change from negative to positive or back.
int signChanges(std::string_view samples, int channel, int channels = 2) {
  int changes = 0;
  std::int16_t last = 0;
  const auto step = 2 * static_cast<std::size_t>(channels);
  for (std::size_t at = 2 * static_cast<std::size_t>(channel); at + 2 <= samples.size(); at += step) {
    std::int16_t sample = 0;
    std::memcpy(&sample, samples.data() + at, 2);
    if ((sample < 0) != (last < 0)) ++changes;
    last = sample;
  }
  return changes;
}

std::string littleEndian(std::size_t value) {
  std::string bytes;
  for (int byte = 0; byte < 4; ++byte) bytes += static_cast<char>(value >> 8U * byte & 0xFFU);
  return bytes;
}

// With one item; its size counts the footer, not the header.
std::string apeTag(bool withHeader) {
  const std::string item = littleEndian(6) + littleEndian(0) + "Artist" + '\0' + "Nobody";
  const auto part = [&item](std::uint32_t flags) {
    return "APETAGEX" + littleEndian(2000) + littleEndian(item.size() + 32) + littleEndian(1) + littleEndian(flags) +
           std::string(8, '\0');
  };
  constexpr std::uint32_t hasHeader = 1U << 31U;
  constexpr std::uint32_t isHeader = 1U << 29U;
  return withHeader ? part(hasHeader | isHeader) + item + part(hasHeader) : item + part(0);
}

// Its six digits give the size of what comes before them.
std::string lyrics3Tag() {
  const std::string body = "LYRICSBEGINLYR00005Hello";
  const std::string size = std::to_string(body.size());
  return body + std::string(6 - size.size(), '0') + size + "LYRICS200";
}

const std::string id3v1Tag = "TAG" + std::string(125, '\0');

// The bytes with `text` written over the last frame, `back` bytes before its end: what a tag would look like there.
std::string endingIn(std::string bytes, std::size_t back, const std::string& text) {
  return bytes.replace(bytes.size() - back, text.size(), text);
}

// The encoder's Info header made to declare `frames` frames.
std::string declaring(std::string bytes, std::uint32_t frames) {
  const std::size_t count = bytes.find("Info") + 8;  // after the flags, which say that a count follows
  for (std::size_t byte = 0; byte < 4; ++byte) bytes[count + byte] = static_cast<char>(frames >> 8 * (3 - byte) & 0xFF);
  return bytes;
}

TEST(Mp3, ASoundLastsAsLongAsItsSourceAndKeepsBothChannels) {
  const DecodedMp3 sound = decodeMp3(testSound("tone.mp3"), longest);
  EXPECT_EQ(sound.rate, 44'100);
  ASSERT_EQ(sound.channels, 2);
  EXPECT_NEAR(static_cast<double>(sound.samples().size() / 4), toneSamples, 44.1);  // a millisecond
  EXPECT_NEAR(signChanges(sound.samples(), 0), 2 * 440 * 1.5, 5);
  EXPECT_NEAR(signChanges(sound.samples(), 1), 2 * 660 * 1.5, 5);
}

TEST(Mp3, TheTagsThatTaggersAppendOrZeroBytesEndTheStream) {
  const std::string bare = testSound("tone_bare.mp3");  // without an Info header, the decoder cannot count its frames
  const std::string untagged = decodeMp3(bare, longest).wav;
  // Where the last frame itself only looks as if a tag began, its sound differs from the untagged one's at the end.
  constexpr std::size_t lastFrames = 2 * 1152 * 4;  // bytes of samples: the frame and the one that overlaps it
  const struct {
    const char* kind;
    std::string bytes;
    std::size_t sameUpTo;
  } cases[] = {
      {"an APEv2 tag with only a footer", bare + apeTag(false), untagged.size()},
      {"an APEv2 tag with only a footer, and an ID3v1 tag", bare + apeTag(false) + id3v1Tag, untagged.size()},
      {"a Lyrics3v2 tag and an ID3v1 tag", bare + lyrics3Tag() + id3v1Tag, untagged.size()},
      {"all three, the APEv2 tag with a header", bare + apeTag(true) + lyrics3Tag() + id3v1Tag, untagged.size()},
      {"zero bytes", bare + std::string(3000, '\0'), untagged.size()},
      {"a last frame whose last 128 bytes begin with TAG", endingIn(bare, 128, "TAG"), untagged.size() - lastFrames},
      {"a last frame whose last 32 bytes are an APEv2 footer",
       endingIn(bare, 32, apeTag(false).substr(apeTag(false).size() - 32)), untagged.size() - lastFrames},
  };
  for (const auto& [kind, bytes, sameUpTo] : cases) {
    SCOPED_TRACE(kind);
    std::string played;
    EXPECT_NO_THROW(played = decodeMp3(bytes, longest).wav);
    EXPECT_EQ(played.size(), untagged.size());
    EXPECT_TRUE(played.substr(0, sameUpTo) == untagged.substr(0, sameUpTo));
  }
}

TEST(Mp3, AFileCutShortLosingItsSyncMidwayOrLeavingNoSampleIsRefused) {
  const std::string tone = testSound("tone.mp3");
  const std::string bare = testSound("tone_bare.mp3");
  const std::size_t middle = bare.size() / 2;
  const auto inTheMiddle = [&](const std::string& bytes) {
    return bare.substr(0, middle) + bytes + bare.substr(middle);
  };
  const struct {
    const char* kind;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"cut short", tone.substr(0, tone.size() * 2 / 3), "cut short"},
      {"noise in the middle", inTheMiddle(std::string(500, 'U')), "damaged"},
      {"zero bytes in the middle", inTheMiddle(std::string(3000, '\0')), "damaged"},
      {"a tag in the middle", inTheMiddle(apeTag(false) + id3v1Tag), "damaged"},
      // After the encoder's delay and padding, one frame leaves no sample.
      {"an Info header that declares one frame", declaring(tone, 1), "no sound"},
      {"a single frame", declaring(tone, 1).substr(0, 2 * (tone.size() - bare.size())), "no sound"},
  };
  for (const auto& [kind, bytes, reason] : cases) {
    SCOPED_TRACE(kind);
    EXPECT_THAT([&] { decodeMp3(bytes, longest); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  }
}

// Clips joined as `cat` joins files play one after the other, in the channels of the first; at another rate they
// are refused.
TEST(Mp3, JoinedFilesAndChangesOfChannelsPlayOnAsTheFirst) {
  const std::string tone = testSound("tone.mp3");
  const std::string bare = testSound("tone_bare.mp3");
  const std::string chime = testSound("chime.mp3");
  const std::string mono = testSound("chime_mono.mp3");
  const struct {
    const char* kind;
    std::string bytes;
    int channels;
    double toneSeconds, chimeSeconds;
    const char* refusal = nullptr;
  } cases[] = {
      {"two whole files", tone + chime, 2, 1.5, 1},
      {"a file, then one in mono", tone + mono, 2, 1.5, 1},
      {"a file in mono, then one in stereo", mono + chime, 1, 0, 2},
      {"a file without an Info header, then one in mono", bare + mono, 2, 1152.0 * 59 / 44'100, 1},
      {"three files", tone + mono + chime, 2, 1.5, 2},
      {"an Info header that declares 10 of its 59 frames", declaring(tone, 10), 2, 1.5, 0},
      {"a file, then one at half its rate", tone + testSound("chime_22k.mp3"), 0, 0, 0, "from 44100 to 22050 Hz"},
  };
  for (const auto& [kind, bytes, channels, toneSeconds, chimeSeconds, refusal] : cases) {
    SCOPED_TRACE(kind);
    if (refusal != nullptr) {
      EXPECT_THAT([&] { decodeMp3(bytes, longest); }, ThrowsMessage<std::runtime_error>(HasSubstr(refusal)));
      continue;
    }
    DecodedMp3 sound;
    ASSERT_NO_THROW(sound = decodeMp3(bytes, longest));
    EXPECT_EQ(sound.rate, 44'100);
    ASSERT_EQ(sound.channels, channels);
    const std::size_t frameSize = 2 * static_cast<std::size_t>(channels);
    ASSERT_NEAR(static_cast<double>(sound.samples().size() / frameSize), (toneSeconds + chimeSeconds) * 44'100, 44.1);
    // Half a second of each: the tone's on the left, after the encoder's delay, and the last of the chime.
    const std::size_t half = frameSize * 22'050;
    if (toneSeconds > 0) {
      EXPECT_NEAR(signChanges(sound.samples().substr(half, half), 0, channels), 440, 5);
    }
    if (chimeSeconds > 0) {
      EXPECT_NEAR(signChanges(sound.samples().substr(sound.samples().size() - half), 0, channels), 880, 5);
    }
  }
}

TEST(Mp3, AJoinedFileIsHeldToTheLimitsOfAWholeSound) {
  const std::string chime = testSound("chime.mp3");
  std::string many;
  for (int file = 0; file < 65; ++file) many += chime;
  EXPECT_THAT([&] { decodeMp3(chime + chime + chime, 2.5); }, ThrowsMessage<std::runtime_error>(HasSubstr("too long")));
  EXPECT_THAT([&] { decodeMp3(many, 100); }, ThrowsMessage<std::runtime_error>(HasSubstr("too many files")));
}

}  // namespace
}  // namespace book
