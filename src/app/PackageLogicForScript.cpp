/*
 * Ties the server packets that matter on any page to the functions that handle them. The
 * constructor passes the whole route table to its base, GlobalHandlers, which owns the binding.
 * validateAndRegisterAllHandler later binds these handlers again, together with those of three
 * modules that keep handlers of their own. The handlers' bodies lie with their features, so this
 * code only decides which packet goes where.
 */
#include "app/PackageLogicForScript.h"

#include "activity/ActivityInfo.h"
#include "activity/ActivityItemSync.h"
#include "arena/ArenaData.h"
#include "battle/BattleDataHelper.h"
#include "battle/WaitingMapStatistics.h"
#include "chat/ChatHandlers.h"
#include "equip/EquipHandlers.h"
#include "guild/GuildHandlers.h"
#include "guild/battle/ABManager.h"
#include "guild/battle/ABTeamInfoManager.h"
#include "mail/MailDataHelper.h"
#include "mainscene/GiftList.h"
#include "mainscene/MainSceneHandlers.h"
#include "mercenary/MercenaryHandlers.h"
#include "player/PlayerHandlers.h"
#include "player/quests/AchievementManager.h"
#include "pvp/campwar/CampWarManager.h"
#include "recharge/RechargeHandlers.h"
#include "runtime/Game.h"
#include "shop/MarketInfo.h"
#include "skill/SkillHandlers.h"
#include "stage/elite/EliteMapHandlers.h"

