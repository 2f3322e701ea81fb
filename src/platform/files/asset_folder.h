#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace book {

class AssetFolder {
 public:
  // Without a name, the program's own: beside the executable, or where it was installed.
  // Throws when there is no such folder.
  explicit AssetFolder(const std::optional<std::filesystem::path>& named = std::nullopt);

  const std::filesystem::path& root() const { return root_; }

  // Throws when the file is missing, unreadable, empty, too large, or a folder, a pipe or a device, and throws a
  // MachineFailure where the system could not open or read it for now.
  std::string read(const std::string& file) const;
  // The same, for those who read it in pieces. Safe on any thread.
  std::ifstream open(const std::string& file) const;

 private:
  std::uintmax_t checkedSize(const std::string& file) const;  // throws as `read` does
  std::ifstream opened(const std::string& file) const;

  std::filesystem::path root_;
};

}  // namespace book
