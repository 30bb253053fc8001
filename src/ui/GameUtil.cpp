/*
 * Sums a hero's experience across levels, plays the level-up effect, and passes the font and cache
 * requests to the host's call record. The effect hangs from a holder node on the main frame, which
 * is added at first use and found again by its tag, so later calls only swap its child.
 */
#include "ui/GameUtil.h"

#include "config/GameConfig.h"
#include "config/RoleTables.h"
#include "host/frame/MainFrame.h"
#include "host/net/GamePrecedure.h"
#include "host/scene/Layout.h"
#include "host/scene/Scene.h"
#include "host/services/CallLog.h"
#include "runtime/Game.h"

namespace {

struct BoldFont {
  explicit BoldFont(Game& game) {
    game.host().calls().record("create_font_forScript", {"HelveticaBD24", "0xffffffff", "24"});
  }
};

Node& levelUpHolder(Game& game) {
  constexpr int kTag = GameConfig::Tag::TipLevelUp;
  Layout& frame = game.host().mainFrame().layout();
  if (Node* holder = frame.getChildByTag(kTag)) return *holder;

  const Size window = frame.scene().windowSize();
  auto holder = frame.scene().make<Node>();
  holder->setPosition({window.width / 2, window.height / 2});
  frame.addChild(holder, kTag, kTag);
  return *holder;
}

}  // namespace

namespace GameUtil {

// `exp` comes in as the part within the present level, and the completed levels are added to it:
// at level 3 with 50, rows 1 and 2 count and row 3 does not.
int64_t getTotalExpByLevelAndExp(Game& game, int level, int64_t exp) {
  for (const RoleLevelExpRow& row : ConfigManager::getRoleLevelExpCfg(game)) {
    if (row.level >= 1 && row.level < level) exp += row.exp;
  }
  return exp;
}

void showLevelUpAni(Game& game) {
  if (game.host().procedure().isInLoadingScene()) return;
  Node& holder = levelUpHolder(game);
  holder.removeAllChildren();
  const auto effect = holder.scene().createLayout("A_LevelUp");
  holder.addChild(effect);
  effect->runAnimation(Layout::kDefaultTimeline);
}

void createFont(Game& game) { game.use<BoldFont>(); }

void purgeCachedData(Game& game) { game.host().calls().record("purgeCachedData"); }

}  // namespace GameUtil
