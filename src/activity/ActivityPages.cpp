#include "activity/ActivityPages.h"

#include "activity/ActivityPage.h"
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
  addDiamondGiftPages(pages);
  addRoulettePages(pages);
  addSnowfieldPages(pages);
}
