/*
 * Keeps one entry for each owned piece, with its part, its quality and whether it lies in the bag,
 * and derives class lists, counts and red dots from them. The first load is made by check, from
 * the host's data; after that, pushes change single entries through syncing, taking on, taking off
 * and deleting. The bag count moves with the entries' bag flags and drives the package dot. Two
 * separate notice groups hold the better-equipment dots of the hero and of the mercenaries. After
 * a reset, check loads everything again.
 */
#include "equip/UserEquipManager.h"

#include <algorithm>
#include <map>

#include "config/EquipManager.h"
#include "equip/WearRules.h"
#include "host/net/ServerDateManager.h"
#include "mercenary/UserMercenaryManager.h"
#include "player/RedNotice.h"
#include "player/UserInfo.h"
#include "protobuf/Const_pb.h"
#include "protobuf/Equip.pb.h"
#include "protobuf/Player.pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PBHelper.h"

namespace {

constexpr int64_t kDefaultBagSize = 40;
constexpr int64_t kHero = 0;  // the hero's dots outlast a change of its role id
constexpr std::array PartForMercenary{Const_pb::CUIRASS, Const_pb::LEGGUARD, Const_pb::WEAPON1, Const_pb::WEAPON2};

// The mercenaries whose profession can wear the piece; none at all unless its part is one of the
// four above. The pointers lead into the host's data and are not owned here, so use them at once
// and don't keep them.
std::vector<const Player_pb::RoleInfo*> mercenariesFor(Game& game, int equipId) {
  std::vector<const Player_pb::RoleInfo*> wearers;
  if (std::ranges::count(PartForMercenary, EquipManager::getPartById(game, equipId)) == 0) return wearers;
  const ServerDateManager& data = game.host().serverData();
  for (int index = 0; index < data.getRoleInfoTotalSize(); ++index) {
    const Player_pb::RoleInfo* role = data.getRoleInfoByIndexForScript(index);
    if (role && EquipManager::isDressable(game, equipId, static_cast<int>(role->prof()))) wearers.push_back(role);
  }
  return wearers;
}

bool fitsHero(Game& game, int equipId) { return EquipManager::isDressable(game, equipId, game.use<UserInfo>().prof()); }

}  // namespace

UserEquipManager::UserEquipManager(Game& game)
    : game_(game),
      heroNotices_([&game](bool on) { PageManager::showRedNotice(game, RedNotice::Equipment, on); }),
      mercenaryNotices_([&game](bool on) { PageManager::showRedNotice(game, RedNotice::Mercenary, on); }) {}

// Single pieces

const UserEquip* UserEquipManager::find(PieceId id) const {
  // The pointer leads into the store and is dead once the piece is deleted or the store reset;
  // getUserEquipById gives a copy instead.
  const auto found = entries_.find(id);
  return found == entries_.end() ? nullptr : &found->second.piece;
}

// An unknown id reads as a default piece: not godly, no gem, score 0. The short queries below
// build on this and need no null checks, and rowOf then looks up row 0.
const UserEquip& UserEquipManager::pieceOrEmpty(PieceId id) const {
  static const UserEquip kNone;
  const UserEquip* piece = find(id);
  return piece ? *piece : kNone;
}

std::optional<UserEquip> UserEquipManager::getUserEquipById(PieceId id) const {
  const UserEquip* piece = find(id);
  return piece ? std::optional(*piece) : std::nullopt;
}

bool UserEquipManager::isGodly(PieceId id) const { return pieceOrEmpty(id).isGodly(); }
bool UserEquipManager::hasGem(PieceId id) const { return pieceOrEmpty(id).hasGem(); }
bool UserEquipManager::canSwallow(PieceId id) const { return pieceOrEmpty(id).canSwallow(); }
const EquipRow& UserEquipManager::rowOf(PieceId id) const {
  return EquipManager::getEquipCfgById(game_, pieceOrEmpty(id).equipId);
}
bool UserEquipManager::isSuitbyId(PieceId id) const { return rowOf(id).suitId > 0; }
int UserEquipManager::getQuality(PieceId id) const { return rowOf(id).quality; }
bool UserEquipManager::isEquipGodly(const Equip_pb::EquipInfo& record) { return UserEquip::from(record).isGodly(); }

