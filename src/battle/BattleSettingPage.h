// The popup with the switches that the server keeps: auto-selling, chat, music and sound.
#pragma once

class PageCatalogue;

void addBattleSettingPage(PageCatalogue& pages);
