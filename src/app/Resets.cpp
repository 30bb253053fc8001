/*
 * Clears what the client remembers of a player by running tables of named steps. A change of
 * player runs the full table and then the further one, while a new log-in of the same player runs
 * only the short one. All three go through runResetSteps, which takes the steps in table order and
 * runs each under the host's diagnostics. A step is a plain function on Game, so methods of stores
 * are wrapped to fit.
 */
#include "app/Resets.h"

#include "activity/ActivityInfo.h"
#include "arena/ArenaPage.h"
#include "battle/BattlePage.h"
#include "battle/BattlePages.h"
#include "battle/WaitingMapStatistics.h"
#include "chat/ChatLists.h"
#include "chat/ChatManager.h"
#include "chat/LeaveMessageDetailPage.h"
#include "chat/LeaveMessagePage.h"
#include "chat/VoiceChatManager.h"
#include "equip/UserEquipManager.h"
#include "equip/pages/MeltPage.h"
#include "guild/GuildDataManager.h"
#include "guild/GuildPages.h"
#include "guild/battle/ABManager.h"
#include "guild/battle/ABPages.h"
#include "host/Diagnostics.h"
#include "item/GemCompoundManager.h"
#include "item/bag/PackagePage.h"
#include "mail/MailDataHelper.h"
#include "mail/MailPages.h"
#include "mainscene/GiftList.h"
#include "mainscene/MainScenePages.h"
#include "mainscene/NoticePointState.h"
#include "mercenary/MercenaryHaloManager.h"
#include "mercenary/MercenaryPages.h"
#include "player/GlobalData.h"
#include "player/TitleManager.h"
#include "player/UserInfo.h"
#include "player/pages/ChangeNamePage.h"
#include "player/quests/AchievementManager.h"
#include "pvp/campwar/CampWarManager.h"
#include "pvp/crossserver/CrossServerPages.h"
#include "pvp/teamwar/TeamWarData.h"
#include "pvp/worldboss/WorldBossManager.h"
#include "reward/GoodsViewPage.h"
#include "reward/GrantRecords.h"
#include "runtime/Game.h"
#include "shop/MarketInfo.h"
#include "skill/SEManager.h"
#include "skill/SkillManager.h"
#include "skill/SkillPages.h"
#include "stage/dungeon/MultiEliteDataManger.h"
#include "stage/dungeon/MultiEliteRoomMembersPage.h"
#include "stage/elite/EliteMapManager.h"
#include "stage/elite/EliteMapResultPopups.h"
#include "tasksystem/TaskData.h"

