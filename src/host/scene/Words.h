// Reading words and numbers out of attribute texts.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

std::vector<std::string_view> splitWords(std::string_view text);
// The whole text must be one finite number.
std::optional<float> parseFloat(std::string_view text);
std::optional<int> parseInt(std::string_view text, int base = 10);
