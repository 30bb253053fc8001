// The popups that sell diamonds for money and tell what each VIP level gives.
#pragma once

#include <vector>

#include "ui/Recharge.h"

class PageCatalogue;

// Opens the recharge popup on its products or, with false, on the VIP privileges.
void RechargePage_showPage(Game& game, bool isRecharge = true);
// The products of "LargeRecharge".
void Set_LargeRechargeList(Game& game, std::vector<RechargeItem> products);

void addRechargePages(PageCatalogue& pages);

void addRechargePage(PageCatalogue& pages);
void addLargeRecharge(PageCatalogue& pages);
