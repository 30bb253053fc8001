// The player's titles, and how anyone's title is written on a page: `game.use<TitleManager>()`.
// Title id 0 is no title.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/RoleTables.h"

class Label;
class Node;
class Sprite;
namespace PlayerTitle_pb {
class ZQTitleInfoSyncS;
}

class TitleManager {
 public:
  struct Entry : PlayerTitleRow {
    bool haveTitle = false;
  };

  explicit TitleManager(Game& game) : game_(game) {}

  int myNowTitleId() const { return myNowTitleId_; }
  // Nothing until the first title push.
  const std::optional<std::vector<int>>& myOwnTitleIds() const { return myOwnTitleIds_; }
  void setTitleInfo(const PlayerTitle_pb::ZQTitleInfoSyncS& sync);
  // Only asks: the shown title changes with the next push.
  void setMyNowTitle(int titleId);
  // Every title: the owned ones first, then by falling rank, then by id.
  std::vector<Entry> orderTitle() const;
  void reset();

  const PlayerTitleRow* getTitleById(int titleId) const;
  std::optional<std::string> getTitleStrById(int titleId) const;
  std::optional<int> getTitleTypeById(int titleId) const;
  std::string getTittlePic(int titleId) const;
  std::string getTittleBG(int titleId) const;

  // The nodes may be null. A label is emptied for no title and left alone for an unknown one.
  Label* setLabelTitle(Label* label, int titleId, bool withBracket = false) const;
  Label* setLabelTitleWithBG(Label* label, int titleId) const;
  void setLabelTitleDescription(Label* label, int titleId) const;
  // Puts a new label to the right of a name, in place of the one put there before. Set the name first.
  Label* setBMFontLabelTittle(Node* nameNode, int titleId, float fontSize = 24, bool withBracket = false) const;
  void setTittlePic(Sprite* sprite, int titleId) const;
  // Hides the sprite when there is no such title.
  void setTitleBG(Sprite* sprite, int titleId) const;

 private:
  bool isTitleOrNone(int titleId) const { return titleId == 0 || getTitleById(titleId); }

  Game& game_;
  int myNowTitleId_ = 0;
  std::optional<std::vector<int>> myOwnTitleIds_;
};
