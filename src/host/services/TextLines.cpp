/*
 * Splits text into numbered content lines and offers the trimming and unescaping their users need.
 * Lines and trimmed text are views, so the caller must keep the underlying text alive.
 */
#include "host/services/TextLines.h"

#include <algorithm>

std::vector<TextLine> contentLines(std::string_view file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());

  std::vector<TextLine> lines;
  for (int number = 1; !file.empty(); ++number) {
    std::string_view line = file.substr(0, file.find('\n'));
    // A last line without a newline has no character to skip, so the length is capped at what is
    // left.
    file.remove_prefix(std::min(line.size() + 1, file.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The blank test comes first because front() needs a character. Skipped lines still count in
    // the numbering.
    if (!trimmed(line).empty() && line.front() != '#') lines.push_back({line, number});
  }
  return lines;
}

std::string unescaped(std::string_view text) {
  std::string result;
  for (size_t slash; (slash = text.find('\\')) != text.npos;) {
    result += text.substr(0, slash);
    const char next = slash + 1 < text.size() ? text[slash + 1] : '\0';
    const bool known = next == 'n' || next == 't' || next == '\\';
    result += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
    text.remove_prefix(slash + (known ? 2 : 1));
  }
  result += text;
  return result;
}

std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}
