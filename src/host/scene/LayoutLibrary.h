// Gives the layouts by name. The folder is read on first need, and each layout is checked once, on its first use.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class LayoutFiles;
class Scene;
struct LayoutSpec;

class LayoutLibrary {
 public:
  LayoutLibrary(const Scene& scene, std::filesystem::path folder);
  ~LayoutLibrary();

  bool has(std::string_view name);
  std::vector<std::string> names();
  // Throws for a missing or broken layout.
  std::shared_ptr<const LayoutSpec> spec(std::string_view name);

 private:
  const LayoutFiles& files();
  std::shared_ptr<const LayoutSpec> load(std::string_view name, std::set<std::string_view> embedding);

  const Scene& scene_;
  std::filesystem::path folder_;
  std::unique_ptr<LayoutFiles> files_;
  std::map<std::string, std::shared_ptr<const LayoutSpec>, std::less<>> specs_;
};
