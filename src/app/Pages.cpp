/*
 * Gathers the pages of the features in one catalogue, with one call for each group. startUp runs
 * this before it registers any page by name, and Client::pageNames later lists what the catalogue
 * holds.
 */
#include "app/Pages.h"

#include "activity/ActivityPages.h"
#include "arena/ArenaPages.h"
#include "battle/BattlePages.h"
#include "chat/ChatPages.h"
#include "dialogs/Dialogs.h"
#include "equip/EquipPages.h"
#include "friend/FriendPages.h"
#include "guide/GuidePages.h"
#include "guild/GuildPages.h"
#include "guild/battle/ABPages.h"
#include "item/ItemPages.h"
#include "mail/MailPages.h"
#include "mainscene/MainScenePages.h"
#include "mercenary/MercenaryPages.h"
#include "player/PlayerPages.h"
#include "pvp/PvpPages.h"
#include "recharge/RechargePages.h"
#include "reward/ResourcePages.h"
#include "shop/MarketPage.h"
#include "skill/SkillPages.h"
#include "stage/StagePages.h"
#include "tasksystem/TaskSystemPages.h"

// A new group of pages needs a call here; without it, its names are missing from the catalogue and
// from the list that a script driver receives.
void addAllPages(PageCatalogue& pages) {
  addActivityPages(pages);
  addDialogPages(pages);
  addPlayerPages(pages);
  addItemPages(pages);
  addGuidePages(pages);
  addMainScenePages(pages);
  addShopPages(pages);
  addRechargePages(pages);
  addResourcePages(pages);
  addTaskSystemPages(pages);
  addGuildPages(pages);
  addArenaPages(pages);
  addPvpPages(pages);
  addGuildBattlePages(pages);
  addBattlePages(pages);
  addEquipPages(pages);
  addMercenaryPages(pages);
  addSkillPages(pages);
  addChatPages(pages);
  addFriendPages(pages);
  addMailPages(pages);
  addStagePages(pages);
}