namespace {

// A handler lives in its feature's folder, in a header that includes the schemas of its bodies.
std::vector<PacketRoute> allRoutes() {
  using namespace ZQ_pb;
  // Each row gives the opcode that arrives, the name of the handler object and the function that
  // takes the packet. For example, MAIL_INFO_S goes through "ZQMailInfoHandler" to
  // onReceiveMailInfo, even while an unrelated page is open. A further packet needs a row here and
  // the include of its feature's header. Take care to pair an opcode with the function for its own
  // message, since the rows are the only place where the two meet.
  return {
      {STATE_INFO_SYNC_S, "ZQStateInfoSyncHandler", onReceivePlayerStates},
      {ASSEMBLE_FINISH_S, "ZQAssemblyFinishHandler", onReceiveAsemblyFinish},
      {PLAYER_KICKOUT_S, "ZQPlayerKickOutHandler", onPlayerKickOut},
      {PUSH_CHAT_S, "ZQPushChatHandler", onReceiveChatMsg},
      {SHOP_S, "ZQMarketDropsHandler", onReceiveMarketDropsInfo},
      {SHOP_COIN_S, "ZQMarketCoinHandler", onReceiveMarketCoinsInfo},
      {NOTICE_PUSH, "ZQNoticePushHandler", onReceiveNoticePush},
      {MAIL_INFO_S, "ZQMailInfoHandler", onReceiveMailInfo},
      {NEW_MSG_SYNC_S, "ZQNewMsgHandler", onReceiveNewLeaveMessage},
      {ERROR_CODE, "ZQErrorCodeHandler", onReceiveErrorCode},
      {MISSION_LIST_S, "ZQMissionListHandler", onReceiveGiftPackage},
      {ALLIANCE_ENTER_S, "ZQAllianceEnterHandler", onReceiveAlliancePersonalInfo},
      {ALLIANCE_CREATE_S, "ZQAllianceCreateHandler", onReceiveAllianceInfo},
      {EQUIP_SYNC_FINISH_S, "ZQEquipSyncFinish", onEquipSyncFinish},
      {EQUIP_INFO_SYNC_S, "ZQSyncEquipInfoHandler", onRecieveSyncEquip},
      {ITEM_INFO_SYNC_S, "ZQSyncItemInfoHandler", onRecieveSyncItem},
      {PLAYER_CONSUME_S, "ZQPlayerConsumeHandler", onRecievePlayerConsume},
      {SEE_MERCENARY_INFO_S, "ZQSeeMercenaryInfo", onRecieveSeeMercenaryInfo},
      {SEE_OTHER_PLAYER_INFO_S, "ZQSeeOtherPlayerInfo", onRecieveSeeOtherPlayerInfo},
      {EQUIP_DRESS_S, "ZQListenEquipDress", onRecieveEquipDress},
      {ATTRIBUTE_CHANGE_NOTICE, "ZQListenAttrChange", onRecieveAttrChange},
      {MAP_STATISTICS_SYNC_S, "ZQMapStaticsSync", onReceiveMapStaticSync},
      {MESSAGE_BOX_INFO_S, "ZQOfflineMessageBox", onReceiveOfflineMessageBox},
      {MESSAGE_PUSH_S, "ZQPrivateChatMsg", onReceivePrivateChatMsg},
      {FRIEND_SHIELD_LIST_S, "ZQShieldPlayerList", onReceiveShieldPlayerList},
      {SKILL_BAG_S, "ZQSysSkillList", onReceiveSkillBag},
      {DATA_NOTIFY_S, "ZQRechargeNotify", onReceiveNotify},
      {CAMPWAR_STATE_SYNC_S, "ZQCampWarStateSync", onReceiveCampWarState},
      {CAMPWAR_INFO_SYNC_S, "ZQCampWarInFightStateSync", onReceiveCampWarInFightState},
      {LAST_CAMPWAR_RANK_SYNC_S, "ZQCampWarLastRankSync", onReceiveCampRankInfo},
      {TITLE_SYNC_S, "ZQTitleInfoSyncS", onReceivePlayerTitleInfo},
      {FETCH_SHOP_LIST_S, "ZQShopListSync", onReceiveRechargeList},
      {REGISTER_CYCLE_INFO_S, "ZQLoginDaySync", onReceiveLoginDay},
      {BOSS_VITALITY_SYNC_S, "ZQGuildBossVitalitySync", onReceiveGuildBossVitality},
      {ROLE_RING_INFO_S, "ZQRoleRingSync", onReceiveRoleRingInfoSync},
      {SKILL_INFO_SYNC_S, "ZQSkillSyncHandler", onReceiveSkillSync},
      {ELITE_MAP_INFO_SYNC_S, "ZQEliteMapSyncHandler", onReceiveEliteMapInfoSync},
      {CLIENT_SETTING_PUSH, "ZQClientSettingPush", onReceiveClientSetting},
      {ALLIANCE_BATTLE_ENTER_S, "ZQEnterAFMainSync", onReceiveAllianceBattleInfo},
      {ALLIANCE_TEAM_DETAIL_INFO_S, "ZQAllianceTeamDetailInfo", onRecieveAllianceTeamDetail},
      {PLAYER_AREA_SYNC, "ZQPlayerAreaSync", onRecievePlayAreaInfo},
      {SKILL_ENHANCE_OPEN_STATE_S, "ZQSkillEnhanceOpenState", onRecieveSEOpenInfo},
      {WORLD_BOSS_STATE_PUSH, "ZQBossStatePush", onRecieveWorldBossState},
      {CHAT_LUCK_PUSH_S, "ZQPushChatLuck", onRecieveSpringFestivalEgg},
      {QUEST_SINGLE_UPDATE_S, "ZQAchievementUpdate", onReceiveAchievementUpdate},
  };
}

}  // namespace

// The table is built once for each module object and handed over as a whole. Start-up uses this
// module early, so its handler objects exist before the entry points are defined.
PackageLogicForScript::PackageLogicForScript(Game& game) : GlobalHandlers(game, allRoutes()) {}

// The host reaches this through the entry of the same name. Calling `use` also creates a module
// that doesn't exist yet. ArenaData isn't in the start-up list, so this may be the call that first
// makes it and its handler for the defender list.
void validateAndRegisterAllHandler(Game& game) {
  game.use<PackageLogicForScript>().validateAndRegister();
  // This module and the next two hold handlers outside the table above. Another module of that
  // kind needs its own line here, or a new binding passes it over.
  game.use<ArenaData>().validateAndRegister();
  game.use<ActivityInfo>().validateAndRegister();
  game.use<BattleDataHelper>().validateAndRegister();
}
