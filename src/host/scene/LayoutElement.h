// An element of a layout once templates and loops are expanded, with checked reading of its attributes.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/scene/Geometry.h"

class LayoutFiles;

struct LayoutElement {
  using Attributes = std::map<std::string, std::string, std::less<>>;

  const LayoutFiles* files = nullptr;
  pugi::xml_node source;
  pugi::xml_node usedAt;  // the outermost use of a template that brought it here
  std::string_view tag;
  Attributes attributes;
  std::vector<LayoutElement> children;

  // Throws, naming the file and line.
  [[noreturn]] void fail(std::string_view why) const;
  [[noreturn]] void failValue(std::string_view key, std::string_view value, std::string_view expected) const;

  // Reading an attribute uses it up, so that the unknown ones are left. An empty one counts as absent.
  std::string takeText(std::string_view key);
  std::string takeRequired(std::string_view key);
  std::vector<float> takeNumbers(std::string_view key);
  std::optional<float> takeNumber(std::string_view key);
  std::optional<int> takeInt(std::string_view key);
  std::optional<Color> takeColor(std::string_view key);
  bool takeFlag(std::string_view key);

  template <class T>
  std::optional<T> takeChoice(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string word = takeText(key);
    if (word.empty()) return std::nullopt;
    std::string expected = "one of";
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
      expected.append(" ").append(name);
    }
    failValue(key, word, expected);
  }

  void refuseOtherAttributes() const;
  void refuseChildren() const;
};
