// The XML files of the layouts folder, with their layouts, templates, styles and colours indexed by name.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>

class Diagnostics;

class LayoutFiles {
 public:
  using Index = std::map<std::string_view, pugi::xml_node>;

  // A file that can't be read and a name defined twice are reported; all the rest stays usable.
  LayoutFiles(const std::filesystem::path& folder, Diagnostics& diagnostics);

  const Index& layouts() const { return layouts_; }
  // These give an empty node for an unknown name.
  pugi::xml_node findLayout(std::string_view name) const { return find(layouts_, name); }
  pugi::xml_node findTemplate(std::string_view name) const { return find(templates_, name); }
  pugi::xml_node findStyle(std::string_view name) const { return find(styles_, name); }
  pugi::xml_node findColor(std::string_view name) const { return find(colors_, name); }

  // "guild/Guild.xml:12"
  std::string locate(pugi::xml_node node) const;

 private:
  struct File {
    std::string name;
    std::string text;
    pugi::xml_document document;

    std::string locate(std::ptrdiff_t offset) const;
  };

  static pugi::xml_node find(const Index& index, std::string_view name);
  void load(const std::filesystem::path& path, std::string name);
  void define(pugi::xml_node definition);
  Index* indexFor(std::string_view tag);

  Diagnostics& diagnostics_;
  std::deque<File> files_;
  Index layouts_;
  Index templates_;
  Index styles_;
  Index colors_;
};
