/*
 * Switches the battle page between its battle and chat panels and redraws what stands around the
 * fight. The panel, the channel and the next opponent live in the shared BattleState, so methods
 * change that state first and then call refreshChatPage, which draws from it. The scene comes in
 * when a next opponent is announced, to play the matching animation.
 */
#include "battle/BattleMainPageHelper.h"

#include "battle/idle/BattleFightSceneHelper.h"
#include "battle/report/BattleResultPopPage.h"
#include "chat/ChatLists.h"
#include "config/StageTables.h"
#include "config/Templates.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"

BattleMainPageHelper::BattleMainPageHelper(Page& page, BattleFightSceneHelper& scene)
    : page_(page), scene_(scene), state_(page.game().use<BattleState>()) {}

void BattleMainPageHelper::showBattlePanel(bool visible) {
  state_.currentPageIndex = visible ? BattlePageEnum::PAGE_BATTLE : BattlePageEnum::PAGE_CHAT;
  page_.setVisible({{"mBattleJournalNode", visible}, {"mWordChatNode", !visible}});
  refreshChatPage();
}

void BattleMainPageHelper::showPage(BattlePageEnum panel, int channel) {
  // Stored before the switch, because showBattlePanel redraws the chat at once.
  state_.currentChanel = channel;
  showBattlePanel(panel == BattlePageEnum::PAGE_BATTLE);
}

void BattleMainPageHelper::onBattleJournal() {
  // Cleared before the redraw, which shows mChatPointNode from this flag.
  page_.game().use<ChatLists>().hasNewChatComing = false;
  showBattlePanel(true);
}

void BattleMainPageHelper::onWorldChat() {
  page_.game().use<ChatLists>().hasNewChatComing = false;
  showBattlePanel(false);
}

void BattleMainPageHelper::refreshChatPage() {
  chat_.refreshChatPage();
  refreshChatPageLabels();
  refreshNextFightName();
  // inBattleOrChat() is true for PAGE_BATTLE alone, so the mark for new chat shows only while the
  // battle panel is in front.
  page_.setVisible("mChatPointNode", state_.inBattleOrChat() && page_.game().use<ChatLists>().hasNewChatComing);
}

void BattleMainPageHelper::refreshChatPageLabels() {
  if (!state_.inBattleOrChat()) return;
  Game& game = page_.game();
  const auto mapId = static_cast<int>(game.use<UserInfo>().stateInfo().curbattlemap());
  // A map id without a row gives an empty title.
  const MapRow* map = ConfigManager::getMapCfg(game).find(mapId);
  page_.setText("mBattleStatisticsName", map ? map->name : "");
}

void BattleMainPageHelper::refreshNextFightName() {
  const auto& name = state_.nextChanllengeName;
  page_.setVisible("mBattleNextNode", name.has_value());
  // Without an opponent the line is emptied as well as hidden, and no animation starts.
  if (!name) return page_.setRichText("mBattleNextName", "");

  Game& game = page_.game();
  BattleResultPopPage_setBossName(game, *name);
  page_.setRichText("mBattleNextName",
                    common::fillFightLog(game, "NextChanllengePerson", common::checkStringLegal(*name)));
  if (state_.nextFightIsBoss) {
    scene_.ShowNextFightBossAni();
  } else {
    scene_.ShowNextFightArenaAni();
  }
}

void BattleMainPageHelper::refreshSkipNode(bool shown) { page_.setVisible("mSkipNode", shown); }

// nextFightIsBoss keeps its value; refreshNextFightName reads it only while a name is set.
void BattleMainPageHelper::resetData() {
  state_.currentChanel = Const_pb::CHAT_WORLD;
  state_.nextChanllengeName.reset();
  chat_.resetData();
}
