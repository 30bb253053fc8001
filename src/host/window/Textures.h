// Pictures and lines of text as textures, made at the size they are shown and kept while they are in use.
#pragma once

#include <map>
#include <string>

#include "host/window/Sdl.h"
#include "host/window/Typefaces.h"

class Canvas;
class ContentFolder;

struct Texture {
  SdlPtr<SDL_Texture> handle;  // null when there is nothing to draw
  int width = 0;
  int height = 0;
  std::string caption;  // to be written over a generated picture
};

struct PictureKey {
  std::string path;
  int width = 0;
  int height = 0;
  float density = 1;  // pixels to a unit of the scene
  bool round = false;
  bool grey = false;
  bool nineSlice = false;

  auto operator<=>(const PictureKey&) const = default;
};

class Textures {
 public:
  Textures(SDL_Renderer& renderer, const ContentFolder& content) : renderer_(renderer), content_(content) {}

  // The references are good until the frame ends.
  const Texture& picture(const PictureKey& key);
  const Texture& text(const std::string& text, float fontSize, float density);
  // Drops what has not been asked for in a while.
  void endFrame();

 private:
  struct Entry {
    Texture texture;
    long lastUse = 0;
  };

  template <class Key, class Make>
  const Texture& cached(std::map<Key, Entry>& cache, const Key& key, Make make);
  Texture makePicture(const PictureKey& key);
  bool paintFile(Canvas& canvas, const PictureKey& key) const;
  Texture upload(SDL_Surface& surface);

  SDL_Renderer& renderer_;
  const ContentFolder& content_;
  Typefaces typefaces_;
  std::map<PictureKey, Entry> pictures_;
  std::map<std::tuple<float, float, std::string>, Entry> texts_;
  long frame_ = 0;
};
