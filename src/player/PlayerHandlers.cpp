/*
 * Takes in the server's messages about the player. The handlers pass data to the stores that own
 * it, refresh pages that show it, or put text on the screen. In the state and balance handlers,
 * `has_` checks tell a field that was sent from one left out, so that a missing field isn't taken
 * for a 0. Where a page is opened or remade, its data is stored first.
 */
#include "player/PlayerHandlers.h"

#include <fmt/core.h>

#include "activity/ActivityInfo.h"
#include "config/EquipManager.h"
#include "config/GameConfig.h"
#include "config/TextTables.h"
#include "dialogs/MessageFlow.h"
#include "equip/EquipOprHelper.h"
#include "equip/UserEquipManager.h"
#include "host/services/SoundManager.h"
#include "player/ClientSettingManager.h"
#include "player/LogOut.h"
#include "player/TitleManager.h"
#include "player/UserInfo.h"
#include "player/ViewPlayerInfo.h"
#include "player/quests/AchievementManager.h"
#include "protobuf/Const_pb.h"
#include "protobuf/EquipOpr.pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PageCatalogue.h"
#include "runtime/PageManager.h"

namespace {

using GameConfig::ColorMap::COLOR_GREEN;
using GameConfig::ColorMap::COLOR_RED;
using PageManager::refreshPage;

// Held by the game through `use`, so that the value lasts from one sync to the next.
struct LastChatSwitch {
  std::int64_t chatCloseFlag = -1;  // no setting, so that the first sync always counts as a change
};

// Null means that the reason has no message, and onPlayerKickOut then asks nothing.
const char* kickOutMessage(std::int64_t reason) {
  switch (reason) {
    case Const_pb::DUPLICATE_LOGIN:
      return "@DuplicateLogin";
    case Const_pb::SERVER_SHUTDOWN:
      return "@ServerShutDown";
    case Const_pb::LOGIN_FORBIDEN:
      return "@LoginForbiden";
    case Const_pb::KICKED_OUT:
      return "@HasKickedOut";
    default:
      return nullptr;
  }
}

void takeBalances(Game& game, const Consume_pb::SyncAttrInfo& left) {
  // These five values aren't stored here; their arrival only refreshes the main scene.
  if (left.has_gold() || left.has_coin() || left.has_level() || left.has_exp() || left.has_viplevel()) {
    refreshPage(game, "MainScenePage");
  }
  auto& player = game.use<UserInfo>().mutablePlayerInfo();
  // The message carries what is left, not what was spent, so the values are set and not
  // subtracted.
  if (left.has_honorvalue()) player.set_honorvalue(left.honorvalue());
  if (left.has_reputationvalue()) player.set_reputationvalue(left.reputationvalue());
}

std::string signedAmount(int attrId, int value) {
  // A godly attribute counts in hundredths of a percent unless it is a pure number: 250 becomes "
  // +2.5%", and -250 becomes " -2.5%". For other attributes 250 becomes " +250".
  const bool isPercentage =
      EquipManager::getAttrGrade(attrId) == Const_pb::GODLY_ATTR && !EquipManager::isGodlyAttrPureNum(attrId);
  return isPercentage ? fmt::format(" {:+.1f}%", value / 100.0) : fmt::format(" {:+}", value);
}

// A page object picks its form when it is made, so one that hasn't been made yet needs nothing.
void remakeOnSetting(Game& game, std::string_view key, std::string_view pageName) {
  auto& pages = game.use<PageCatalogue>();
  // Only the presence of the key is tested, so even a value of 0 has the page remade.
  if (game.use<ClientSettingManager>().findAndGetValueByKey(key) && pages.find(pageName)) pages.remake(pageName);
}

}  // namespace

