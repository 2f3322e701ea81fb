// On libjpeg itself, which names every warning. TurboJPEG reports one at most, so a harmless one could hide the rest.
#include "platform/jpeg_reader.h"

#include <array>
#include <csetjmp>
#include <cstdio>

// These need <cstdio> first.
#include <jerror.h>
#include <jpeglib.h>

namespace book {
namespace {

// A progressive picture has ten scans as a rule, and each walks the whole picture again: a file of a few
// kilobytes can hold hundreds of them.
constexpr int mostScans = 32;

class Decoder {
 public:
  explicit Decoder(const std::string& bytes) : bytes_(bytes) {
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
    if (setjmp(onFailure_) != 0) throw std::runtime_error(reason_);
    jpeg_create_decompress(&jpeg_);
    jpeg_.progress = &progress_;
    jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
    jpeg_read_header(&jpeg_, TRUE);
    refuseWhatTheBookCannotShow();
    rest(jpeg_);
  }

 private:
  static void fail(j_common_ptr jpeg) {
    std::array<char, JMSG_LENGTH_MAX> reason{};
    jpeg->err->format_message(jpeg, reason.data());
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

  // After any warning but these, the library would go on with pixels that it makes up.
  static void judge(j_common_ptr jpeg, int level) {
    const int code = jpeg->err->msg_code;
    if (code == JWRN_EXTRANEOUS_DATA) {
      ++jpeg->err->num_warnings;
    } else if (level < 0 && code != JWRN_JFIF_MAJOR && code != JWRN_NOT_SEQUENTIAL) {
      fail(jpeg);
    }
  }

  std::string_view bytes_;
  jpeg_decompress_struct jpeg_{};
  jpeg_error_mgr errors_{};
  jpeg_progress_mgr progress_{};
  std::jmp_buf onFailure_{};
  std::string reason_;
};

}  // namespace

Size measureJpeg(const std::string& bytes) {
  Size size;
  Decoder(bytes).read([&size](const jpeg_decompress_struct& jpeg) {
    size = {static_cast<double>(jpeg.image_width), static_cast<double>(jpeg.image_height)};
  });
  return size;
}

bool decodeJpeg(const std::string& bytes, SDL_Surface& surface) {
  bool leftOver = false;
  Decoder(bytes).read([&](jpeg_decompress_struct& jpeg) {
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
