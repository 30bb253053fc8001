// Where the sample content lies.
#pragma once

#include <filesystem>

// The content folder of the checkout that this program was built from.
std::filesystem::path defaultContentFolder();
