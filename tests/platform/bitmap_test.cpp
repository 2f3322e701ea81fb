/*
 * Builds small PNG and JPEG files of one repeated colour in memory, then measures and decodes them
 * to check size, colour, transparency and the reasons for refusal. The builders write through
 * libpng and libjpeg, so the damaged cases start from well-formed files and change only a few
 * bytes of them. One colour throughout makes a single pixel in the middle enough to judge a
 * picture by. The size limits are tried on bare or patched headers, which spares the tests from
 * making huge pictures.
 */
#include "platform/pictures/bitmap.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "support/picture_files.h"

namespace book {
namespace {

constexpr int width = 9;  // odd, so that each pass of an interlaced picture has its own share
constexpr int height = 7;

struct Rgba {
  int red, green, blue, alpha;
};

// One pixel of the given bytes, repeated; with a palette, the pixel is an index into it.
struct PngKind {
  int colourType;
  int bitDepth;
  std::vector<png_byte> pixel;
  std::vector<png_color> palette = {};
  std::vector<png_byte> transparent = {};  // a tRNS chunk, as it stands in the file
  bool interlaced = false;
};

std::string png(const PngKind& kind) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // The output has to be directed into the string before anything is written.
  writeInto(bytes, png);
  png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colourType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!kind.palette.empty()) png_set_PLTE(png, info, kind.palette.data(), static_cast<int>(kind.palette.size()));
  if (kind.colourType == PNG_COLOR_TYPE_GRAY && !kind.transparent.empty()) {
    // For grey, the chunk holds one 16-bit value, high byte first: {0, 127} makes the grey 127
    // transparent. For a palette it holds an alpha for each entry, so {255, 80} gives entry 1 an
    // alpha of 80.
    const png_color_16 grey{.gray = static_cast<png_uint_16>(kind.transparent[0] << 8U | kind.transparent[1])};
    png_set_tRNS(png, info, nullptr, 0, &grey);
  } else if (!kind.transparent.empty()) {
    png_set_tRNS(png, info, kind.transparent.data(), static_cast<int>(kind.transparent.size()), nullptr);
  }
  png_write_info(png, info);
  std::vector<png_byte> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), kind.pixel.begin(), kind.pixel.end());
  // An interlaced picture takes seven passes, any other one. Each pass is handed every row, and
  // libpng picks out the pixels that belong to it.
  for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// As much of a one-bit PNG as measuring reads: up to the start of its pixels.
std::string pngHeader(png_uint_32 columns, png_uint_32 rows) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  writeInto(bytes, png);
  png_set_IHDR(png, info, columns, rows, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_destroy_write_struct(&png, &info);
  // The length and the type of the first pixel chunk, which tell a reader that the header is over.
  // The count of 8 is needed because the text begins with zero bytes.
  return bytes + std::string("\0\0\0\0IDAT", 8);
}

// Of one pixel, repeated, in the layout given but for its size and its components.
std::string jpeg(JpegLayout layout, const std::vector<JSAMPLE>& pixel) {
  layout.width = width;
  layout.height = height;
  layout.components = static_cast<int>(pixel.size());
  std::vector<JSAMPLE> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), pixel.begin(), pixel.end());
  return jpegFile(layout, [&row](int) { return row.data(); });
}

// Progressive in the library's own way, or by a script of scans.
std::string jpeg(J_COLOR_SPACE space, const std::vector<JSAMPLE>& pixel, bool progressive = false,
                 const std::vector<jpeg_scan_info>& scans = {}) {
  return jpeg({.space = space, .progressive = progressive, .scans = scans}, pixel);
}

// Each coefficient of a grey picture on its own, and refined bit by bit.
std::vector<jpeg_scan_info> scansOfOneCoefficient(int count) {
  // The first scan brings the average of each block, which has to come before the other
  // coefficients.
  std::vector<jpeg_scan_info> scans{{.comps_in_scan = 1, .component_index = {0}}};
  for (int k = 1; std::ssize(scans) < count; ++k) {
    for (int bit = 10; bit >= 0 && std::ssize(scans) < count; --bit) {
      // A coefficient takes 11 scans: its top bits down to bit 10, then one more bit at a time,
      // each scan naming the bit sent before it. A count of 32 is 1 + 11 + 11 + 9, so it stops at
      // bit 2 of coefficient 3.
      scans.push_back({1, {0}, k, k, bit == 10 ? 0 : bit + 1, bit});
    }
  }
  return scans;
}

