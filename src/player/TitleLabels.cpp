// The half of TitleManager that writes titles into nodes.
#include <array>

#include "config/GameConfig.h"
#include "host/scene/Label.h"
#include "host/scene/Scene.h"
#include "host/scene/Sprite.h"
#include "player/TitleManager.h"

namespace {

using namespace GameConfig::ColorMap;

// For title types 1 to 3.
using Palette = std::array<Color, 3>;
// The palettes are indexed by title type minus 1, so type 2 takes COLOR_PURPLE here. The order of
// the colours therefore matters.
constexpr Palette kNameColors{COLOR_BLUE, COLOR_PURPLE, COLOR_ORANGE};
constexpr Palette kOverBackgroundColors{COLOR_TITLE_BLUE, COLOR_TITLE_PURPLE, COLOR_WHITE};
constexpr Palette kDescriptionColors{COLOR_DESCRIPTION_BLUE, COLOR_DESCRIPTION_PURPLE, COLOR_DESCRIPTION_ORANGE};

// Lets setBMFontLabelTittle find the label it added earlier. The tag is looked up in the name's
// parent, so one parent holds one such title.
constexpr int kTitleLabelTag = 900;
// Labels are made at this size and then scaled: a requested size of 24 gives a scale of 24 / 30 =
// 0.8.
constexpr float kTitleFontSize = 30;
constexpr float kGapAfterName = 10;

// A type outside the palette still gets its text but keeps the label's present colour.
void write(Label& label, std::string text, int titleType, const Palette& palette) {
  label.setString(std::move(text));
  if (titleType >= 1 && titleType <= std::ssize(palette)) label.setColor(palette[titleType - 1]);
}

}  // namespace

// A null result means that nothing was written. For title 0 the emptied label itself is returned.
Label* TitleManager::setLabelTitle(Label* label, int titleId, bool withBracket) const {
  if (!label || !isTitleOrNone(titleId)) return nullptr;
  if (const PlayerTitleRow* title = getTitleById(titleId)) {
    write(*label, withBracket ? "[" + title->name + "]" : title->name, title->type, kNameColors);
  } else {
    label->setString("");
  }
  return label;
}

Label* TitleManager::setLabelTitleWithBG(Label* label, int titleId) const {
  if (label && titleId == 0) label->setString("");
  const PlayerTitleRow* title = getTitleById(titleId);
  if (!label || !title) return nullptr;
  write(*label, title->name, title->type, kOverBackgroundColors);
  return label;
}

void TitleManager::setLabelTitleDescription(Label* label, int titleId) const {
  const PlayerTitleRow* title = getTitleById(titleId);
  if (label && title) write(*label, title->describe, title->type, kDescriptionColors);
}

Label* TitleManager::setBMFontLabelTittle(Node* nameNode, int titleId, float fontSize, bool withBracket) const {
  // Checked before any node is touched, so an unknown title leaves the previous label in place.
  // Title 0 passes, and its empty label replaces the old text.
  if (!nameNode || !nameNode->parent() || !isTitleOrNone(titleId)) return nullptr;
  const auto label = nameNode->scene().make<Label>("", kTitleFontSize);
  label->setScale(fontSize / kTitleFontSize);
  setLabelTitle(label.get(), titleId, withBracket);
  label->setAnchorPoint(nameNode->anchorPoint());
  // A name at x 100 that is 80 wide puts the title at 100 + 80 + 10 = 190. The sum uses the
  // unscaled content width and fits a name anchored at its left edge.
  label->setPosition(nameNode->position() + Point{nameNode->contentSize().width + kGapAfterName, 0});

  // The old label goes before the new one is added, since both carry the same tag.
  nameNode->parent()->removeChildByTag(kTitleLabelTag);
  nameNode->parent()->addChild(label, 1, kTitleLabelTag);
  return label.get();
}

void TitleManager::setTittlePic(Sprite* sprite, int titleId) const {
  const PlayerTitleRow* title = getTitleById(titleId);
  if (sprite && title) sprite->setTexture(title->picPath);
}

void TitleManager::setTitleBG(Sprite* sprite, int titleId) const {
  if (!sprite) return;
  const PlayerTitleRow* title = getTitleById(titleId);
  // Visibility is set both ways, so a sprite hidden for one player comes back for the next one who
  // has a title.
  sprite->setVisible(title != nullptr);
  if (title) sprite->setTexture(title->BGPath);
}
