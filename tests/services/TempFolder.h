// A folder of small files that lasts for one test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// Makes a folder by letting mkdtemp write a unique name over the X's in path_, and removes it with
// all its contents at the end.
class TempFolder {
 public:
  TempFolder() {
    if (!::mkdtemp(path_.data())) throw std::runtime_error("can't make " + path_);
  }
  // Two copies would both remove the same folder.
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path_); }

  const std::string& path() const { return path_; }

  void write(const std::string& name, std::string_view text) const {
    const auto file = std::filesystem::path(path_) / name;
    // A name may include folders that don't exist yet.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "rpg-test-XXXXXX";
};
