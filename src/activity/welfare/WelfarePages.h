// The activities that pay for recharging, spending or logging in.
#pragma once

class PageCatalogue;

void addTierPages(PageCatalogue& pages);
void addWeeklyCardPage(PageCatalogue& pages);
void addRechargeRebatePage(PageCatalogue& pages);
void addDoubleRechargePages(PageCatalogue& pages);
void addLoginPages(PageCatalogue& pages);
void addVipWelfarePage(PageCatalogue& pages);
void addMammonGiftPage(PageCatalogue& pages);
void addWealthClubPage(PageCatalogue& pages);
