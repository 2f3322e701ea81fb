#pragma once

#include <string>
#include <string_view>

namespace book {

// An MP3 file decoded whole, kept as a WAV file: a form that the mixer reads without guessing.
struct DecodedMp3 {
  long rate = 0;
  int channels = 0;
  std::string wav;  // a header, then 16-bit samples, interleaved

  std::string_view samples() const;
};

// Decodes with the decoder's messages off. The frames end at the tags that taggers append, or at zero bytes. Files
// joined one after another play on, each trimmed by its own Info header, in the channels of the first. Throws with
// the reason when the bytes are not MPEG audio, hold fewer frames than they declare or a damaged one (lose their sync
// before that end), change their rate midway, leave no sample once the encoder's delay and padding are trimmed, or
// would play for longer than `longest` seconds.
DecodedMp3 decodeMp3(std::string_view bytes, double longest);

}  // namespace book
