#include "platform/mp3.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>

#include "platform/asset_folder.h"

namespace book {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double longest = 30;  // seconds

// 1.5 s at 44.1 kHz, 440 Hz on the left and 660 Hz on the right, with an Info header ("tone.mp3") or without.
constexpr std::size_t toneSamples = 66'150;

std::string testSound(const std::string& file) { return AssetFolder(BOOK_TEST_SOUNDS).read(file); }

// Where one channel's samples change from negative to positive or back.
int signChanges(std::string_view samples, int channel) {
  int changes = 0;
  std::int16_t last = 0;
  for (std::size_t at = 2 * static_cast<std::size_t>(channel); at + 2 <= samples.size(); at += 4) {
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
  const struct {
    const char* kind;
    std::string trailer;
  } cases[] = {
      {"an APEv2 tag with only a footer", apeTag(false)},
      {"an APEv2 tag with only a footer, and an ID3v1 tag", apeTag(false) + id3v1Tag},
      {"a Lyrics3v2 tag and an ID3v1 tag", lyrics3Tag() + id3v1Tag},
      {"all three, the APEv2 tag with a header", apeTag(true) + lyrics3Tag() + id3v1Tag},
      {"zero bytes", std::string(3000, '\0')},
  };
  for (const auto& [kind, trailer] : cases) {
    SCOPED_TRACE(kind);
    std::string played;
    EXPECT_NO_THROW(played = decodeMp3(bare + trailer, longest).wav);
    EXPECT_TRUE(played == untagged);
  }
}

TEST(Mp3, AFileCutShortOrLosingItsSyncMidwayIsRefused) {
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
  };
  for (const auto& [kind, bytes, reason] : cases) {
    SCOPED_TRACE(kind);
    EXPECT_THAT([&] { decodeMp3(bytes, longest); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace book
