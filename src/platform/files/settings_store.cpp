#include "platform/files/settings_store.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/sdl.h"

namespace book {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int>;

// A device or a pipe must be neither waited on nor replaced.
bool existsAsPlainFile(const fs::path& file) {
  if (!fs::exists(file)) return false;
  if (!fs::is_regular_file(file)) throw std::runtime_error("not a plain file");
  return true;
}

bool holdsAnInt(const nlohmann::json& value) {
  return value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max();
}

// The book keeps one value. A file of millions would hold the start for seconds, and take hundreds of megabytes.
constexpr std::size_t largestFile = 64 << 10;

Values load(const fs::path& file) {
  if (!existsAsPlainFile(file)) return {};
  std::string text(largestFile + 1, '\0');  // one byte more tells that there are more; the file may grow meanwhile
  std::ifstream in(file, std::ios::binary);
  text.resize(static_cast<std::size_t>(in.read(text.data(), std::ssize(text)).gcount()));
  if (text.size() > largestFile) throw std::runtime_error("it is too large");
  const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object() || !std::all_of(document.begin(), document.end(), holdsAnInt)) {
    throw std::runtime_error("it is damaged");
  }
  return document.get<Values>();
}

// The file is swapped in one step, so a crash at any moment leaves the old values or the new ones.
void save(const fs::path& file, const Values& values) {
  if (!existsAsPlainFile(file) && file.has_parent_path()) fs::create_directories(file.parent_path());
  const fs::path temporary = file.string() + ".new";
  fs::remove(temporary);

  const std::string text = nlohmann::json(values).dump() + '\n';
  const Handle<std::FILE, std::fclose> out{std::fopen(temporary.c_str(), "wx")};
  if (!out || std::fputs(text.c_str(), out.get()) < 0 || std::fflush(out.get()) != 0 || fsync(fileno(out.get())) != 0) {
    throw std::system_error(errno, std::generic_category());
  }
  fs::rename(temporary, file);
}

}  // namespace

SettingsStore::SettingsStore(std::optional<fs::path> file, Log& log) : file_(std::move(file)), log_(log) {
  try {
    if (file_) values_ = load(*file_);
  } catch (const std::exception& error) {
    report("cannot read", error);
  }
}

int SettingsStore::read(const std::string& key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : 0;
}

void SettingsStore::write(const std::string& key, int value) {
  values_[key] = value;
  try {
    if (file_) save(*file_, values_);
  } catch (const std::exception& error) {
    report("cannot write", error);
  }
}

void SettingsStore::report(const std::string& problem, const std::exception& cause) {
  if (!std::exchange(reported_, true))
    log_.warn(problem + " the settings file " + file_->string() + ": " + cause.what());
}

std::optional<fs::path> userSettingsFile(Log& log) {
  const Handle<char, SDL_free> folder{SDL_GetPrefPath("", "picturebook")};
  if (folder) return fs::path(folder.get()) / "settings.json";
  log.warn(SdlError("no folder for the settings file").what());
  return std::nullopt;
}

}  // namespace book
