// How a piece is drawn on any page: icon, quality frame, level, enhance level, gem sockets and godly effect; and its
// name with the step star. In layouts it is the template `equipCell`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "equip/UserEquip.h"
#include "protobuf/Const_pb.h"

class View;

// A place on a paper doll. Its nodes start with "m" and the name; its event is "on" and the name.
struct EquipSlot {
  std::string_view name;
  int part = 0;

  std::string node(std::string_view suffix = "") const { return std::string("m").append(name).append(suffix); }
  std::string event() const { return std::string("on").append(name); }
};

inline constexpr std::array<EquipSlot, 10> EquipPartNames{{
    {"Helmet", Const_pb::HELMET},
    {"Neck", Const_pb::NECKLACE},
    {"Finger", Const_pb::RING},
    {"Wrist", Const_pb::GLOVE},
    {"Waist", Const_pb::BELT},
    {"Feet", Const_pb::SHOES},
    {"Chest", Const_pb::CUIRASS},
    {"Legs", Const_pb::LEGGUARD},
    {"MainHand", Const_pb::WEAPON1},
    {"OffHand", Const_pb::WEAPON2},
}};

// The nodes of one cell of a view. It is made for one drawing: `EquipCell(view, "mA").show(piece)`.
// Icon and frame must be there; a layout may leave out any of the others.
class EquipCell {
 public:
  // "mLv", "mLvNum", "mPic", "mHand", "mAni", "mGemNode", "mGemBG1", "mGem01", with `prefix` for the "m".
  explicit EquipCell(View& view, std::string_view prefix = "m");
  // The same after the slot's name, except that the frame is the bare "mHelmet".
  EquipCell(View& view, const EquipSlot& slot);
  // One of a row of cells: "mLv3", "mPic3" and so on, "mGemBG3-1" and "mGem031".
  EquipCell(View& view, int number);

  // For a layout whose effect node has another name.
  EquipCell& effectIn(std::string nodeName);

  void show(const UserEquip& piece) const;
  // The stored piece, or the empty cell for no id. An id that the store has lost leaves the cell as it is.
  void show(std::optional<PieceId> id) const;
  // What one of the player's roles wears, or the empty cell. Gems and effect are those of the stored piece.
  void showWorn(const std::optional<Player_pb::RoleEquip>& worn) const;
  // What another player's role wears. `record` is that piece in the snapshot, if it is there.
  void showViewed(const Player_pb::RoleEquip& worn, const std::optional<Equip_pb::EquipInfo>& record) const;
  // Only a picture in a frame, such as an item's.
  void showPlain(std::string_view icon, int quality) const;
  // The invitation to choose a piece.
  void showEmpty() const;

 private:
  void showTexts(std::string_view level, std::string_view strength) const;
  void showPicture(std::string_view icon, int quality) const;
  void showGems(const UserEquip& piece) const;
  void ringFrameWithEffect() const;

  View& view_;
  std::string level_;
  std::string strength_;
  std::string icon_;
  std::string frame_;
  std::string effect_;
  std::string gemRow_;
  std::string socketStem_;
  std::string gemStem_;
};

// How far the step star stands from the name, besides the setting "EquipStarXDistance".
enum class StarGap { usual, wideAfterLongName, narrow };

// Level and name in the quality's colour in the rich text "mEquipmentName", and "mStar" behind it if there is one.
void showEquipName(View& view, int equipId, StarGap gap = StarGap::usual);
// "Lv60" above the part's name in "mLv", over what the cell has written there.
void showLevelAndPart(View& view, int equipId);

namespace NodeHelper {

// The piece's godly effect in that node, which is emptied and hidden for any other piece. The node is optional.
void addEquipAni(View& view, std::string_view nodeName, const UserEquip& piece);

}  // namespace NodeHelper
