/*
 * Hands out a folder path that a macro fixes at compile time.
 */
#include "app/DefaultContent.h"

std::filesystem::path defaultContentFolder() { return RPG_SOURCE_CONTENT; }
