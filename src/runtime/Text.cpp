/*
 * Formats doubles for display: 2.50 becomes "2.5", 1e15 becomes "1e+15".
 */
#include "runtime/Text.h"

#include <fmt/core.h>

Text::Text(double number) : text_(fmt::format("{:.14g}", number)) {}
