// On libjpeg itself, which names every warning. TurboJPEG reports one at most, so a harmless one could hide the rest.
#include "platform/pictures/jpeg_reader.h"

#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <istream>
#include <vector>

// These need <cstdio> first.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/load_failures.h"

namespace book {
namespace {

// A progressive picture has ten scans as a rule, and each walks the whole picture again: a file of a few
// kilobytes can hold hundreds of them.
constexpr int mostScans = 32;

class Decoder {
 public:
  explicit Decoder(std::istream& file) : file_(file) {
    jpeg_.err = jpeg_std_error(&errors_);
    jpeg_.client_data = this;
    errors_.error_exit = fail;
    errors_.emit_message = judge;
    progress_.progress_monitor = countScans;
  }
  ~Decoder() { jpeg_destroy_decompress(&jpeg_); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Reads the header and goes on with `rest`. A failure jumps out of that, so it must own nothing.
  template <class Rest>
  void read(Rest rest) {
    if (setjmp(onFailure_) != 0) {
      if (machineFailed_) throw MachineFailure(reason_);
      throw std::runtime_error(reason_);
    }
    jpeg_create_decompress(&jpeg_);
    jpeg_.progress = &progress_;
    source_.init_source = [](j_decompress_ptr) {};
    source_.fill_input_buffer = fill;
    source_.skip_input_data = skip;
    source_.resync_to_restart = jpeg_resync_to_restart;
    source_.term_source = [](j_decompress_ptr) {};
    jpeg_.src = &source_;
    jpeg_read_header(&jpeg_, TRUE);
    refuseWhatTheBookCannotShow();
    rest(jpeg_);
  }

 private:
  static void fail(j_common_ptr jpeg) {
    std::array<char, JMSG_LENGTH_MAX> reason{};
    jpeg->err->format_message(jpeg, reason.data());
    // The library's memory ran out: its pool is as large as the picture for a progressive one.
    static_cast<Decoder*>(jpeg->client_data)->machineFailed_ = jpeg->err->msg_code == JERR_OUT_OF_MEMORY;
    stop(jpeg, reason.data());
  }

  void refuseWhatTheBookCannotShow() const {
    if (jpeg_.jpeg_color_space == JCS_CMYK || jpeg_.jpeg_color_space == JCS_YCCK) {
      throw std::runtime_error("its colours are CMYK, which is for print; save it in RGB");
    }
    // It takes three times as long to decode as the usual coding, and pictures are seldom saved so.
    if (jpeg_.arith_code != FALSE)
      throw std::runtime_error("it is arithmetic-coded; save it with the usual Huffman coding");
  }

  // Called between rows.
  static void countScans(j_common_ptr jpeg) {
    if (static_cast<Decoder*>(jpeg->client_data)->jpeg_.input_scan_number > mostScans) stop(jpeg, "too many scans");
  }

  [[noreturn]] static void stop(j_common_ptr jpeg, const char* reason) {
    Decoder& self = *static_cast<Decoder*>(jpeg->client_data);
    self.reason_ = reason;
    std::longjmp(self.onFailure_, 1);
  }

  // In pieces, so that a file padded with comments or a thumbnail is never held whole.
  static boolean fill(j_decompress_ptr jpeg) {
    Decoder& self = *static_cast<Decoder*>(jpeg->client_data);
    errno = 0;
    self.file_.read(reinterpret_cast<char*>(self.buffer_.data()), std::ssize(self.buffer_));
    auto length = static_cast<std::size_t>(self.file_.gcount());
    if (length == 0 && self.file_.bad()) {
      self.machineFailed_ = machineFailed(errno);
      stop(reinterpret_cast<j_common_ptr>(jpeg), "the file cannot be read");
    }
    if (length == 0) {
      // As the library's own sources do: the warning fails the picture, and the marker ends it.
      WARNMS(jpeg, JWRN_JPEG_EOF);
      self.buffer_[0] = 0xFF;
      self.buffer_[1] = JPEG_EOI;
      length = 2;
    }
    self.source_.next_input_byte = self.buffer_.data();
    self.source_.bytes_in_buffer = length;
    return TRUE;
  }

  static void skip(j_decompress_ptr jpeg, long count) {
    Decoder& self = *static_cast<Decoder*>(jpeg->client_data);
    if (count <= 0) return;
    const auto skipped = static_cast<std::size_t>(count);
    if (skipped <= self.source_.bytes_in_buffer) {
      self.source_.next_input_byte += skipped;
      self.source_.bytes_in_buffer -= skipped;
      return;
    }
    self.file_.seekg(static_cast<std::streamoff>(skipped - self.source_.bytes_in_buffer), std::ios::cur);
    self.source_.bytes_in_buffer = 0;
  }

  // After any warning but these, the library would go on with pixels that it makes up.
  static void judge(j_common_ptr jpeg, int level) {
    const int code = jpeg->err->msg_code;
    if (code == JWRN_EXTRANEOUS_DATA) {
      ++jpeg->err->num_warnings;
    } else if (level < 0 && code != JWRN_JFIF_MAJOR && code != JWRN_NOT_SEQUENTIAL) {
      fail(jpeg);
    }
  }

  std::istream& file_;
  std::vector<JOCTET> buffer_ = std::vector<JOCTET>(std::size_t{64} << 10);
  jpeg_source_mgr source_{};
  jpeg_decompress_struct jpeg_{};
  jpeg_error_mgr errors_{};
  jpeg_progress_mgr progress_{};
  std::jmp_buf onFailure_{};
  std::string reason_;
  bool machineFailed_ = false;  // not the file
};

}  // namespace

Size measureJpeg(std::istream& file) {
  Size size;
  Decoder(file).read([&size](const jpeg_decompress_struct& jpeg) {
    size = {static_cast<double>(jpeg.image_width), static_cast<double>(jpeg.image_height)};
  });
  return size;
}

bool decodeJpeg(std::istream& file, SDL_Surface& surface) {
  bool leftOver = false;
  Decoder(file).read([&](jpeg_decompress_struct& jpeg) {
    const long inHeader = jpeg.err->num_warnings;
    jpeg.out_color_space = JCS_RGB;
    jpeg_start_decompress(&jpeg);
    for (int y = 0; y < surface.h; ++y) {
      JSAMPROW row = rowOf(surface, y);
      jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    leftOver = jpeg.err->num_warnings > inHeader;
  });
  return leftOver;
}

}  // namespace book