void onReceivePlayerStates(Game& game, const Player_pb::ZQPlayerStateSync& state) {
  auto& user = game.use<UserInfo>();
  // Stored before the refreshes below, so that a page which reads the state finds the new one.
  user.setStateInfo(state);
  // std::exchange stores the new flag and returns the old one, so a sync that repeats the flag
  // refreshes nothing.
  if (std::exchange(game.use<LastChatSwitch>().chatCloseFlag, state.chatclose()) != state.chatclose()) {
    refreshPage(game, "BattlePage", "ChatCloseSwitch");
  }
  // The record is replaced whole, so a switch that it leaves out is off.
  game.host().sound().setMusicOn(state.musicon() == 1);
  game.host().sound().setEffectOn(state.soundon() == 1);

  if (state.has_curbattlemap() || state.has_fastfightbuytimes()) refreshPage(game, "BattlePage");
  if (state.has_passmapid() || state.has_bossfighttimes()) refreshPage(game, "MapPage");
  if (state.has_currentequipbagsize()) {
    game.use<UserEquipManager>().checkPackage();
    refreshPage(game, "PackagePage", "refreshBagSize");
  }
  // This count and the quest step are also kept in other stores, so they are copied there when
  // sent; a state without them leaves those stores as they were.
  if (state.has_equipsmeltrefesh()) user.mutableSmeltInfo().set_freerefreshtimes(state.equipsmeltrefesh());
  if (state.has_elitefighttimes()) refreshPage(game, "EliteMapRewardPopup");
  if (state.has_queststep()) game.use<AchievementManager>().AchievementState = state.queststep();
}

void onPlayerKickOut(Game& game, const Player_pb::ZQPlayerKickout& kickOut) {
  if (const char* message = kickOutMessage(kickOut.reason())) offerLogOut(game, message);
}

void onReceiveErrorCode(Game& game, const SysProtocol_pb::ZQErrorCode& error) {
  constexpr int kShowToPlayer = 2;
  // An error is shown only if it is flagged for the player and the table has a text for its code;
  // any other is dropped in silence.
  if (error.errflag() != kShowToPlayer) return;
  if (const TextRow* text = ConfigManager::getErrorCodeCfg(game).lookup(error.errcode())) {
    common::popString(game, text->content, COLOR_GREEN);
  }
}

void onRecievePlayerConsume(Game& game, const Consume_pb::ZQConsumeInfo& consume) {
  takeBalances(game, consume.attrinfo());
  // Gathers the changes so that the page is refreshed once after the loop, however many things
  // were spent.
  bool bagChanged = false;
  for (const auto& spent : consume.consumeitem()) {
    // A spent piece is deleted here by its id. For a tool this handler changes no count and only
    // lets the activities check the item.
    if (spent.type() == Const_pb::CHANGE_EQUIP) {
      EquipOprHelper::deleteEquip(game, PieceId{spent.id()});
      bagChanged = true;
    } else if (spent.type() == Const_pb::CHANGE_TOOLS) {
      game.use<ActivityInfo>().checkAfterItemSync(spent.itemid());
      bagChanged = true;
    }
  }
  if (bagChanged) refreshPage(game, "PackagePage");
}

void onRecieveSeeOtherPlayerInfo(Game& game, const Snapshot_pb::ZQSeeOtherPlayerInfoRet& reply) {
  // Filled before the page is pushed, so that the page can show the new player from its first
  // drawing.
  game.use<ViewPlayerInfo>().setInfo(reply);
  PageManager::pushPage(game, "ViewPlayerInfoPage");
}

void onRecieveAttrChange(Game& game, const Attribute_pb::AttrInfo& changes) {
  std::vector<FloatingLine> lines;
  for (const auto& change : changes.attribute()) {
    // A change of 0 would float as a meaningless "+0".
    if (change.attrvalue() == 0) continue;
    lines.push_back({common::getAttrName(game, change.attrid()) + signedAmount(change.attrid(), change.attrvalue()),
                     change.attrvalue() > 0 ? COLOR_GREEN : COLOR_RED});
  }
  insertMessageFlow(game, lines);
}

void onReceivePlayerTitleInfo(Game& game, const PlayerTitle_pb::ZQTitleInfoSyncS& sync) {
  game.use<TitleManager>().setTitleInfo(sync);
}

void onReceiveClientSetting(Game& game, const Player_pb::ZQClientSetting& settings) {
  // The settings must be stored first, because remakeOnSetting looks its keys up there and would
  // otherwise judge by the previous push.
  game.use<ClientSettingManager>().onReceivePacket(settings);
  remakeOnSetting(game, "IsUseNewPackagePage", "PackagePage");
  remakeOnSetting(game, "IsUseNewSkillPage", "SkillPage");
}
