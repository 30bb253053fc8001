/*
 * Draws a scene tree through SDL, one frame at a time: beginFrame sets the scene-to-pixel
 * transform and clears, draw walks a tree, and endFrame presents. Each node passes its children a
 * context of transform, clip and opacity. The drawing methods work in the node's own units and
 * narrow down to drawPicture and drawText, which pick a texture in a suitable density, and then to
 * drawTexture, which alone copies pixels. Clips in the context are in pixels, while frames are in
 * node units.
 */
#include "host/window/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/scene/HostHTMLLabel.h"
#include "host/scene/Label.h"
#include "host/scene/MenuItemImage.h"
#include "host/scene/ScrollView.h"
#include "host/scene/SkeletonNode.h"
#include "host/scene/Sprite.h"
#include "host/window/art/Theme.h"

namespace {

constexpr float kLargestTexture = 4096;
constexpr float kLargestGlyph = 512;
constexpr float kFurthestPixel = 1e5F;
constexpr float kPressedScale = 0.95F;
constexpr Color kPressedTint{200, 200, 200};
constexpr float kDisabledOpacity = 0.6F;
constexpr float kShadowOpacity = 0.7F;
constexpr float kDarkestText = 135;  // brightness, of 255
constexpr float kBlackTextShownAs = 215;
constexpr int kBlackBelow = 48;
constexpr float kScrollBarWidth = 4;
constexpr float kScrollBarGap = 3;
constexpr float kShortestScrollBar = 32;

Rect frameOf(const Node& node) { return {0, 0, node.contentSize().width, node.contentSize().height}; }

float scaleX(const Transform& transform) { return std::hypot(transform.a, transform.b); }
float scaleY(const Transform& transform) { return std::hypot(transform.c, transform.d); }

Transform scaledAbout(Point center, float scale) {
  // The offset keeps the center in place: at scale 0.95 a width of 100 runs from 2.5 to 97.5.
  return {scale, 0, 0, scale, center.x * (1 - scale), center.y * (1 - scale)};
}

int nearestPixel(float value) {
  // Clamped before rounding, so that far-off coordinates still fit an int.
  return static_cast<int>(std::lround(std::clamp(value, -kFurthestPixel, kFurthestPixel)));
}

// Rounds up, so that neighbours leave no seam.
int pixelsFor(float length) { return std::max(1, nearestPixel(length + 0.49F)); }

SDL_Rect toPixelRect(Rect rect) {
  return {nearestPixel(rect.x), nearestPixel(rect.y), pixelsFor(rect.width), pixelsFor(rect.height)};
}

// The logic and the server name colours, such as pure blue or black, that would sink into the dark theme.
Color legible(Color color) {
  const float brightness = 0.299F * color.r + 0.587F * color.g + 0.114F * color.b;
  if (brightness >= kDarkestText) return color;
  const bool isBlack = std::max({color.r, color.g, color.b}) < kBlackBelow;
  // Each part moves the same share of its way to 255, which lifts the brightness to the target.
  // Pure blue has brightness 29, so the share is (135 - 29) / (255 - 29) = 0.47 and it becomes
  // about (119, 119, 255). Black goes further, to a light grey of about 215.
  const float share = ((isBlack ? kBlackTextShownAs : kDarkestText) - brightness) / (255 - brightness);
  const auto lifted = [share](std::uint8_t part) { return static_cast<std::uint8_t>(part + (255 - part) * share); };
  return {lifted(color.r), lifted(color.g), lifted(color.b)};
}

// Also false for a size that is not a number.
bool isInSight(Rect pixels, Rect clip) {
  return pixels.width > 0 && pixels.height > 0 && !pixels.intersection(clip).isEmpty();
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target, const ContentFolder& content, Size screen)
    : target_(target), textures_(target, content), screen_(screen) {}

void Renderer::beginFrame() {
  int pixelWidth = 0;
  int pixelHeight = 0;
  SDL_GetRendererOutputSize(&target_, &pixelWidth, &pixelHeight);
  const Size output{static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  // The smaller ratio fits the whole screen in, and the rest is split into equal margins. A 640 x
  // 960 screen in 1280 x 1200 pixels gets zoom 1.25 and margins of 240 left and right.
  const float zoom = std::min(output.width / screen_.width, output.height / screen_.height);
  // Scene y runs upwards and pixel y downwards, hence -zoom and an offset that puts scene y 0 at
  // the lower edge.
  screenToPixels_ = {zoom,
                     0,
                     0,
                     -zoom,
                     std::round((output.width - screen_.width * zoom) / 2),
                     std::round((output.height + screen_.height * zoom) / 2)};
  SDL_RenderSetClipRect(&target_, nullptr);
  SDL_SetRenderDrawColor(&target_, kBackdropColor.r, kBackdropColor.g, kBackdropColor.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&target_);
}

void Renderer::draw(const Node& root) {
  drawNode(root, {screenToPixels_, screenToPixels_.apply(Rect{0, 0, screen_.width, screen_.height})});
}

void Renderer::endFrame() {
  SDL_RenderPresent(&target_);
  textures_.endFrame();
}

// Uses the transform of the latest beginFrame; if that has no inverse, the pixel comes back
// unchanged.
Point Renderer::toScene(Point pixel) const { return screenToPixels_.inverse().value_or(Transform{}).apply(pixel); }

// The context is a copy, so what a node changes reaches its children but not its siblings. Hiding
// a node hides its whole subtree.
void Renderer::drawNode(const Node& node, Context context) {
  context.opacity *= node.opacity();
  if (!node.isVisible() || context.opacity <= 0) return;
  context.toPixels = context.toPixels * node.localTransform();

  switch (node.kind()) {
    case NodeKind::Sprite:
    case NodeKind::Scale9Sprite: {
      const auto& sprite = static_cast<const Sprite&>(node);
      // The game's only mask is a disc.
      drawPicture({.path = sprite.texture(),
                   .round = !sprite.mask().empty(),
                   .nineSlice = node.kind() == NodeKind::Scale9Sprite},
                  frameOf(node), node.color(), context);
      break;
    }
    case NodeKind::Skeleton:
      drawPicture({"figure/" + static_cast<const SkeletonNode&>(node).skeleton()}, frameOf(node), node.color(),
                  context);
      break;
    case NodeKind::MenuItemImage:
      drawButton(static_cast<const MenuItemImage&>(node), context);
      break;
    case NodeKind::Label:
      drawLabel(static_cast<const Label&>(node), context);
      break;
    case NodeKind::HTMLLabel:
      drawRichText(static_cast<const HostHTMLLabel&>(node), context);
      break;
    case NodeKind::ScrollView: {
      const Rect outside = context.clip;
      // Intersecting with the clip from above keeps a nested view inside its outer one.
      context.clip = context.clip.intersection(context.toPixels.apply(frameOf(node)));
      if (context.clip.isEmpty()) return;
      for (const auto& child : node.children()) drawNode(*child, context);
      // The bar is drawn after the rows, and with the outer clip, because it normally stands
      // outside the view. Returning here keeps the loop below from drawing the children again.
      return drawScrollBar(static_cast<const ScrollView&>(node), {context.toPixels, outside, context.opacity});
    }
    default:
      break;
  }

  for (const auto& child : node.children()) drawNode(*child, context);
}

// A state without an image of its own is shown on the normal one, and the caption follows through the context.
void Renderer::drawButton(const MenuItemImage& button, Context& context) {
  const Rect frame = frameOf(button);
  const bool hasStateImage = button.currentImage() != button.normalImage();
  // A disabled button that is also selected isn't greyed; it gets the highlight instead.
  const bool greyed = !button.isEnabled() && !hasStateImage && !button.isSelected();
  if (greyed) context.opacity *= kDisabledOpacity;
  if (button.isPressed()) context.toPixels = context.toPixels * scaledAbout(frame.center(), kPressedScale);
  drawPicture({.path = button.currentImage(), .grey = greyed}, frame,
              button.isPressed() ? kPressedTint : button.color(), context);
  if (button.isSelected() && !hasStateImage) drawPicture({"theme/highlight"}, frame, {}, context);
}

void Renderer::drawLabel(const Label& label, const Context& context) {
  for (const Label::Line& line : label.lines()) {
    drawText(line.text, label.drawnFontSize(), line.frame, TextAlign::Left, label.color(), context);
  }
}

void Renderer::drawRichText(const HostHTMLLabel& label, const Context& context) {
  for (const TextRun& run : label.runs()) {
    drawPicture({run.image}, run.frame, {}, context);
    drawText(run.text, run.fontSize, run.frame, TextAlign::Left, run.color.value_or(label.color()), context);
  }
}

// The bar stands in the margin to the right of the view, clear of the rows; inside the view only where the margin
// is off the screen.
void Renderer::drawScrollBar(const ScrollView& view, Context context) {
  const Size size = view.viewSize();
  const float hidden = view.scrollSize().height - size.height;
  // Content that fits has no bar, which also keeps the division by `hidden` below from meeting
  // zero.
  if (view.direction() == ScrollDirection::Horizontal || hidden < 1) return;
  // The bar is to the view as the view is to the content: a view of 400 over 1600 gives 100.
  const float length = std::max(kShortestScrollBar, size.height * size.height / view.scrollSize().height);
  // Offset 0 shows the lower end of the content. With 1200 hidden, an offset of -600 puts a bar of
  // 100 halfway, at 150 of the 300 it can travel.
  const float fromBottom = std::clamp(-view.contentOffset().y / hidden, 0.F, 1.F) * (size.height - length);
  Rect bar{size.width + kScrollBarGap, fromBottom, kScrollBarWidth, length};
  const Rect pixels = context.toPixels.apply(bar);
  // If the outer clip would cut off even part of the bar, it moves inside the view's right edge.
  if (pixels.intersection(context.clip) != pixels) {
    bar.x = size.width - kScrollBarWidth;
    context.clip = context.clip.intersection(context.toPixels.apply(frameOf(view)));
  }
  drawPicture({"theme/thumb"}, bar, {}, context);
}

void Renderer::drawPicture(PictureKey key, Rect frame, Color tint, const Context& context) {
  // Callers pass an empty path for "no picture", as a text run without an image does.
  if (key.path.empty() || !isInSight(context.toPixels.apply(frame), context.clip)) return;
  // The cap keeps the longer side within 4096 pixels: a frame 2048 long gets density 2 at most,
  // and is stretched beyond that.
  key.density = std::min(densityOf(context), kLargestTexture / std::max(frame.width, frame.height));
  key.width = pixelsFor(frame.width * key.density);
  key.height = pixelsFor(frame.height * key.density);
  const Texture& texture = textures_.picture(key);
  drawTexture(texture, frame, tint, context);
  if (texture.caption.empty()) return;
  // One letter more than the caption has leaves a margin. Two letters in a frame of 60 x 60 get 20
  // each, so size 26, below the height's limit of 36.
  const float widthPerLetter = frame.width / static_cast<float>(texture.caption.size() + 1);
  drawText(texture.caption, std::min(frame.height * 0.6F, widthPerLetter * 1.3F), frame, TextAlign::Center, {},
           context);
}

void Renderer::drawText(const std::string& text, float fontSize, Rect frame, TextAlign align, Color color,
                        const Context& context) {
  if (text.empty() || !isInSight(context.toPixels.apply(frame), context.clip)) return;
  const float density = std::min(densityOf(context), kLargestGlyph / fontSize);
  const Texture& texture = textures_.text(text, fontSize, density);
  // Dividing by the density returns to node units, so a change of density alters the sharpness but
  // hardly the size.
  const Size size{static_cast<float>(texture.width) / density, static_cast<float>(texture.height) / density};
  const float x = align == TextAlign::Center ? frame.center().x - size.width / 2 : frame.x;
  const Rect place{x, frame.center().y - size.height / 2, size.width, size.height};

  // The shadow keeps text legible on icons and bars.
  Context shadow = context;
  shadow.opacity *= kShadowOpacity;
  // Counted in pixels and at least 1: size 22 at density 2 gives 2. Adding it to the finished
  // transform makes the shadow fall to the lower right even for a turned node.
  const float depth = std::max(1.F, std::round(fontSize * density / 22));
  shadow.toPixels.tx += depth;
  shadow.toPixels.ty += depth;
  drawTexture(texture, place, {0, 0, 0}, shadow);
  // Only the text's own colour is lifted; the shadow has to stay black.
  drawTexture(texture, place, legible(color), context);
}

void Renderer::drawTexture(const Texture& texture, Rect frame, Color tint, const Context& context) {
  if (!texture.handle) return;
  const Transform& transform = context.toPixels;
  // SDL turns a picture about the center of its target, so the rectangle is built unturned around
  // the transformed center.
  const Point center = transform.apply(frame.center());
  const Size size{frame.width * scaleX(transform), frame.height * scaleY(transform)};
  const SDL_Rect place = toPixelRect({center.x - size.width / 2, center.y - size.height / 2, size.width, size.height});
  const double degrees = std::atan2(transform.b, transform.a) * 180 / std::numbers::pi;
  // Turning y downwards makes the determinant negative, so a positive one is a mirrored node.
  const bool mirrored = transform.a * transform.d - transform.b * transform.c > 0;

  const SDL_Rect clip = toPixelRect(context.clip);
  SDL_RenderSetClipRect(&target_, &clip);
  // Tint and alpha stay with the texture, and one texture can be drawn in several colours, as text
  // and its shadow are, so both are set for each copy.
  SDL_SetTextureColorMod(texture.handle.get(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture.handle.get(), static_cast<Uint8>(std::min(context.opacity, 1.F) * 255));
  // One flip serves both axes: a node mirrored in x already has an angle of 180 degrees, and that
  // with a vertical flip is a horizontal one.
  SDL_RenderCopyEx(&target_, texture.handle.get(), nullptr, &place, degrees, nullptr,
                   mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

// A node's scale counts in tenths, so that one that grows or shrinks isn't painted anew in every frame.
float Renderer::densityOf(const Context& context) const {
  const float zoom = screenToPixels_.a;
  const float scale = std::max(scaleX(context.toPixels), scaleY(context.toPixels)) / zoom;
  // At zoom 1.25 a scale of 1.23 counts as 1.2 and gives 1.5. The lower bound of one tenth keeps
  // the density of a tiny node above zero.
  return zoom * std::max(1.F, std::round(scale * 10)) / 10;
}
