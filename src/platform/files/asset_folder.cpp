/*
 * Settles on one asset folder at construction and reads files by their path within it. Reading
 * whole and opening as a stream both pass the same check of type and size before the file is
 * opened, and both hand system errors to `failedToRead`.
 */
#include "platform/files/asset_folder.h"

#include <cerrno>
#include <fstream>

#include "platform/sdl.h"

namespace book {
namespace {

namespace fs = std::filesystem;

bool isFolder(const fs::path& path) {
  // With an error code, a path that cannot be examined counts as no folder instead of throwing.
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

fs::path ownAssets() {
  const Handle<char, SDL_free> executableFolder{required(SDL_GetBasePath(), "cannot find the program's folder")};
  const fs::path beside = fs::path(executableFolder.get()) / "assets";
  const fs::path installed = fs::path(executableFolder.get()) / BOOK_INSTALLED_ASSETS;
  // The folder beside the program wins when both exist. It is also returned when neither does, so
  // the constructor's message names it.
  return !isFolder(beside) && isFolder(installed) ? installed : beside;
}

}  // namespace

AssetFolder::AssetFolder(const std::optional<fs::path>& named) : root_(named ? *named : ownAssets()) {
  if (!isFolder(root_)) throw std::runtime_error("no asset folder at " + root_.string());
}

std::uintmax_t AssetFolder::checkedSize(const std::string& file) const {
  constexpr std::uintmax_t largestFile = 16 << 20;  // 16 MiB: over three times the largest default file, the font
  std::error_code error;
  const fs::file_status status = fs::status(root_ / file, error);
  if (error) failedToRead(error.value(), "");
  // Asked before opening it, which could wait for ever on a pipe or a device.
  if (!fs::is_regular_file(status)) throw std::runtime_error("the file is not an ordinary file");
  const auto size = fs::file_size(root_ / file, error);
  if (error) failedToRead(error.value(), "");
  if (size == 0) throw std::runtime_error("the file is empty");
  if (size > largestFile) {
    throw std::runtime_error("the file is too large: " + std::to_string(size) + " bytes, where " +
                             std::to_string(largestFile) + " (16 MiB) are the most");
  }
  return size;
}

std::ifstream AssetFolder::open(const std::string& file) const {
  checkedSize(file);
  return opened(file);
}

std::string AssetFolder::read(const std::string& file) const {
  std::string bytes(checkedSize(file), '\0');
  std::ifstream stream = opened(file);
  errno = 0;
  // A file that shrank since it was measured sets eof and fail but not bad, so 0 is passed instead
  // of errno. Of one that grew, only the measured bytes are read.
  if (!stream.read(bytes.data(), std::ssize(bytes))) failedToRead(stream.bad() ? errno : 0, "the file cannot be read");
  return bytes;
}

std::ifstream AssetFolder::opened(const std::string& file) const {
  // The stream tells only that it failed, so the cause comes from errno, cleared first lest an
  // older error be reported.
  errno = 0;
  std::ifstream stream(root_ / file, std::ios::binary);
  if (!stream) failedToRead(errno, "the file cannot be read");
  return stream;
}

}  // namespace book