// The size in a baseline JPEG's frame header.
std::string resized(std::string jpeg, int columns, int rows) {
  // After the marker come two bytes of length and one of precision, then the height and the width,
  // high byte first: 4096 is stored as 0x10, 0x00. The file must be baseline, as a progressive one
  // has another marker.
  const std::size_t frame = jpeg.find("\xFF\xC0");
  for (const auto& [at, value] : {std::pair{frame + 5, rows}, {frame + 7, columns}}) {
    jpeg[at] = static_cast<char>(value >> 8);
    jpeg[at + 1] = static_cast<char>(value & 0xFF);
  }
  return jpeg;
}

Rgba middleOf(const Bitmap& bitmap) {
  SDL_Surface& surface = *bitmap.pixels;
  const int bytes = surface.format->BytesPerPixel;
  // Column 4 of row 3. Rows are stepped over by the pitch, because they may be padded beyond their
  // pixels. The bytes are read as red, green, blue and, if there are four, alpha.
  const Uint8* pixel = static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{height / 2} * surface.pitch +
                       std::ptrdiff_t{width / 2} * bytes;
  return {pixel[0], pixel[1], pixel[2], bytes == 4 ? pixel[3] : SDL_ALPHA_OPAQUE};
}

// Only the colours get a tolerance, since JPEG loses a little of them. Alpha must match exactly.
MATCHER_P2(IsAbout, colour, tolerance, "") {
  return std::abs(arg.red - colour.red) <= tolerance && std::abs(arg.green - colour.green) <= tolerance &&
         std::abs(arg.blue - colour.blue) <= tolerance && arg.alpha == colour.alpha;
}

// GoogleTest finds this by its name and prints colours with it when a match fails.
void PrintTo(Rgba colour, std::ostream* out) {
  *out << colour.red << ',' << colour.green << ',' << colour.blue << ',' << colour.alpha;
}

// Before the scan, or after the pixels, where they may be the only sign that the pixels are damaged.
std::string withStrayBytesBeforeTheScan(std::string bytes) { return bytes.insert(bytes.find("\xFF\xDA"), "\x12\x34"); }
// The last two bytes are the marker that ends the file, so the stray bytes stand between the
// pixels and that marker.
std::string withStrayBytesBeforeItsEnd(std::string bytes) { return bytes.insert(bytes.size() - 2, 16, '\x12'); }

TEST(Bitmap, EveryKindOfPictureComesOutInItsTrueColours) {
  const std::vector<png_color> palette{{0, 0, 0}, {200, 40, 90}};
  const struct {
    const char* kind;
    std::string bytes;
    Rgba colour;
    int tolerance;
    bool doubtful = false;
  } cases[] = {
      {"RGB PNG", png({PNG_COLOR_TYPE_RGB, 8, {200, 40, 90}}), {200, 40, 90, 255}, 0},
      {"RGBA PNG", png({PNG_COLOR_TYPE_RGB_ALPHA, 8, {200, 40, 90, 100}}), {200, 40, 90, 100}, 0},
      {"grey PNG with a transparent grey", png({PNG_COLOR_TYPE_GRAY, 8, {127}, {}, {0, 0}}), {127, 127, 127, 255}, 0},
      {"grey PNG whose grey is the transparent one",
       png({PNG_COLOR_TYPE_GRAY, 8, {127}, {}, {0, 127}}),
       {127, 127, 127, 0},
       0},
      {"grey and alpha PNG", png({PNG_COLOR_TYPE_GRAY_ALPHA, 8, {127, 60}}), {127, 127, 127, 60}, 0},
      {"palette PNG", png({PNG_COLOR_TYPE_PALETTE, 8, {1}, palette}), {200, 40, 90, 255}, 0},
      {"palette PNG with transparency",
       png({PNG_COLOR_TYPE_PALETTE, 8, {1}, palette, {255, 80}}),
       {200, 40, 90, 80},
       0},
      {"16-bit interlaced PNG",
       png({PNG_COLOR_TYPE_RGB_ALPHA, 16, {200, 200, 40, 40, 90, 90, 255, 255}, {}, {}, true}),
       {200, 40, 90, 255},
       0},
      {"interlaced grey PNG", png({PNG_COLOR_TYPE_GRAY, 8, {127}, {}, {}, true}), {127, 127, 127, 255}, 0},
      {"JPEG", jpeg(JCS_RGB, {200, 40, 90}), {200, 40, 90, 255}, 3},
      {"progressive JPEG", jpeg(JCS_RGB, {200, 40, 90}, true), {200, 40, 90, 255}, 3},
      {"grey JPEG", jpeg(JCS_GRAYSCALE, {127}), {127, 127, 127, 255}, 1},
      {"JPEG with stray bytes before the scan",
       withStrayBytesBeforeTheScan(jpeg(JCS_RGB, {200, 40, 90})),
       {200, 40, 90, 255},
       3},
      {"JPEG with stray bytes after its pixels",
       withStrayBytesBeforeItsEnd(jpeg(JCS_RGB, {200, 40, 90})),
       {200, 40, 90, 255},
       3,
       true},
  };
  for (const auto& [kind, bytes, colour, tolerance, doubtful] : cases) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(measurePicture(bytes), (Size{width, height}));
    const Bitmap bitmap = decodePicture(bytes);
    EXPECT_THAT(middleOf(bitmap), IsAbout(colour, tolerance));
    // Whether a picture is solid depends on its pixels and not on its format: an RGBA picture with
    // full alpha counts as solid, and so does a grey one whose transparent grey does not occur in
    // it.
    EXPECT_EQ(bitmap.solid, colour.alpha == 255);
    EXPECT_EQ(bitmap.doubtful, doubtful);
  }
}

