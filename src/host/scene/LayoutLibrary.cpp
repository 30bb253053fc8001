#include "host/scene/LayoutLibrary.h"

#include <fmt/core.h>

#include "host/scene/LayoutExpander.h"
#include "host/scene/LayoutFiles.h"
#include "host/scene/LayoutParser.h"
#include "host/scene/Scene.h"

LayoutLibrary::LayoutLibrary(const Scene& scene, std::filesystem::path folder)
    : scene_(scene), folder_(std::move(folder)) {}

LayoutLibrary::~LayoutLibrary() = default;

const LayoutFiles& LayoutLibrary::files() {
  if (!files_) files_ = std::make_unique<LayoutFiles>(folder_, scene_.diagnostics());
  return *files_;
}

bool LayoutLibrary::has(std::string_view name) { return files().findLayout(name); }

std::vector<std::string> LayoutLibrary::names() {
  std::vector<std::string> names;
  for (const auto& [name, definition] : files().layouts()) names.emplace_back(name);
  return names;
}

std::shared_ptr<const LayoutSpec> LayoutLibrary::spec(std::string_view name) { return load(name, {}); }

std::shared_ptr<const LayoutSpec> LayoutLibrary::load(std::string_view name, std::set<std::string_view> embedding) {
  if (const auto known = specs_.find(name); known != specs_.end()) return known->second;
  if (!has(name)) throw std::runtime_error(fmt::format("there is no layout \"{}\"", name));

  embedding.insert(name);
  const auto embed = [&](const LayoutElement& use, const std::string& inner) {
    if (!has(inner)) use.failValue("use", inner, "a layout");
    if (embedding.contains(inner)) use.fail(fmt::format("the layout \"{}\" embeds itself", inner));
    return load(inner, embedding);
  };
  auto spec =
      std::make_shared<const LayoutSpec>(parseLayout(expandLayout(files(), files().findLayout(name)), scene_, embed));
  specs_.emplace(name, spec);
  return spec;
}
