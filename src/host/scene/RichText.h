// Reads the markup of rich-text labels.
#pragma once

#include <string_view>
#include <vector>

#include "host/scene/TextFlow.h"

// Markup with an unknown, unclosed or misnested tag comes back as plain text.
std::vector<Paragraph> parseRichText(std::string_view markup, float fontSize, TextAlign alignment);
