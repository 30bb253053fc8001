/*
 * Gathers the page groups of all activities into one call, so that a caller needs only
 * addActivityPages and a catalogue. The same catalogue is handed by reference to each group's add
 * function, which enters its pages there by name, as addActivityPage does. A new group needs its
 * own call here to be added with the others.
 */
#include "activity/ActivityPages.h"

#include "activity/ActivityPage.h"
#include "activity/draws/DrawPages.h"
#include "activity/envelopes/RedEnvelopePages.h"
#include "activity/exchange/ExchangePages.h"
#include "activity/expedition/ExpeditionPages.h"
#include "activity/rankgift/RankGiftPage.h"
#include "activity/roulette/RoulettePages.h"
#include "activity/snowfield/SnowfieldPages.h"
#include "activity/welfare/WelfarePages.h"

void addActivityPages(PageCatalogue& pages) {
  addActivityPage(pages);
  addTierPages(pages);
  addWeeklyCardPage(pages);
  addRechargeRebatePage(pages);
  addDoubleRechargePages(pages);
  addLoginPages(pages);
  addVipWelfarePage(pages);
  addMammonGiftPage(pages);
  addWealthClubPage(pages);
  addRoulettePages(pages);
  addSnowfieldPages(pages);
  addWordExchangePage(pages);
  addBetaWordPages(pages);
  addTimeLimitPurchasingPage(pages);
  addGemCompoundPage(pages);
  addTribeAwardsPages(pages);
  addFindTreasurePage(pages);
  addLuckyBoxPage(pages);
  addHolidayTreasurePage(pages);
  addTreasureRaiderPages(pages);
  addExpeditionPages(pages);
  addRedEnvelopePages(pages);
  addRankGiftPage(pages);
}
