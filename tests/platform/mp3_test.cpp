#include "platform/audio/mp3.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>

#include "platform/files/asset_folder.h"

namespace book {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

constexpr double longest = 30;        // seconds
constexpr double millisecond = 44.1;  // samples at 44.1 kHz

// 1.5 s at 44.1 kHz, 440 Hz on the left and 660 Hz on the right, with an Info header ("tone.mp3") or without: 59
// frames of 1152 samples, of which the decoder trims the encoder's delay and its own at the start, and the padding
// at the end of the frames that the Info header declares.
constexpr std::size_t toneSamples = 66'150;
constexpr std::size_t toneFrames = 59;
constexpr std::size_t frameSamples = 1152;
constexpr std::size_t toneDelay = 576 + 529;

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

// Version 2 ends with six digits that give the size of what comes before them; version 1 ends its lyrics with a word.
std::string lyrics3Tag() {
  const std::string body = "LYRICSBEGINLYR00005Hello";
  const std::string size = std::to_string(body.size());
  return body + std::string(6 - size.size(), '0') + size + "LYRICS200";
}
const std::string lyrics3v1Tag = "LYRICSBEGINHello, hello, helloLYRICSEND";

const std::string id3v1Tag = "TAG" + std::string(125, '\0');
// With a title and an artist, as a tagger writes it.
const std::string namedId3v1Tag =
    "TAG" + std::string("Song").append(26, '\0') + std::string("Singer").append(24, '\0') + std::string(65, '\0');

// An APEv2 header that no tag follows: the size that it gives is far longer than the file.
const std::string apeHeaderAlone =
    "APETAGEX" + std::string("\xD0\x07\0\0\xFF\xFF\xFF\x7F\x01\0\0\0\0\0\0\xA0", 16) + std::string(8, '\0');

// With one title frame, in version 3, or in version 4 with a footer, as taggers append it after the frames.
std::string id3v2Tag(bool appended) {
  const std::string title = std::string("TIT2") + '\0' + '\0' + '\0' + '\6' + '\0' + '\0' + '\0' + "Hello";
  const std::string size = std::string(3, '\0') + static_cast<char>(title.size());
  const std::string flags = appended ? std::string("\x04\x00\x10", 3) : std::string("\x03\x00\x00", 3);
  return "ID3" + flags + size + title + (appended ? "3DI" + flags + size : "");
}

// Where the frame of that number starts, in a file of frames at 128 kb/s and 44.1 kHz: 417 bytes, and a byte more
// where the header says so.
std::size_t frameStart(const std::string& bytes, int frame) {
  std::size_t at = 0;
  for (int passed = 0; passed < frame; ++passed) at += 417 + (static_cast<unsigned char>(bytes[at + 2]) >> 1U & 1U);
  return at;
}

std::string beforeFrame(const std::string& bytes, int frame, const std::string& inserted) {
  return std::string(bytes).insert(frameStart(bytes, frame), inserted);
}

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

// The encoder's delay and padding, in samples, made the longest that its Info header can declare: 4095 each.
std::string longestDelayAndPadding(std::string bytes) {
  const std::size_t at = bytes.find("LAME") + 21;
  bytes.replace(at, 3, "\xFF\xFF\xFF");
  return bytes;
}

// Headers in free format four bytes apart, which leave no room for a frame: no decoder can take them.
std::string undecodable(int count) {
  std::string headers;
  for (int header = 0; header < count; ++header) headers += std::string("\xFF\xFA\x00\x00", 4);
  return headers;
}

// Free-format frames of silence at 8 kHz in mono, `size` bytes each: a header, side information that declares no
// sound, and zero bytes.
std::string tinyFrames(int count, std::size_t size) {
  std::string frames;
  for (int frame = 0; frame < count; ++frame)
    frames += std::string("\xFF\xE3\x08\xC0", 4) + std::string(size - 4, '\0');
  return frames;
}

std::string box(const std::string& kind, const std::string& body) {
  std::string size;
  for (int byte = 3; byte >= 0; --byte) size += static_cast<char>((body.size() + 8) >> (8U * byte) & 0xFFU);
  return size + kind + body;
}

// What other kinds of file hold: the samples of a WAV file, here a voice, in an M4A file and in ADTS frames of AAC.
std::string m4aHolding(const std::string& samples) {
  return box("ftyp", std::string("M4A \0\0\0\0M4A isom", 16)) + box("mdat", samples);
}

std::string adtsHolding(const std::string& samples) {
  constexpr std::size_t length = 7 + 193;  // a frame's, with its header
  std::string frames;
  for (std::size_t at = 0; at + length - 7 <= samples.size(); at += length - 7) {
    frames += std::string("\xFF\xF1\x50\x80", 4) + static_cast<char>(length >> 3U) +
              static_cast<char>((length & 7U) << 5U | 0x1FU) + '\xFC' + samples.substr(at, length - 7);
  }
  return frames;
}

// The frames of an MP3 file in a WAVE file, as some recorders keep them.
std::string waveHolding(const std::string& mp3) {
  const std::string format = std::string("\x55\0\x02\0\x44\xAC\0\0\x80\x3E\0\0\x01\0\0\0", 16);
  return "RIFF" + littleEndian(4 + 8 + format.size() + 8 + mp3.size()) + "WAVEfmt " + littleEndian(format.size()) +
         format + "data" + littleEndian(mp3.size()) + mp3;
}

std::size_t length(const DecodedMp3& sound) {
  std::size_t frames = 0;
  for (const DecodedMp3::Part& part : sound.parts) frames += part.frames();
  return frames;
}

TEST(Mp3, ASoundLastsAsLongAsItsSourceAndKeepsBothChannels) {
  const DecodedMp3 sound = decodeMp3(testSound("tone.mp3"), longest);
  ASSERT_EQ(sound.parts.size(), 1U);
  const DecodedMp3::Part& part = sound.parts[0];
  EXPECT_EQ(part.rate, 44'100);
  ASSERT_EQ(part.channels, 2);
  EXPECT_NEAR(static_cast<double>(part.frames()), toneSamples, millisecond);
  EXPECT_NEAR(signChanges(part.samples, 0), 2 * 440 * 1.5, 5);
  EXPECT_NEAR(signChanges(part.samples, 1), 2 * 660 * 1.5, 5);
  EXPECT_THAT(sound.leftOut, IsEmpty());
}

TEST(Mp3, TagsAndZeroBytesArePassedOverWhereverTheyStandAndNeedNoWord) {
  const std::string bare = testSound("tone_bare.mp3");  // without an Info header, the decoder cannot count its frames
  const std::string untagged = decodeMp3(bare, longest).parts.at(0).samples;
  // Where the last frame itself only looks as if a tag began, its sound differs from the untagged one's at the end.
  constexpr std::size_t lastFrames = 2 * 1152 * 4;  // bytes of samples: the frame and the one that overlaps it
  const std::string zeros(3000, '\0');
  const struct {
    const char* kind;
    std::string bytes;
    std::size_t sameUpTo;
  } cases[] = {
      {"an APEv2 tag with only a footer", bare + apeTag(false), untagged.size()},
      {"an APEv2 tag with only a footer, and an ID3v1 tag", bare + apeTag(false) + id3v1Tag, untagged.size()},
      {"a Lyrics3v2 tag and an ID3v1 tag", bare + lyrics3Tag() + id3v1Tag, untagged.size()},
      {"a Lyrics3v1 tag and an ID3v1 tag", bare + lyrics3v1Tag + id3v1Tag, untagged.size()},
      {"all three, the APEv2 tag with a header", bare + apeTag(true) + lyrics3Tag() + id3v1Tag, untagged.size()},
      {"zero bytes", bare + zeros, untagged.size()},
      {"an ID3v1 tag, then zero bytes", bare + id3v1Tag + zeros, untagged.size()},
      {"an APEv2 tag with only a footer, then zero bytes", bare + apeTag(false) + zeros, untagged.size()},
      {"an APEv2 tag with a header, then zero bytes", bare + apeTag(true) + zeros, untagged.size()},
      {"an ID3v2.4 tag with its footer, appended", bare + id3v2Tag(true), untagged.size()},
      {"an ID3v2 tag before the frames", id3v2Tag(false) + bare, untagged.size()},
      {"a WAVE file that holds the frames", waveHolding(bare), untagged.size()},
      {"every kind in another order, with zero bytes among them",
       bare + zeros + id3v1Tag + "\0\0" + lyrics3v1Tag + apeTag(false) + zeros + id3v2Tag(true) + apeTag(true) +
           lyrics3Tag() + id3v1Tag + zeros,
       untagged.size()},
      {"zero bytes between two frames", beforeFrame(bare, 30, zeros), untagged.size()},
      {"an APEv2 and an ID3v1 tag between two frames", beforeFrame(bare, 30, apeTag(false) + id3v1Tag),
       untagged.size()},
      {"a last frame whose last 128 bytes begin with TAG", endingIn(bare, 128, "TAG"), untagged.size() - lastFrames},
      {"a last frame whose last 32 bytes are an APEv2 footer",
       endingIn(bare, 32, apeTag(false).substr(apeTag(false).size() - 32)), untagged.size() - lastFrames},
  };
  for (const auto& [kind, bytes, sameUpTo] : cases) {
    SCOPED_TRACE(kind);
    DecodedMp3 sound;
    ASSERT_NO_THROW(sound = decodeMp3(bytes, longest));
    ASSERT_EQ(sound.parts.size(), 1U);
    const std::string& played = sound.parts[0].samples;
    EXPECT_EQ(played.size(), untagged.size());
    EXPECT_TRUE(played.substr(0, sameUpTo) == untagged.substr(0, sameUpTo));
    EXPECT_THAT(sound.leftOut, IsEmpty());
  }
}

TEST(Mp3, EveryWholeFramePlaysAndWhatCannotIsNamed) {
  const std::string tone = testSound("tone.mp3");
  const std::string bare = testSound("tone_bare.mp3");
  const std::string chime = testSound("chime.mp3");
  constexpr std::size_t whole = toneFrames * frameSamples;  // without an Info header to trim them
  constexpr std::size_t chimeSamples = 44'100;
  const std::string stray(500, 'U');
  const struct {
    const char* kind;
    std::string bytes;
    std::size_t samples;
    testing::Matcher<const std::string&> leftOut;  // the whole line, unless it says otherwise
  } cases[] = {
      {"a line of text after the frames", tone + "junk\n", toneSamples, "5 bytes that are neither frames nor tags"},
      {"ten 0xFF bytes after the frames", tone + std::string(10, '\xFF'), toneSamples,
       "10 bytes that are neither frames nor tags"},
      {"500 stray bytes before the frames", stray + tone, toneSamples, "500 bytes that are neither frames nor tags"},
      {"500 stray bytes between two frames", beforeFrame(bare, 30, stray), whole,
       "500 bytes that are neither frames nor tags"},
      {"500 stray bytes in the middle of a frame",
       bare.substr(0, bare.size() / 2) + stray + bare.substr(bare.size() / 2), whole,
       HasSubstr("bytes that are neither frames nor tags")},
      {"a last frame cut short", tone.substr(0, tone.size() - 200), (toneFrames - 1) * frameSamples - toneDelay,
       "its last frame, which is cut short"},
      // Whole, the frame would take the tag's first bytes.
      {"a last frame cut short before an ID3v1 tag", tone.substr(0, tone.size() - 50) + namedId3v1Tag,
       (toneFrames - 1) * frameSamples - toneDelay, "its last frame, which is cut short"},
      // The Info frame is the first, and frames 55 to 59 are lost.
      {"a file cut short five frames before its end", tone.substr(0, frameStart(tone, 55) + 100),
       54 * frameSamples - toneDelay,
       "its last frame, which is cut short; 4 frames that its Info header declares but it does not hold"},
      // The padding is trimmed only where the declared frames end.
      {"an Info header that declares 20 frames more than follow", declaring(tone, toneFrames + 20), whole - toneDelay,
       "20 frames that its Info header declares but it does not hold"},
      // The tone's frames after the clip are those that its Info header declares beyond the first 29.
      {"a clip spliced into the middle", beforeFrame(tone, 30, chime), whole - toneDelay + chimeSamples, ""},
      {"headers of no frame after the frames", tone + undecodable(100), toneSamples,
       "10 frames that cannot be decoded"},
      {"headers of no frame between two files", tone + undecodable(100) + chime, toneSamples + chimeSamples,
       "10 frames that cannot be decoded"},
      // Its zero bytes are no stray bytes.
      {"an APEv2 header that is not taken, before a file with an Info header", apeHeaderAlone + tone, toneSamples,
       "16 bytes that are neither frames nor tags"},
      {"free-format frames of 20 bytes", tinyFrames(99, 20), 99 * 576, ""},
  };
  for (const auto& [kind, bytes, samples, leftOut] : cases) {
    SCOPED_TRACE(kind);
    DecodedMp3 sound;
    ASSERT_NO_THROW(sound = decodeMp3(bytes, longest));
    EXPECT_NEAR(static_cast<double>(length(sound)), static_cast<double>(samples), millisecond);
    EXPECT_THAT(sound.leftOut, leftOut);
  }
}

TEST(Mp3, AFileWithNoSoundToPlayIsRefusedSayingWhy) {
  const std::string tone = testSound("tone.mp3");
  const std::string bare = testSound("tone_bare.mp3");
  const std::string voice = testSound("wing.wav");
  const std::string voiceSamples = voice.substr(44);
  const struct {
    const char* kind;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"words", "this is no sound at all", "not an MP3 file"},
      {"no bytes", "", "not an MP3 file"},
      {"the first 300 bytes of a file", bare.substr(0, 300), "its only frame is cut short"},
      // After the encoder's delay and padding, one frame leaves no sample.
      {"a single frame", declaring(tone, 1).substr(0, 2 * (tone.size() - bare.size())),
       "no sound is left after the encoder's delay and padding"},
      {"a delay and a padding longer than the samples of three frames",
       longestDelayAndPadding(declaring(tone, 3)).substr(0, frameStart(tone, 4)), "no sound is left"},
      {"headers of no frame", undecodable(1000), "its frames cannot be decoded"},
      // Where the file is plainly of another kind, it says which; before, most of these played as loud noise.
      {"a WAV file", voice, "it is a WAV file, not an MP3 file"},
      {"an M4A file", m4aHolding(voiceSamples), "it is an MP4 or M4A file, not an MP3 file"},
      {"an AAC file in ADTS frames", adtsHolding(voiceSamples), "it is an AAC file, not an MP3 file"},
      {"an Ogg file", testSound("tone.ogg"), "it is an Ogg file, not an MP3 file"},
      {"a WAVE file that holds samples at 44.1 kHz", testSound("tone.wav"), "it is a WAV file, not an MP3 file"},
      // Frames of a stream follow one another as their headers say, which samples seldom do twice in a row.
      {"the samples of a WAV file alone", voiceSamples, "not an MP3 file"},
  };
  for (const auto& [kind, bytes, reason] : cases) {
    SCOPED_TRACE(kind);
    EXPECT_THAT([&] { decodeMp3(bytes, longest); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
  }
}

// Clips joined as `cat` joins files play one after the other, each in its own rate and channels.
TEST(Mp3, JoinedFilesPlayOnWhateverTheirRatesAndChannels) {
  const std::string tone = testSound("tone.mp3");
  const std::string bare = testSound("tone_bare.mp3");
  const std::string chime = testSound("chime.mp3");
  const std::string mono = testSound("chime_mono.mp3");
  struct Part {
    long rate;
    int channels;
    double seconds;
  };
  const Part toneInStereo{44'100, 2, 1.5};
  const Part chimeInMono{44'100, 1, 1};
  const Part chimeInStereo{44'100, 2, 1};
  const struct {
    const char* kind;
    std::string bytes;
    std::vector<Part> parts;
    bool startsWithTone = true;
    bool endsWithChime = true;
  } cases[] = {
      {"two whole files", tone + chime, {{44'100, 2, 2.5}}},
      {"a file, then one in mono", tone + mono, {toneInStereo, chimeInMono}},
      {"a file in mono, then one in stereo", mono + chime, {chimeInMono, chimeInStereo}, false},
      {"a file without an Info header, then one in mono",
       bare + mono,
       {{44'100, 2, 1152.0 * 59 / 44'100}, chimeInMono}},
      {"three files", tone + mono + chime, {toneInStereo, chimeInMono, chimeInStereo}},
      {"an Info header that declares 10 of its 59 frames", declaring(tone, 10), {toneInStereo}, true, false},
      // The decoder trims the delay within the first frame, which is all that the header declares, and no padding.
      {"an Info header that declares 1 of its 59 frames",
       declaring(tone, 1),
       {{44'100, 2, 58.0 * 1152 / 44'100}},
       true,
       false},
      {"a file, then one at half its rate", tone + testSound("chime_22k.mp3"), {toneInStereo, {22'050, 2, 1}}},
      {"a file, an ID3v2 tag, then another", tone + id3v2Tag(false) + chime, {{44'100, 2, 2.5}}},
  };
  for (const auto& [kind, bytes, parts, startsWithTone, endsWithChime] : cases) {
    SCOPED_TRACE(kind);
    DecodedMp3 sound;
    ASSERT_NO_THROW(sound = decodeMp3(bytes, longest));
    ASSERT_EQ(sound.parts.size(), parts.size());
    for (std::size_t index = 0; index < parts.size(); ++index) {
      const DecodedMp3::Part& part = sound.parts[index];
      EXPECT_EQ(part.rate, parts[index].rate);
      EXPECT_EQ(part.channels, parts[index].channels);
      EXPECT_NEAR(static_cast<double>(part.frames()) / static_cast<double>(part.rate), parts[index].seconds, 0.001);
    }
    EXPECT_THAT(sound.leftOut, IsEmpty());
    // Half a second of each: the tone's on the left, after the encoder's delay, and the last of the chime.
    const auto half = [](const DecodedMp3::Part& part) { return static_cast<std::size_t>(part.rate * part.channels); };
    const DecodedMp3::Part& first = sound.parts.front();
    const DecodedMp3::Part& last = sound.parts.back();
    if (startsWithTone) {
      EXPECT_NEAR(signChanges(first.samples.substr(half(first), half(first)), 0, first.channels), 440, 5);
    }
    if (endsWithChime) {
      EXPECT_NEAR(signChanges(last.samples.substr(last.samples.size() - half(last)), 0, last.channels), 880, 5);
    }
  }
}

// A file of 3.4 KB whose Info header claims nearly 2^32 frames: what decoding it takes follows its bytes.
TEST(Mp3, WhatAFileCostsFollowsItsBytesAndNotTheFramesThatItClaims) {
  const std::string claiming = declaring(testSound("free_format.mp3"), 0xFFFF'FFFF).substr(0, 3400);
  const DecodedMp3 sound = decodeMp3(claiming, longest);
  ASSERT_EQ(sound.parts.size(), 1U);
  // Its frames, of 1152 samples in mono, decode to less than five times their bytes.
  EXPECT_LT(sound.parts[0].samples.capacity(), 5 * claiming.size());
  EXPECT_THAT(sound.leftOut, HasSubstr("frames that its Info header declares but it does not hold"));
}

TEST(Mp3, AJoinedFileIsHeldToTheLimitsOfAWholeSound) {
  const std::string chime = testSound("chime.mp3");
  std::string many;
  for (int file = 0; file < 65; ++file) many += chime;
  EXPECT_THAT([&] { decodeMp3(chime + chime + chime, 2.5); },
              ThrowsMessage<std::runtime_error>(HasSubstr("it lasts longer than 2.5 s")));
  EXPECT_THAT([&] { decodeMp3(many, 100); },
              ThrowsMessage<std::runtime_error>(HasSubstr("it is joined from more than 64 files")));
}

}  // namespace
}  // namespace book
