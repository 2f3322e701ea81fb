// Pictures made in memory, with the same libraries that other people's tools use.
#pragma once

#include <png.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// These need <cstdio> first.
#include <jpeglib.h>

namespace book {

struct JpegLayout {
  int width;
  int height;
  J_COLOR_SPACE space;
  int components;
  int quality = 100;
  bool progressive = false;                // in the library's own way
  std::vector<jpeg_scan_info> scans = {};  // or by a script of scans
  bool fullColour = false;                 // colour at every pixel, not at every other one
  bool arithmetic = false;                 // coded so, not with Huffman tables
  J_COLOR_SPACE stored = JCS_UNKNOWN;      // in the file, where it is not the library's choice
};

// Row y of the picture's samples comes from `row(y)`.
std::string jpegFile(const JpegLayout& layout, const std::function<const JSAMPLE*(int y)>& row);

// libpng then writes at the end of `bytes`.
void writeInto(std::string& bytes, png_structp png);

}  // namespace book
