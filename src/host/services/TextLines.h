// The line rules that settings, language files, tables and word lists share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TextLine {
  std::string_view text;
  int number;  // from 1
};

// The lines of a file, without a byte order mark, line ends, blank lines and lines that start with "#".
std::vector<TextLine> contentLines(std::string_view file);

// Turns "\n", "\t" and "\\" into the characters they stand for; any other backslash stays.
std::string unescaped(std::string_view text);

std::string_view trimmed(std::string_view text);
