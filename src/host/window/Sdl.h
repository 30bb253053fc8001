// Ownership and error checking for SDL's objects. Only this folder's sources include it.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void throwSdlError(const std::string& action) {
  throw std::runtime_error("can't " + action + ": " + SDL_GetError());
}

// Takes what an SDL call made, or throws its error.
template <class T>
SdlPtr<T> own(T* made, const std::string& action) {
  if (!made) throwSdlError(action);
  return SdlPtr<T>(made);
}
