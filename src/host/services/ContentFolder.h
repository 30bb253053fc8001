// The folder that holds layouts, tables, texts and sample answers. Every content file is reached through it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ContentFolder {
 public:
  explicit ContentFolder(std::string root);

  const std::string& root() const { return root_; }

  // The path of `name` ("tables/role.txt"), which need not exist. Nothing if the name leads out of the folder.
  std::optional<std::string> resolve(std::string_view name) const;

  // Whether `name` is a file in the folder.
  bool exists(std::string_view name) const;

  // The file's bytes, or nothing if it can't be read.
  std::optional<std::string> read(std::string_view name) const;

  // The names, as `read` takes them and sorted, of the files at any depth under `folder` that end in `extension`.
  std::vector<std::string> list(std::string_view folder, std::string_view extension) const;

 private:
  std::string root_;
};
