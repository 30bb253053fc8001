/*
 * Draws one frame of the host's scene, with the input overlay over it, into a surface in memory
 * and writes that as a PNG.
 */
#include "host/window/Screenshot.h"

#include <SDL_image.h>

#include "host/Host.h"
#include "host/scene/Scene.h"
#include "host/window/InputOverlay.h"
#include "host/window/Renderer.h"

void saveScreenshot(Host& host, const std::filesystem::path& png) {
  const Size screen = host.scene().windowSize();
  const auto surface = own(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(screen.width),
                                                          static_cast<int>(screen.height), 32, SDL_PIXELFORMAT_RGB888),
                           "make a surface");
  // This renderer paints into the surface's own pixels. Declared after the surface, it is
  // destroyed before it.
  const auto target = own(SDL_CreateSoftwareRenderer(surface.get()), "draw in software");
  Renderer renderer(*target, host.content(), screen);
  renderer.beginFrame();
  renderer.draw(host.scene().root());
  InputOverlay(host.os(), host.scene()).draw(renderer);
  renderer.endFrame();
  if (IMG_SavePNG(surface.get(), png.c_str()) != 0) throwSdlError("write " + png.string());
}
