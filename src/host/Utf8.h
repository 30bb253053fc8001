// Reads text a character at a time, though what a server or a player sends need not be valid UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

struct Utf8Character {
  char32_t code;
  // In bytes.
  size_t size;
};

// A byte that begins no character stands for U+FFFD by itself. An empty text gives the size 0.
Utf8Character firstCharacter(std::string_view text);
