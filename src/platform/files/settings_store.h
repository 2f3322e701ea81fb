#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/log.h"
#include "engine/services.h"

namespace book {

// Keeps the settings in memory and, given a file, on disk as well. Trouble with the file is logged once;
// the values in memory hold for this run whatever happens to it.
class SettingsStore final : public Settings {
 public:
  SettingsStore(std::optional<std::filesystem::path> file, Log& log);

  int read(const std::string& key) const override;
  void write(const std::string& key, int value) override;

 private:
  void report(const std::string& problem, const std::exception& cause);

  std::optional<std::filesystem::path> file_;
  Log& log_;
  std::map<std::string, int> values_;
  bool reported_ = false;
};

// In the user's data folder. Nothing, and a log line, when there is no such folder.
std::optional<std::filesystem::path> userSettingsFile(Log& log);

}  // namespace book
