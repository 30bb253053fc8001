/*
 * Makes textures on first demand and keeps them in two maps, one for pictures and one for lines of
 * text. A picture is painted in memory on a Canvas, from an image file if that can be read and
 * otherwise as a generated tile, then masked or greyed as its key asks and uploaded. Each request
 * stamps its entry with the current frame, and endFrame, which moves the frame count on, uses the
 * stamps to drop old entries.
 */
#include "host/window/Textures.h"

#include <SDL_image.h>

#include <algorithm>

#include "host/Log.h"
#include "host/services/ContentFolder.h"
#include "host/window/art/Canvas.h"
#include "host/window/art/Tile.h"

namespace {

constexpr long kFramesKept = 300;

// The surface borrows the canvas's pixels, so what is stretched onto it lands in the canvas, which
// has to outlive it.
SdlPtr<SDL_Surface> surfaceOver(Canvas& canvas) {
  const int pitch = canvas.pixelWidth() * static_cast<int>(sizeof(Rgba));
  return own(SDL_CreateRGBSurfaceWithFormatFrom(canvas.pixels(), canvas.pixelWidth(), canvas.pixelHeight(), 32, pitch,
                                                SDL_PIXELFORMAT_RGBA32),
             "make a surface");
}

// The outer thirds of the image keep their size and the middle ones stretch.
void stretchNineSlice(SDL_Surface& image, SDL_Surface& target, float density) {
  const auto cuts = [](int length, int edge) { return std::array{0, edge, length - edge, length}; };
  // Edges scale with the density but take at most half the target, so opposite ones don't overlap.
  // An image 30 pixels wide at density 2 on a target of 100 has source cuts 0, 10, 20, 30 and
  // target cuts 0, 20, 80, 100.
  const auto edge = [&](int from, int to) { return std::min(static_cast<int>(from / 3.F * density), to / 2); };
  const auto fromX = cuts(image.w, image.w / 3);
  const auto fromY = cuts(image.h, image.h / 3);
  const auto toX = cuts(target.w, edge(image.w, target.w));
  const auto toY = cuts(target.h, edge(image.h, target.h));
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      const SDL_Rect from{fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]};
      const SDL_Rect to{toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]};
      if (!SDL_RectEmpty(&from) && !SDL_RectEmpty(&to)) SDL_SoftStretchLinear(&image, &from, &target, &to);
    }
  }
}

}  // namespace

template <class Key, class Make>
const Texture& Textures::cached(std::map<Key, Entry>& cache, const Key& key, Make make) {
  auto found = cache.find(key);
  // A texture without a handle is kept like any other, so a failed upload is not tried again until
  // its entry has been dropped.
  if (found == cache.end()) found = cache.emplace(key, Entry{make()}).first;
  found->second.lastUse = frame_;
  return found->second.texture;
}

const Texture& Textures::picture(const PictureKey& key) {
  return cached(pictures_, key, [&] { return makePicture(key); });
}

const Texture& Textures::text(const std::string& text, float fontSize, float density) {
  // The face follows the scene's size, not the pixels: size 14 at density 2 and size 28 at density
  // 1 both render at 28 pixels, but only the second in the display face.
  return cached(texts_, {fontSize, density, text}, [&] {
    const auto surface = typefaces_.render(Typefaces::faceFor(fontSize), text, fontSize * density);
    return surface ? upload(*surface) : Texture{};
  });
}

void Textures::endFrame() {
  if (++frame_ % kFramesKept != 0) return;
  // The sweep at frame 600 drops what was last used before frame 300; an entry last used in frame
  // 300 stays until 900.
  const auto isStale = [this](const auto& entry) { return entry.second.lastUse < frame_ - kFramesKept; };
  std::erase_if(pictures_, isStale);
  std::erase_if(texts_, isStale);
}

Texture Textures::makePicture(const PictureKey& key) {
  Canvas canvas(key.width, key.height, key.density);
  std::string caption = paintFile(canvas, key) ? "" : paintTile(canvas, key.path);
  const Box box = canvas.bounds();
  if (key.round) canvas.keepOnly(Outline().ellipse(box.center(), box.width / 2, box.height / 2));
  if (key.grey) canvas.removeColor();
  Texture texture = upload(*surfaceOver(canvas));
  texture.caption = std::move(caption);
  return texture;
}

bool Textures::paintFile(Canvas& canvas, const PictureKey& key) const {
  const std::string name = "images/" + key.path;
  if (!content_.exists(name)) return false;
  const SdlPtr<SDL_Surface> file(IMG_Load(content_.resolve(name).value().c_str()));
  if (!file) {
    logWarning("can't read the image {}: {}", name, SDL_GetError());
    return false;
  }
  const auto image = own(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert " + name);
  const auto target = surfaceOver(canvas);
  if (key.nineSlice) {
    stretchNineSlice(*image, *target, key.density);
  } else {
    SDL_SoftStretchLinear(image.get(), nullptr, target.get(), nullptr);
  }
  return true;
}

Texture Textures::upload(SDL_Surface& surface) {
  // Without a handle, as for a line longer than the graphics card allows, the rest of the frame is still drawn.
  SdlPtr<SDL_Texture> handle(SDL_CreateTextureFromSurface(&renderer_, &surface));
  if (!handle) {
    logWarning("can't make a texture: {}", SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(handle.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  return {std::move(handle), surface.w, surface.h};
}
