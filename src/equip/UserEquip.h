// One owned piece of equipment as a plain value, and the godly rules that follow from it alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Equip_pb {
class EquipInfo;
}
namespace Player_pb {
class RoleEquip;
}

// The server's id of one piece. The wire calls both this and the row of equip.txt "equipId".
enum class PieceId : int64_t {};
using PieceIds = std::vector<PieceId>;

constexpr int64_t wireId(PieceId id) { return static_cast<int64_t>(id); }

// One unit of a stack of godly experience stones. Bag ids and piece ids overlap, hence the two types.
struct ExpStone {
  int64_t bagId = 0;
  int itemId = 0;

  bool operator==(const ExpStone&) const = default;
};

// What a selection list offers and a forging slot holds.
using Fodder = std::variant<PieceId, ExpStone>;

inline constexpr int kGemSocketCount = 4;
// Socket 1 first: nothing while unpunched, 0 when empty, else the gem's item id.
using GemSockets = std::array<std::optional<int>, kGemSocketCount>;

// The first godly attribute grows with common experience, the second with reputation experience.
enum class GodlyPos { first, second };
inline constexpr std::array kGodlyPositions{GodlyPos::first, GodlyPos::second};

struct GodlyAttribute {
  int attrId = 0;
  int star = 0;
  int64_t exp = 0;

  explicit operator bool() const { return attrId > 0; }
};

struct UserEquip {
  struct Attribute {
    int grade = 0;
    int id = 0;
    int value = 0;
  };

  static UserEquip from(const Equip_pb::EquipInfo& record);
  // A role's worn entry knows neither attributes nor score, so the piece reads as not godly.
  static UserEquip from(const Player_pb::RoleEquip& worn);

  const GodlyAttribute& godly(GodlyPos pos) const { return pos == GodlyPos::first ? firstGodly : secondGodly; }
  bool isGodly() const { return firstGodly || secondGodly; }
  bool hasGem() const;
  bool hasSocket() const;
  // Whether that godly attribute is there and short of its last star.
  bool canGrow(GodlyPos pos) const;
  bool canSwallow() const { return canGrow(GodlyPos::first) || canGrow(GodlyPos::second); }
  // Whether this piece fits `eater`: one that can grow only one attribute takes no piece that has the other.
  bool isSwallowable(const UserEquip& eater) const;
  // The position that a piece with exactly one godly attribute lacks; else nothing.
  std::optional<GodlyPos> canCompound() const;
  // The layout of its godly effect.
  std::string getGodlyAni() const;

  PieceId id{};
  int equipId = 0;  // the row of equip.txt
  int strength = 0;
  int64_t score = 0;
  GodlyAttribute firstGodly;
  GodlyAttribute secondGodly;
  GemSockets gems;
  std::vector<Attribute> attributes;
};
