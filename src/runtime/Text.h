// A value on its way to the screen: anything that a label or a template slot takes.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

class Text {
 public:
  Text(std::string text) : text_(std::move(text)) {}
  Text(std::string_view text) : text_(text) {}
  Text(const char* text) : text_(text) {}
  Text(bool flag) : text_(flag ? "true" : "false") {}
  // Up to 14 significant digits, so a whole number has no decimal point.
  Text(double number);
  template <std::integral Integer>
  Text(Integer number) : text_(std::to_string(number)) {}

  const std::string& str() const { return text_; }

 private:
  std::string text_;
};
