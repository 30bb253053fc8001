#include "host/scene/LayoutFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "host/Diagnostics.h"

LayoutFiles::LayoutFiles(const std::filesystem::path& folder, Diagnostics& diagnostics) : diagnostics_(diagnostics) {
  std::vector<std::filesystem::path> paths;
  std::error_code failure;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, failure)) {
    if (entry.path().extension() == ".xml") paths.push_back(entry.path());
  }
  if (failure) diagnostics.error(fmt::format("can't read the layouts in {}: {}", folder.string(), failure.message()));
  std::ranges::sort(paths);
  for (const auto& path : paths) load(path, path.lexically_relative(folder).generic_string());
}

void LayoutFiles::load(const std::filesystem::path& path, std::string name) {
  File& file = files_.emplace_back();
  file.name = std::move(name);
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  file.text = std::move(text).str();

  const auto result =
      file.document.load_buffer(file.text.data(), file.text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) return diagnostics_.error(fmt::format("{}: {}", file.locate(result.offset), result.description()));
  for (const pugi::xml_node top : file.document.children()) {
    if (std::string_view(top.name()) != "layouts") {
      define(top);
      continue;
    }
    for (const pugi::xml_node definition : top.children()) define(definition);
  }
}

void LayoutFiles::define(pugi::xml_node definition) {
  const auto refuse = [&](const std::string& why) { diagnostics_.error(locate(definition) + ": " + why); };
  Index* index = indexFor(definition.name());
  if (!index) return refuse("expected <layout>, <template>, <style> or <color>");
  const std::string_view name = definition.attribute("name").value();
  if (name.empty()) return refuse(fmt::format("<{}> needs a name", definition.name()));
  if (const auto [first, isNew] = index->emplace(name, definition); !isNew) {
    refuse(fmt::format("{} \"{}\" is already defined at {}", definition.name(), name, locate(first->second)));
  }
}

LayoutFiles::Index* LayoutFiles::indexFor(std::string_view tag) {
  if (tag == "layout") return &layouts_;
  if (tag == "template") return &templates_;
  if (tag == "style") return &styles_;
  return tag == "color" ? &colors_ : nullptr;
}

pugi::xml_node LayoutFiles::find(const Index& index, std::string_view name) {
  const auto found = index.find(name);
  return found == index.end() ? pugi::xml_node() : found->second;
}

std::string LayoutFiles::locate(pugi::xml_node node) const {
  const auto file = std::ranges::find_if(files_, [&](const File& each) { return each.document == node.root(); });
  return file == files_.end() ? "?" : file->locate(node.offset_debug());
}

std::string LayoutFiles::File::locate(std::ptrdiff_t offset) const {
  const auto before = std::string_view(text).substr(0, static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
  return fmt::format("{}:{}", name, std::ranges::count(before, '\n') + 1);
}