TEST(Bitmap, ADamagedOrUnpaintablePictureIsRefusedWithAReason) {
  const std::string whole = png({PNG_COLOR_TYPE_RGB, 8, {200, 40, 90}});
  std::string longChunk = whole;
  // The signature takes 8 bytes and the header chunk 25, so the next length fills bytes 33 to 36.
  // This one adds 0x100000, over a million bytes, to it.
  longChunk[34] = '\x10';  // the length of the chunk after the header
  std::string flipped = whole;
  // The height fills bytes 20 to 23. The header's checksum is left as it was and no longer fits.
  flipped[20] = static_cast<char>(flipped[20] ^ 1);  // in the height
  const std::string rgb = jpeg(JCS_RGB, {200, 40, 90});
  const std::vector<JSAMPLE> red{0, 255, 255, 0};  // in CMYK
  // Each reason is a part of the message that must be there. A file that is no PNG is tried as a
  // JPEG, so "GIF89a" fails with a message about JPEG.
  const struct {
    const char* kind;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"a PNG with a chunk longer than the file", longChunk, "cut short"},
      {"a PNG with a flipped bit", flipped, "CRC"},
      {"a PNG cut short", whole.substr(0, whole.size() - 20), "cut short"},
      {"a JPEG cut short", rgb.substr(0, rgb.size() / 2), "JPEG"},
      {"a CMYK JPEG", jpeg(JCS_CMYK, red), "CMYK, which is for print"},
      {"a CMYK JPEG stored as YCCK", jpeg({.space = JCS_CMYK, .stored = JCS_YCCK}, red), "CMYK, which is for print"},
      {"an arithmetic-coded JPEG", jpeg({.space = JCS_RGB, .arithmetic = true}, {200, 40, 90}), "arithmetic-coded"},
      {"an arithmetic-coded progressive JPEG",
       jpeg({.space = JCS_RGB, .progressive = true, .arithmetic = true}, {200, 40, 90}), "arithmetic-coded"},
      {"neither", "GIF89a", "JPEG"},
  };
  for (const auto& [kind, bytes, reason] : cases) {
    SCOPED_TRACE(kind);
    EXPECT_THAT([&] { decodePicture(bytes); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
  }
}

TEST(Bitmap, APictureUpToItsLimitsIsTakenAndOnePastThemIsRefused) {
  const std::string grey = jpeg(JCS_GRAYSCALE, {127});
  // Both sizes have exactly 4,194,304 pixels, so a further column or row is over the limit: 2049 x
  // 2048 makes 4,196,352.
  for (const auto& [columns, rows] : {std::pair{2048, 2048}, {4096, 1024}}) {
    SCOPED_TRACE(testing::Message() << columns << " x " << rows);
    EXPECT_EQ(measurePicture(pngHeader(columns, rows)), (Size{double(columns), double(rows)}));
    EXPECT_EQ(measurePicture(resized(grey, columns, rows)), (Size{double(columns), double(rows)}));
    for (const std::string& tooLarge : {pngHeader(columns + 1, rows), resized(grey, columns, rows + 1)}) {
      EXPECT_THAT([&] { measurePicture(tooLarge); },
                  testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("too large")));
    }
  }
  // The limit on scans needs a real decode, as the scans come after the header. 32 pass, though
  // they leave most coefficients unsent, and 33 are refused.
  const Bitmap bitmap = decodePicture(jpeg(JCS_GRAYSCALE, {127}, false, scansOfOneCoefficient(32)));
  EXPECT_THAT(middleOf(bitmap), IsAbout(Rgba{127, 127, 127, 255}, 1));
  EXPECT_THAT([] { decodePicture(jpeg(JCS_GRAYSCALE, {127}, false, scansOfOneCoefficient(33))); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq("too many scans")));
}

}  // namespace
}  // namespace book