namespace {

// Gives a store's `reset` method the signature of a step, so that callReset<UserInfo> can stand in
// a constexpr table. `use` yields the game's shared store, so the reset reaches the same object
// that the other modules read.
template <class Store>
void callReset(Game& game) {
  game.use<Store>().reset();
}

// Assigns a newly built store over the shared one. Fields go back to their initial values,
// including ones added later, without a list to maintain. The object itself stays in place, so
// references to it remain valid. The store must be default-constructible and assignable, which a
// store that needs the Game in its constructor is not.
template <class Store>
void toStartValues(Game& game) {
  game.use<Store>() = Store();
}

// This wrapper and the two after it exist because the methods aren't called `reset`, so callReset
// can't name them.
void resetGuild(Game& game) { game.use<GuildDataManager>().resetTwoPage(); }

void resetHalos(Game& game) { game.use<MercenaryHaloManager>().resetData(); }

void resetSpecialty(Game& game) { game.use<SEManager>().ResetData(); }

// The order matters: a later step may read what an earlier one has cleared.
constexpr ResetStep kFullReset[] = {
    {"UserEquipManager::reset", callReset<UserEquipManager>},
    {"PackagePage_reset", PackagePage_reset},
    {"BattlePage_Reset", BattlePage_Reset},
    {"ArenaPage_Reset", ArenaPage_Reset},
    {"ChatList_Reset", ChatList_Reset},
    {"ABManager_reset", ABManager_reset},
    {"LeaveMessagePage_reset", LeaveMessagePage_reset},
    {"LeaveMessageDetailPage_reset", LeaveMessageDetailPage_reset},
    {"GuildDataManager::resetTwoPage", resetGuild},
    {"ResetGiftPage", ResetGiftPage},
    {"RESETINFO_MARKET", RESETINFO_MARKET},
    {"RESETINFO_MAILS", RESETINFO_MAILS},
    {"RESETINFO_TEAMBATTLE", RESETINFO_TEAMBATTLE},
    {"RESETINFO_NOTICE_STATE", RESETINFO_NOTICE_STATE},
    {"UserInfo::reset", callReset<UserInfo>},
    {"MeltPage_reset", MeltPage_reset},
    {"SkillManager_Reset", SkillManager_Reset},
    {"ProfessionRankingPage_reset", ProfessionRankingPage_reset},
    {"ChatManager_reset", ChatManager_reset},
    {"VoiceChatManager_resetData", VoiceChatManager_resetData},
    {"Reset_crossServerData", Reset_crossServerData},
    {"MercenaryHaloManager::resetData", resetHalos},
    {"AchievementManager::reset", callReset<AchievementManager>},
};

// After those, in any order: whatever else would go on showing the previous player's data.
constexpr ResetStep kFurtherResets[] = {
    {"ActivityInfo::reset", callReset<ActivityInfo>},
    {"CampWarManager::reset", callReset<CampWarManager>},
    {"WorldBossManager::reset", callReset<WorldBossManager>},
    {"resetGuildBattleLists", resetGuildBattleLists},
    {"GuildMemberPop_reset", GuildMemberPop_reset},
    {"EliteMapManager::reset", callReset<EliteMapManager>},
    {"EliteMapResultPopups_reset", EliteMapResultPopups_reset},
    {"MultiEliteDataManger::reset", callReset<MultiEliteDataManger>},
    {"MultiEliteRoomMembersPage_reset", MultiEliteRoomMembersPage_reset},
    {"CDKeyPage_reset", CDKeyPage_reset},
    {"GrantRecords", toStartValues<GrantRecords>},
    {"TaskSystemData::reset", callReset<TaskSystemData>},
    {"GoodsViewPage", toStartValues<GoodsViewPage>},
    {"GlobalData", toStartValues<GlobalData>},
    {"WaitingMapStatistics", toStartValues<WaitingMapStatistics>},
    {"BattleReports_reset", BattleReports_reset},
    {"ChangeNamePage_reset", ChangeNamePage_reset},
    {"resetMercenaryPages", resetMercenaryPages},
    {"resetSkillPages", resetSkillPages},
    {"SEManager::ResetData", resetSpecialty},
    {"GemCompoundManager::reset", callReset<GemCompoundManager>},
    {"TitleManager::reset", callReset<TitleManager>},
    {"MailBattlePages_reset", MailBattlePages_reset},
};

// The player is unchanged here, so much is kept: UserInfo, the mails and the guild store have no
// step in this table. Battle and voice chat use variants meant for the same player, while
// equipment, chat and halos go through the same functions as in the full reset. A store added to
// the full reset belongs here only if its data must not outlive a reconnection.
constexpr ResetStep kShortReset[] = {
    {"UserEquipManager::reset", callReset<UserEquipManager>},
    {"ChatList_Reset", ChatList_Reset},
    {"ChatManager_reset", ChatManager_reset},
    {"BattleFightHelper_reloginPlayerUnchange", BattleFightHelper_reloginPlayerUnchange},
    {"VoiceChatManager_resetDataForSamePlayer", VoiceChatManager_resetDataForSamePlayer},
    {"ABManager_reset", ABManager_reset},
    {"MercenaryHaloManager::resetData", resetHalos},
};

}  // namespace

void resetAllDataAndScene(Game& game) {
  // This table has to run first, because the further steps are written to follow it.
  runResetSteps(game, kFullReset);
  runResetSteps(game, kFurtherResets);
}

void reloginScene(Game& game) { runResetSteps(game, kShortReset); }

// The span lets one loop serve tables of different lengths without copying them; an empty one does
// nothing. The name given to `protect` identifies the step in a report, so keep it in line with
// the function beside it. As the loop goes on after a failure, a step may run while an earlier
// store is only partly cleared, and shouldn't rely on that store being empty.
void runResetSteps(Game& game, std::span<const ResetStep> steps) {
  for (const ResetStep& step : steps) game.host().diagnostics().protect(step.name, [&] { step.run(game); });
}
