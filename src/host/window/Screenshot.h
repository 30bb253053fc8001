// The screen as a picture file, drawn in software.
#pragma once

#include <filesystem>

class Host;

// Needs no display. Throws when the file cannot be written.
void saveScreenshot(Host& host, const std::filesystem::path& png);
