// Draws node trees, for the window and for screenshots alike.
#pragma once

#include <string>

#include "host/scene/Geometry.h"
#include "host/window/Textures.h"

class HostHTMLLabel;
class Label;
class MenuItemImage;
class Node;
class ScrollView;

class Renderer {
 public:
  Renderer(SDL_Renderer& target, const ContentFolder& content, Size screen);

  // Clears the target and fits the screen into its middle.
  void beginFrame();
  // Over what has been drawn so far.
  void draw(const Node& root);
  void endFrame();

  // The point of the scene that a pixel of the target shows.
  Point toScene(Point pixel) const;

 private:
  // What a node inherits from those above it. Pixels count from the target's top left.
  struct Context {
    Transform toPixels;
    Rect clip;
    float opacity = 1;
  };

  void drawNode(const Node& node, Context context);
  void drawButton(const MenuItemImage& button, Context& context);
  void drawLabel(const Label& label, const Context& context);
  void drawRichText(const HostHTMLLabel& label, const Context& context);
  void drawScrollBar(const ScrollView& view, Context context);
  void drawPicture(PictureKey key, Rect frame, Color tint, const Context& context);
  void drawText(const std::string& text, float fontSize, Rect frame, TextAlign align, Color color,
                const Context& context);
  void drawTexture(const Texture& texture, Rect frame, Color tint, const Context& context);
  float densityOf(const Context& context) const;

  SDL_Renderer& target_;
  Textures textures_;
  Size screen_;
  Transform screenToPixels_;
};
