/*
 * Draws ladder entries into views for the arena page and the ranking popup. `drawFighter` writes
 * the common part of a row, and `drawDetails` or `drawStanding` adds the rest according to the
 * list. Rows are reused, so optional parts are set in both cases, shown or hidden, filled or
 * blank. The title and reward helpers work on any view with the right nodes, which lets the arena
 * page use them for the player's own panel.
 */
#include "arena/ArenaRows.h"

#include "arena/ArenaData.h"
#include "config/ResManagerForScript.h"
#include "config/Templates.h"
#include "host/services/VaribleManager.h"
#include "mercenary/ViewMercenaryInfoPage.h"
#include "player/GuildLabel.h"
#include "player/RoleManager.h"
#include "player/TitleManager.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "runtime/PageManager.h"
#include "runtime/View.h"

namespace ArenaRows {
namespace {

constexpr int kRewardTemplate = 62;
constexpr int kTrophies = 3;
constexpr int kDefaultTitleSize = 24;
constexpr int kPlayerIdentity = 2;

// An id that the table doesn't have gives an empty icon name instead of a null access.
template <class Table>
std::string iconOf(const Table& table, int id) {
  const auto* row = table.lookup(id);
  return row ? row->icon : "";
}

// The same `cfgitemid` field points into the role table for a player and into the monster table
// for any other identity, so the identity has to be checked first.
std::string headOf(Game& game, const Entry& entry) {
  return entry.identitytype() == kPlayerIdentity ? iconOf(ConfigManager::getRoleCfg(game), entry.cfgitemid())
                                                 : iconOf(ConfigManager::getMonsterCfg(game), entry.cfgitemid());
}

// The layout hides the ring; an entry with a mercenary shows it, and a reused row hides it again.
void drawMercenary(View& row, const Entry& entry) {
  Game& game = row.game();
  row.setVisible("mMerNode", entry.has_roleitemid());
  if (entry.has_roleitemid()) {
    row.setImage("mMerPic", RoleManager::getIconById(game, static_cast<int>(entry.roleitemid())));
  }
  row.on("onMerHand", [&game, entry] {
    // The ring depends on `roleitemid` but the tap depends on `mercenaryid`, so a visible ring
    // without a mercenary id does nothing when tapped.
    if (entry.has_mercenaryid()) PageManager::viewMercenaryInfo(game, entry.playerid(), entry.mercenaryid());
  });
}

}  // namespace

void drawFighter(View& row, const Entry& entry, std::string_view afterName) {
  Game& game = row.game();
  const bool npc = isArenaNpc(entry);
  row.setText({{"mLv", numbered("Lv.", entry.level())},
               {"mRankingNum", entry.rank()},
               {"mFightingNum", entry.fightvalue()},
               {"mArenaName", entry.name() + std::string(afterName) + (npc ? row.text("@ArenaPlayType") : "")}});
  row.setImage("mPic", headOf(game, entry));
  // Captures only the id and the NPC mark, not the entry, whose reference may be gone by the time
  // of the tap. An NPC has no card to open and gets a message instead.
  row.on("onHand", [&game, npc, id = entry.playerid()] {
    if (npc) return MessageBoxPage::Msg_Box_Lan(game, "@CheckNPCErro");
    PageManager::viewPlayerInfo(game, id, true);
  });
}

void drawDetails(View& row, const Entry& entry, std::string_view titleSizeSetting) {
  GuildLabel::of(entry).show(row, "mGuildName");
  drawMercenary(row, entry);
  row.setImage("mProfession", RoleManager::getAttrById(row.game(), professionRow(entry), &RoleRow::proIcon));
  drawTitle(row, entry.titleid(), titleSizeSetting, true);
}

void drawStanding(View& row, const Entry& entry) {
  row.setText("mPersonalSignature", entry.signature());
  // Sets every trophy on each call, so a reused row loses its old one. Rank 2 shows only the
  // second trophy and its background; rank 0 or 7 shows only the fourth background, set below.
  for (int rank = 1; rank <= kTrophies; ++rank) {
    row.setVisible(numbered("mTrophy0", rank), entry.rank() == rank);
    row.setVisible(numbered("mTrophyBG0", rank), entry.rank() == rank);
  }
  row.setVisible("mTrophyBG04", entry.rank() < 1 || entry.rank() > kTrophies);
}

void drawTitle(View& view, int64_t titleId, std::string_view sizeSetting, bool withBracket) {
  const auto& titles = view.game().use<TitleManager>();
  const int size = view.game().host().settings().getInt(sizeSetting, kDefaultTitleSize);
  // An unknown title counts as none, or a recycled row would keep its last one.
  const PlayerTitleRow* title = titles.getTitleById(static_cast<int>(titleId));
  titles.setBMFontLabelTittle(view.findNode("mArenaName"), title ? title->id : 0, static_cast<float>(size),
                              withBracket);
}

// Each reward that resolves adds two values, its name and its count, and the others are skipped.
// Two rewards therefore fill slots 1 to 4 of the template. With no values the line is empty and
// the label is blanked.
void setRankReward(View& view, std::string_view rewards) {
  std::vector<Text> values;
  for (const Reward& reward : common::parseItemWithComma(rewards)) {
    if (const auto resource = ResManagerForScript::getResInfoByTypeAndId(view.game(), reward)) {
      values.insert(values.end(), {resource->name, resource->count});
    }
  }
  const std::string line = values.empty() ? "" : common::htmlTemplate(view.game(), kRewardTemplate);
  // A rank may give fewer rewards than the template has slots for.
  while (line.find(numbered("#v", std::ssize(values) + 1) + "#") != std::string::npos) values.emplace_back("");
  view.setRichText("mReward", common::fillSlots(line, values));
}

// Only the last two decimal digits of `prof` pick the row, so 203 gives row 3.
int professionRow(const Entry& entry) { return static_cast<int>(entry.prof() % 100); }

}  // namespace ArenaRows
