#include "host/scene/LayoutElement.h"

#include <fmt/core.h>

#include <stdexcept>

#include "host/scene/LayoutFiles.h"
#include "host/scene/Words.h"

void LayoutElement::fail(std::string_view why) const {
  const std::string use = usedAt ? fmt::format(" (in <{}> at {})", usedAt.name(), files->locate(usedAt)) : "";
  throw std::runtime_error(fmt::format("{}: {}{}", files->locate(source), why, use));
}

void LayoutElement::failValue(std::string_view key, std::string_view value, std::string_view expected) const {
  fail(fmt::format("{}=\"{}\" of <{}> should be {}", key, value, tag, expected));
}

std::string LayoutElement::takeText(std::string_view key) {
  const auto found = attributes.find(key);
  return found == attributes.end() ? "" : std::move(attributes.extract(found).mapped());
}

std::string LayoutElement::takeRequired(std::string_view key) {
  std::string text = takeText(key);
  if (text.empty()) fail(fmt::format("<{}> needs \"{}\"", tag, key));
  return text;
}

std::vector<float> LayoutElement::takeNumbers(std::string_view key) {
  const std::string text = takeText(key);
  std::vector<float> numbers;
  for (const std::string_view word : splitWords(text)) {
    const auto number = parseFloat(word);
    if (!number) failValue(key, text, "numbers");
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<float> LayoutElement::takeNumber(std::string_view key) {
  const std::string text = takeText(key);
  const auto number = parseFloat(text);
  if (!number && !text.empty()) failValue(key, text, "a number");
  return number;
}

std::optional<int> LayoutElement::takeInt(std::string_view key) {
  const std::string text = takeText(key);
  const auto number = parseInt(text);
  if (!number && !text.empty()) failValue(key, text, "a whole number");
  return number;
}

std::optional<Color> LayoutElement::takeColor(std::string_view key) {
  const std::string text = takeText(key);
  if (text.empty()) return std::nullopt;
  const pugi::xml_node named = files->findColor(text);
  const auto color = parseColor(named ? named.attribute("value").value() : text.c_str());
  if (!color) failValue(key, text, "a colour");
  return color;
}

bool LayoutElement::takeFlag(std::string_view key) {
  return takeChoice<bool>(key, {{"true", true}, {"false", false}, {"1", true}, {"0", false}}).value_or(false);
}

void LayoutElement::refuseOtherAttributes() const {
  if (!attributes.empty()) fail(fmt::format("<{}> has no attribute \"{}\"", tag, attributes.begin()->first));
}

void LayoutElement::refuseChildren() const {
  if (!children.empty()) children.front().fail(fmt::format("<{}> can't hold other elements", tag));
}
