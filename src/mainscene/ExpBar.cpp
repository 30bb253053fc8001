/*
 * Sets the main frame's experience bar from the hero's level and experience, and leaves it as it
 * was when either the experience or the level's row is absent.
 */
#include "mainscene/ExpBar.h"

#include "config/GameConfig.h"
#include "config/RoleTables.h"
#include "host/frame/MainFrame.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"

void MainFrame_RefreshExpBar(Game& game) {
  const auto& hero = game.use<UserInfo>().roleInfo();
  if (!hero.has_exp()) return;
  MainFrame& frame = game.host().mainFrame();
  // At the level limit the bar is simply full, with no table lookup.
  if (hero.level() >= GameConfig::LevelLimit::PlayerLevel) {
    frame.setExpBar(1);
    return;
  }
  const RoleLevelExpRow* level = ConfigManager::getRoleLevelExpCfg(game).find(static_cast<int>(hero.level()));
  if (!level) {
    game.reportError("MainFrame_RefreshExpBar roleExpCfg nextLevelExp is nil");
    return;
  }
  // With 250 of 1000 the share is 0.25; a negative share is not drawn.
  if (const double share = common::ratio(hero.exp(), level->exp); share >= 0) frame.setExpBar(share);
}
