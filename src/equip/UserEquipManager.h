// Every piece of equipment that the player owns, worn or in the bag: `game.use<UserEquipManager>()`.
// Only the server's pushes change it. Texts are in EquipDescription.h, prices in EquipCosts.h and the candidates of
// the forging operations in EquipLists.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "equip/EquipNotices.h"
#include "equip/UserEquip.h"

class Game;
struct EquipRow;
namespace Player_pb {
class RoleInfo;
}

// All but `Dress` are classes of the bag. `Part` and `Quality` go with a number.
enum class EquipClass { All, Godly, Part, Quality, Dress };

class UserEquipManager {
 public:
  explicit UserEquipManager(Game& game);

  bool hasInited() const { return init_; }
  std::optional<UserEquip> getUserEquipById(PieceId id) const;
  // As `getUserEquipById` without the copy; good until the next push.
  const UserEquip* find(PieceId id) const;

  // A piece that the store doesn't hold answers false or 0.
  bool isGodly(PieceId id) const;
  bool hasGem(PieceId id) const;
  bool isSuitbyId(PieceId id) const;
  bool canSwallow(PieceId id) const;
  int getQuality(PieceId id) const;
  // Its row of equip.txt, or an empty one.
  const EquipRow& rowOf(PieceId id) const;
  static bool isEquipGodly(const Equip_pb::EquipInfo& record);

  // Who wears what, by the role records.
  bool isEquipDressed(PieceId id) const;
  bool isDressedWithEquipInfo(const UserEquip& piece) const;
  bool isEquipDressedOnPlayer(const UserEquip& piece) const;
  // Empty for a piece that nobody wears.
  std::string getDressedRoleName(PieceId id) const;
  // The rows of SuitAttr.txt in force on the hero.
  std::vector<int> getDressedSuitAttrs() const;

  // In the order of their ids.
  PieceIds getEquipIdsByClass(EquipClass kind = EquipClass::All, int sub = 0) const;
  // Counts bag pieces only, so 0 for `Dress`.
  int countByClass(EquipClass kind, int sub = 0) const;
  int countEquipAll() const { return bagCount_; }
  int countEquipGodly() const { return countByClass(EquipClass::Godly); }
  int countEquipWithPart(int part) const { return countByClass(EquipClass::Part, part); }
  int countEquipWithQuality(int quality) const { return countByClass(EquipClass::Quality, quality); }
  int countEquipForBatchSell(int quality) const;

  // The better-equipment dots: a mercenary's with its `roleId`, else the hero's.
  bool isPartNeedNotice(int part, std::optional<int64_t> roleId = {}) const;
  void cancelNotice(int part, std::optional<int64_t> roleId = {});

  // The first load after a log-in, from the host's data store. It raises no dots.
  void check();
  void syncOneEquipInfo(const Equip_pb::EquipInfo& record);
  void deleteEquip(PieceId id);
  void takeOn(PieceId id);
  void takeOff(PieceId id);
  // Switches the bag-full dot.
  void checkPackage();
  void reset();
  void setUninited() { reset(); }

 private:
  // The classes are read off these entries, so a piece can't be left behind in one.
  struct Entry {
    UserEquip piece;
    int part = 0;
    int quality = 0;
    bool inBag = false;

    bool belongsTo(EquipClass kind, int sub) const;
  };

  const UserEquip& pieceOrEmpty(PieceId id) const;
  // Pieces may arrive before anything has read the hero's record.
  void ensureHero();
  Entry& classify(UserEquip piece);
  void setInBag(Entry& entry, bool inBag);

  std::optional<EquipNotices::Rated> rateWorn(const Player_pb::RoleInfo& role, int part) const;
  void checkPart(const Entry& entry);
  void checkPartForMercenary(const Entry& entry);
  void checkPartAfterDelete(const Entry& entry);
  void cancelNoticeAfterTakeOn(const Entry& entry);

  Game& game_;
  std::unordered_map<PieceId, Entry> entries_;
  int bagCount_ = 0;
  bool init_ = false;
  EquipNotices heroNotices_;
  EquipNotices mercenaryNotices_;
};