// Wearers

bool UserEquipManager::isEquipDressed(PieceId id) const {
  const UserEquip* piece = find(id);
  return piece && isDressedWithEquipInfo(*piece);
}

bool UserEquipManager::isDressedWithEquipInfo(const UserEquip& piece) const {
  return isEquipDressedOnPlayer(piece) || UserMercenaryManager::isEquipDressed(game_, wireId(piece.id));
}

bool UserEquipManager::isEquipDressedOnPlayer(const UserEquip& piece) const {
  // Only the slot of the piece's own part can hold it. The piece ids are compared because several
  // pieces can share one row of the table.
  const auto worn = game_.use<UserInfo>().getEquipByPart(EquipManager::getPartById(game_, piece.equipId));
  return worn && PieceId{worn->equipid()} == piece.id;
}

std::string UserEquipManager::getDressedRoleName(PieceId id) const {
  const UserEquip* piece = find(id);
  if (piece && isEquipDressedOnPlayer(*piece)) return common::getLanguageString(game_, "@MainRole");
  // Also reached when the store doesn't know the piece, as the mercenaries are asked by id alone.
  return UserMercenaryManager::getEquipDressedBy(game_, wireId(id));
}

std::vector<int> UserEquipManager::getDressedSuitAttrs() const {
  std::map<int, int> wornBySuit;
  for (const auto& worn : game_.use<UserInfo>().roleInfo().equips()) {
    // Counts the worn pieces of each suit; rows without a suit are skipped.
    if (const int suitId = rowOf(PieceId{worn.equipid()}).suitId; suitId > 0) ++wornBySuit[suitId];
  }
  std::vector<int> attrIds;
  for (const auto& [suitId, count] : wornBySuit) {
    const SuitRow* suit = ConfigManager::getSuitCfg(game_).lookup(suitId);
    if (!suit) continue;
    // The bonuses are earned in their order, whichever of the conditions are met.
    const auto met = std::ranges::count_if(suit->conditions, [count = count](int needed) { return count >= needed; });
    // With conditions 2, 4 and 6 and five pieces worn, two are met, so the first two attributes
    // are taken. The minimum keeps the copy inside a shorter attribute list.
    std::copy_n(suit->attrIds.begin(), std::min(met, std::ssize(suit->attrIds)), std::back_inserter(attrIds));
  }
  return attrIds;
}

// Classes

bool UserEquipManager::Entry::belongsTo(EquipClass kind, int sub) const {
  // The sub value matters for Part and Quality only. Every class but Dress is limited to the bag,
  // so Dress shares no piece with the others.
  switch (kind) {
    case EquipClass::All:
      return inBag;
    case EquipClass::Godly:
      return inBag && piece.isGodly();
    case EquipClass::Part:
      return inBag && part == sub;
    case EquipClass::Quality:
      return inBag && quality == sub;
    case EquipClass::Dress:
      return !inBag;
  }
  return false;
}

PieceIds UserEquipManager::getEquipIdsByClass(EquipClass kind, int sub) const {
  PieceIds ids;
  for (const auto& [id, entry] : entries_) {
    if (entry.belongsTo(kind, sub)) ids.push_back(id);
  }
  // Callers get ascending ids, whatever order the store itself iterates in.
  std::ranges::sort(ids);
  return ids;
}

int UserEquipManager::countByClass(EquipClass kind, int sub) const {
  // Worn pieces count as 0 here, although getEquipIdsByClass does list them.
  return kind == EquipClass::Dress ? 0 : static_cast<int>(getEquipIdsByClass(kind, sub).size());
}

