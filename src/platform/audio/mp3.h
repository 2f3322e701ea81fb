#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace book {

// An MP3 file decoded whole, in the parts that differ in rate or channels, one after another.
struct DecodedMp3 {
  struct Part {
    long rate = 0;
    int channels = 0;
    std::string samples;  // 16-bit, interleaved

    std::size_t frames() const { return samples.size() / (2 * static_cast<std::size_t>(channels)); }
  };

  std::vector<Part> parts;
  std::string leftOut;  // what could not be played, in words; empty when only tags and zero bytes were

  double seconds() const;
};

// Decodes every whole frame, with the decoder's messages off, passing over tags and zero bytes wherever they stand.
// Files joined one after another play on, each trimmed by its own Info header. Bytes that are neither frames nor
// tags, a last frame cut short, frames that an Info header declares but the file does not hold and frames that the
// decoder cannot take are left out, and said in `leftOut`; decoding goes on after them. Throws with the reason when the
// bytes are plainly a file of another kind, when they hold no whole frame or none that can be decoded, when no sound
// is left once the encoder's delay and padding are trimmed, when they are joined from more than 64 files or would play
// for longer than `longest` seconds. What it takes follows the bytes, never a count that they claim.
DecodedMp3 decodeMp3(std::string_view bytes, double longest);

}  // namespace book
