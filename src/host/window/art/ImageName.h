// An image path read as words: "Item/ironSword2.png" is the words "iron" and "sword" and the number 2, in "item".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ImageName {
  explicit ImageName(std::string_view path);

  // Each takes a list of words separated by spaces, and asks for any one of them.
  bool has(std::string_view anyOf) const;
  bool isIn(std::string_view anyOf) const;

  std::vector<std::string> words;    // of the file's name, in lower case
  std::vector<std::string> folders;  // the words of its folders, likewise
  std::string stem;                  // the words joined by "-"
  int number = 0;                    // the last one in the file's name
  std::uint32_t hash = 0;            // the same for a path on every machine
};

bool listsWord(std::string_view list, std::string_view word);
