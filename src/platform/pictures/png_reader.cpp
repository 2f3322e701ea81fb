// On libpng's full interface: the simplified one takes a 16-bit picture for linear light, and brightens it.
#include "platform/pictures/png_reader.h"

#include <png.h>

#include <cerrno>
#include <cstdlib>

#include "platform/load_failures.h"

namespace book {
namespace {

class Decoder {
 public:
  explicit Decoder(std::istream& file) : file_(file) {}
  ~Decoder() { png_destroy_read_struct(&png_, &info_, nullptr); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // Reads the header and goes on with `rest`. A failure jumps out of that, so it must own nothing.
  template <class Rest>
  void read(Rest rest) {
    if (info_ == nullptr) throw std::bad_alloc();
    if (setjmp(png_jmpbuf(png_)) != 0) {
      if (machineFailed_) throw MachineFailure(reason_);
      throw std::runtime_error(reason_);
    }
    png_set_read_fn(png_, this, feed);
    png_set_crc_action(png_, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);  // an optional chunk may hold the transparency
    // Every optional chunk but the transparency is skipped unread: a text or colour profile chunk may inflate to
    // megabytes, and a file can hold hundreds of them.
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png_, info_);
    rest(png_, info_);
  }

 private:
  static void feed(png_structp png, png_bytep into, std::size_t length) {
    Decoder& self = *static_cast<Decoder*>(png_get_io_ptr(png));
    errno = 0;
    if (self.file_.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(length))) return;
    if (!self.file_.bad()) png_error(png, "the file is cut short");
    self.machineFailed_ = machineFailed(errno);
    png_error(png, "the file cannot be read");
  }

  static void fail(png_structp png, const char* reason) {
    static_cast<Decoder*>(png_get_error_ptr(png))->reason_ = reason;
    png_longjmp(png, 1);
  }

  static void ignoreWarning(png_structp, const char*) {}

  // The library's allocations, and its inflater's: one that fails is the machine's failure, whatever the library
  // then says.
  static png_voidp allocate(png_structp png, png_alloc_size_t bytes) {
    void* memory = std::malloc(bytes);
    if (memory == nullptr) static_cast<Decoder*>(png_get_mem_ptr(png))->machineFailed_ = true;
    return memory;
  }
  static void release(png_structp, png_voidp memory) { std::free(memory); }

  std::istream& file_;
  std::string reason_;
  bool machineFailed_ = false;  // not the file
  png_structp png_ =
      png_create_read_struct_2(PNG_LIBPNG_VER_STRING, this, fail, ignoreWarning, this, allocate, release);
  png_infop info_ = png_create_info_struct(png_);
};

}  // namespace

Size measurePng(std::istream& file) {
  Size size;
  Decoder(file).read([&size](png_structp png, png_infop info) {
    size = {static_cast<double>(png_get_image_width(png, info)), static_cast<double>(png_get_image_height(png, info))};
  });
  return size;
}

void decodePng(std::istream& file, SDL_Surface& surface) {
  Decoder(file).read([&surface](png_structp png, png_infop) {
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, SDL_ALPHA_OPAQUE, PNG_FILLER_AFTER);
    for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
      for (int y = 0; y < surface.h; ++y) png_read_row(png, rowOf(surface, y), nullptr);
    }
  });
}

}  // namespace book
