#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace book {

// What a frame's header says of its stream: frames of one kind decode one after another, at one rate and in the
// same channels.
struct FrameKind {
  int version = 0;  // 1 and 2 for MPEG-1 and MPEG-2, 3 for MPEG-2.5
  int layer = 0;
  long rate = 0;  // Hz
  bool mono = false;
  bool freeFormat = false;  // its headers declare no bit rate
  bool operator==(const FrameKind&) const = default;
};

// The bytes of an MP3 file that hold its frames and tags: all of them, or the data of a WAVE file that holds MP3.
// Throws, naming the kind, where the bytes are plainly a file of another kind, such as a WAV file of samples.
std::string_view mp3Within(std::string_view bytes);

// Walks the frames of an MP3 file stream by stream, passing over the tags that taggers put before, between or after
// them, zero bytes, and bytes that are neither, which it counts. A stream is what one encoder wrote: it begins with
// a frame that holds an Info header, or where the kind of the frames changes, and goes on over whatever lies between
// its frames. A stream begins only where frames follow one another as their headers say. The walk costs time in
// proportion to the bytes, whatever they hold.
class Mp3Frames {
 public:
  explicit Mp3Frames(std::string_view bytes) : bytes_(bytes) {}

  // Passes on to the first frame of the next stream, and tells its kind; nothing when no frame follows.
  std::optional<FrameKind> nextStream();
  // The stream's next frames, whole and one after another in the file: `most` bytes or fewer, unless one frame is
  // longer. Empty where the stream ends.
  std::string_view nextFrames(std::size_t most);

  // The frames of the stream walked so far, without its Info header's, and those that its Info header declares, if
  // it has one.
  std::size_t streamFrames() const { return frames_; }
  std::optional<std::uint32_t> declaredFrames() const { return declared_; }
  // The declared frames, but no more than the bytes left could hold: a count that a file claims costs no more than
  // its bytes.
  std::size_t declaredFramesThatFit() const { return declaredThatFit_; }

  bool anyFrame() const { return anyFrame_; }
  std::size_t strayBytes() const { return stray_; }  // neither frames, tags nor zero bytes
  bool cutShort() const { return cutShort_; }        // the last frame lost its end

 private:
  struct Frame {
    FrameKind kind;
    std::size_t size = 0;  // bytes, with its header
    std::size_t padding = 0;
    bool info = false;                                     // it holds the encoder's Info header instead of sound
    std::optional<std::uint32_t> declared = std::nullopt;  // the frames that its Info header declares
  };

  // Where a text next stands at or after where it was last looked for. The walk only goes forward, so each stretch
  // of the bytes is searched once, however many tags seem to begin in it.
  struct Marker {
    std::string_view text;
    std::size_t found = 0;
    bool searched = false;

    std::size_t from(std::string_view bytes, std::size_t at);
  };

  std::size_t cutAt(std::size_t size) const;
  std::optional<Frame> frameAt(std::size_t at);
  std::size_t freeFormatSize(std::size_t at, const FrameKind& kind);
  bool confirmed(std::size_t at, const Frame& frame) const;
  bool endsFrames(std::size_t at) const;
  std::optional<Frame> skipToFrame();
  std::size_t tagAt(std::size_t at);
  std::size_t lyricsAt(std::size_t at);
  std::size_t headerlessApeTagAt(std::size_t at);

  std::string_view bytes_;
  std::size_t at_ = 0;                             // where the walk stands
  std::optional<FrameKind> kind_;                  // of the stream that is read, while it is
  std::size_t streamStart_ = 0;                    // where its first frame starts
  std::size_t freeFormatBase_ = 0;                 // the size of its frames without their padding, in free format
  std::size_t frames_ = 0;                         // walked in it, without its Info header's
  std::optional<std::uint32_t> declared_;          // by its Info header
  std::size_t declaredThatFit_ = 0;                // as many as the bytes could hold
  bool following_ = false;                         // the walk stands where a frame of the stream ends
  std::optional<Frame> next_;                      // the first frame of the next stream, where the walk stands
  std::size_t strayEnd_ = std::string_view::npos;  // where the last stray byte ends
  std::size_t freeFormatSearched_ = 0;             // bytes, which the walk's length bounds
  bool anyFrame_ = false;
  std::size_t stray_ = 0;
  bool cutShort_ = false;
  Marker apeFooter_{"APETAGEX"};
  Marker lyrics3v2End_{"LYRICS200"};
  Marker lyrics3v1End_{"LYRICSEND"};
};

}  // namespace book
