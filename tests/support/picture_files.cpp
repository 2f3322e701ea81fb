/*
 * Makes JPEG files in memory from rows of samples, and sends libpng's output to a string. The
 * order of the JPEG settings matters, as later calls overwrite what earlier ones chose.
 */
#include "support/picture_files.h"

#include <cstdlib>

namespace book {

std::string jpegFile(const JpegLayout& layout, const std::function<const JSAMPLE*(int y)>& row) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  // The standard handler ends the program on an error, so a layout that libjpeg refuses stops the
  // whole test run.
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* out = nullptr;
  unsigned long length = 0;  // NOLINT(google-runtime-int): the library's own type
  jpeg_mem_dest(&jpeg, &out, &length);
  jpeg.image_width = static_cast<JDIMENSION>(layout.width);
  jpeg.image_height = static_cast<JDIMENSION>(layout.height);
  jpeg.input_components = layout.components;
  jpeg.in_color_space = layout.space;
  jpeg_set_defaults(&jpeg);
  if (layout.stored != JCS_UNKNOWN) jpeg_set_colorspace(&jpeg, layout.stored);
  jpeg.arith_code = static_cast<boolean>(layout.arithmetic);
  jpeg_set_quality(&jpeg, layout.quality, TRUE);
  if (layout.progressive) jpeg_simple_progression(&jpeg);
  // A script given here takes the place of the one that `progressive` sets up.
  if (!layout.scans.empty()) {
    jpeg.scan_info = layout.scans.data();
    jpeg.num_scans = static_cast<int>(layout.scans.size());
  }
  // Comes after the colour space is set, since setting that resets the sampling factors.
  if (layout.fullColour) {
    for (int component = 0; component < jpeg.num_components; ++component) {
      jpeg.comp_info[component].h_samp_factor = jpeg.comp_info[component].v_samp_factor = 1;
    }
  }
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < jpeg.image_height) {
    auto* samples = const_cast<JSAMPLE*>(row(static_cast<int>(jpeg.next_scanline)));
    jpeg_write_scanlines(&jpeg, &samples, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // `out` and `length` are final only once compression has finished.
  std::string bytes(reinterpret_cast<const char*>(out), length);
  std::free(out);  // NOLINT(cppcoreguidelines-no-malloc): the library's own allocation
  return bytes;
}

// libpng keeps the address of `bytes`, so the string must outlive the writing.
void writeInto(std::string& bytes, png_structp png) {
  png_set_write_fn(
      png, &bytes,
      [](png_structp to, png_bytep data, std::size_t length) {
        static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), length);
      },
      nullptr);
}

}  // namespace book