int UserEquipManager::countEquipForBatchSell(int quality) const {
  // The Quality class already limits this to the bag; godly pieces and those that hold gems are
  // not counted.
  const auto isSellable = [this](PieceId id) { return !isGodly(id) && !hasGem(id); };
  return static_cast<int>(std::ranges::count_if(getEquipIdsByClass(EquipClass::Quality, quality), isSellable));
}

// Pushes

UserEquipManager::Entry& UserEquipManager::classify(UserEquip piece) {
  const EquipRow& row = EquipManager::getEquipCfgById(game_, piece.equipId);
  Entry& entry = entries_[piece.id];
  // A repeated sync replaces the piece but carries the old bag flag over. Only setInBag may change
  // that flag, or the bag count would drift. The id was used for the lookup above, before the
  // piece is moved away.
  entry = {std::move(piece), row.part, row.quality, entry.inBag};
  return entry;
}

void UserEquipManager::setInBag(Entry& entry, bool inBag) {
  // The difference of the two flags is -1, 0 or 1, so setting the same state twice doesn't count
  // the piece twice.
  bagCount_ += inBag - entry.inBag;
  entry.inBag = inBag;
  // Silent during the first load, which checks once at its end.
  if (init_) checkPackage();
}

// Whether a piece is worn or fits depends on the hero's role data, so this must run before those
// questions are asked. It fetches the role only while its level is missing.
void UserEquipManager::ensureHero() {
  UserInfo& user = game_.use<UserInfo>();
  if (!user.roleInfo().has_level()) user.syncRoleInfo();
}

void UserEquipManager::check() {
  // Later calls do nothing until a reset.
  if (init_) return;
  const ServerDateManager& data = game_.host().serverData();
  if (data.getEquipInfoTotalSize() > 0) ensureHero();
  for (int index = 0; index < data.getEquipInfoTotalSize(); ++index) {
    Entry& entry = classify(UserEquip::from(*data.getEquipInfoByIndexForScript(index)));
    // The record doesn't decide where the piece is; the hero and the mercenaries are asked who
    // wears it.
    setInBag(entry, !isDressedWithEquipInfo(entry.piece));
  }
  // Set after the loop, so that the bag is checked once and not for each piece. Loaded pieces are
  // not weighed for better-equipment dots; only synced ones are.
  init_ = true;
  checkPackage();
}

void UserEquipManager::syncOneEquipInfo(const Equip_pb::EquipInfo& record) {
  // Without an id there is no key to store the piece under.
  if (!record.has_id()) return;
  ensureHero();
  // Must be asked before classify, which creates the entry.
  const bool isNew = !entries_.contains(PieceId{record.id()});
  Entry& entry = classify(UserEquip::from(record));
  // A new piece starts in the bag, and takeOn moves it out later. A known piece keeps its place,
  // so an enhanced piece that is worn stays worn.
  if (isNew) setInBag(entry, true);
  checkPart(entry);
}

void UserEquipManager::deleteEquip(PieceId id) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  // Takes the piece out of the bag count first. The entry has to live until its dots have been
  // withdrawn, so erasing comes last.
  setInBag(found->second, false);
  checkPartAfterDelete(found->second);
  entries_.erase(found);
}

void UserEquipManager::takeOn(PieceId id) {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return;
  // Only records that the piece left the bag; who wears it is read from the role data when needed.
  setInBag(found->second, false);
  cancelNoticeAfterTakeOn(found->second);
}

void UserEquipManager::takeOff(PieceId id) {
  if (const auto found = entries_.find(id); found != entries_.end()) setInBag(found->second, true);
}

void UserEquipManager::checkPackage() {
  const auto& state = game_.use<UserInfo>().stateInfo();
  // Until the server has sent a bag size, the default applies.
  const int64_t capacity = state.has_currentequipbagsize() ? state.currentequipbagsize() : kDefaultBagSize;
  // The dot shows from the moment the bag is full: at 40 of 40, not at 39.
  PageManager::showRedNotice(game_, RedNotice::Package, bagCount_ >= capacity);
}

void UserEquipManager::reset() {
  entries_.clear();
  bagCount_ = 0;
  init_ = false;
  heroNotices_.reset();
  mercenaryNotices_.reset();
  // Runs after the count is back at zero, so that the package dot follows the emptied bag.
  checkPackage();
}

// Red dots

bool UserEquipManager::isPartNeedNotice(int part, std::optional<int64_t> roleId) const {
  // Without a role id the question is about the hero, who has a fixed key in a group of its own.
  return (roleId ? mercenaryNotices_ : heroNotices_).hasDot({roleId.value_or(kHero), part});
}

void UserEquipManager::cancelNotice(int part, std::optional<int64_t> roleId) {
  (roleId ? mercenaryNotices_ : heroNotices_).cancel({roleId.value_or(kHero), part});
}

std::optional<EquipNotices::Rated> UserEquipManager::rateWorn(const Player_pb::RoleInfo& role, int part) const {
  const auto* worn = PBHelper::getRoleEquipByPart(role.equips(), part);
  // An empty slot gives nothing, which the notices treat as needing any piece that fits.
  if (!worn || worn->equipid() <= 0) return std::nullopt;
  const PieceId id{worn->equipid()};
  // A worn piece that is not in the store yet rates 0, so any positive score beats it.
  return EquipNotices::Rated{id, pieceOrEmpty(id).score};
}

// Weighs a synced piece for the hero first and then, if it is still free, for the mercenaries. A
// piece that the hero can't wear goes straight to them.
void UserEquipManager::checkPart(const Entry& entry) {
  const UserEquip& piece = entry.piece;
  if (fitsHero(game_, piece.equipId)) {
    const auto worn = rateWorn(game_.use<UserInfo>().roleInfo(), entry.part);
    const bool heroWearsIt = worn && worn->id == piece.id;
    // Fits the hero but is worn by someone else, so it raises no dot.
    if (!entry.inBag && !heroWearsIt) return;
    const bool weighed = heroNotices_.offer({kHero, entry.part}, {piece.id, piece.score}, worn);
    // The mercenaries get no offer when the hero already has a better notice for this part or
    // wears the piece.
    if (!weighed || heroWearsIt) return;
  }
  checkPartForMercenary(entry);
}

void UserEquipManager::checkPartForMercenary(const Entry& entry) {
  for (const Player_pb::RoleInfo* role : mercenariesFor(game_, entry.piece.equipId)) {
    // Each mercenary has a slot of its own, so one piece can raise several dots at once.
    mercenaryNotices_.offer({role->roleid(), entry.part}, {entry.piece.id, entry.piece.score},
                            rateWorn(*role, entry.part));
  }
}

void UserEquipManager::checkPartAfterDelete(const Entry& entry) {
  // The notices compare scores, not ids: deleting a piece of 90 leaves a dot for 120 alone, while
  // deleting one of 120 or more clears it.
  if (fitsHero(game_, entry.piece.equipId)) heroNotices_.withdraw({kHero, entry.part}, entry.piece.score);
  for (const Player_pb::RoleInfo* role : mercenariesFor(game_, entry.piece.equipId)) {
    mercenaryNotices_.withdraw({role->roleid(), entry.part}, entry.piece.score);
  }
}

void UserEquipManager::cancelNoticeAfterTakeOn(const Entry& entry) {
  // Once the hero wears the piece, mercenary entries that name it are cancelled. Otherwise the
  // hero's notice for that part goes, whichever piece it named.
  if (isEquipDressedOnPlayer(entry.piece)) {
    mercenaryNotices_.cancelNaming(entry.part, entry.piece.id);
  } else {
    cancelNotice(entry.part);
  }
}
