// The battle page around the fight: which panel is in front, its title, the next-fight line and the skip button.
#pragma once

#include "battle/BattleState.h"
#include "chat/ChatPanel.h"

class BattleFightSceneHelper;
class Page;

class BattleMainPageHelper {
 public:
  BattleMainPageHelper(Page& page, BattleFightSceneHelper& scene);

  // The battle panel when `visible`, else the chat panel on its current channel.
  void showBattlePanel(bool visible);
  void showPage(BattlePageEnum panel = BattlePageEnum::PAGE_BATTLE, int channel = Const_pb::CHAT_WORLD);
  void showPrivatePage() { showPage(BattlePageEnum::PAGE_CHAT, Const_pb::CHAT_PERSONAL); }
  void onBattleJournal();
  void onWorldChat();
  ChatPanel& chat() { return chat_; }

  // Redraws all that stands around the fight, on either panel.
  void refreshChatPage();
  void refreshNextFightName();
  void refreshSkipNode(bool shown);
  void resetData();

 private:
  void refreshChatPageLabels();

  Page& page_;
  BattleFightSceneHelper& scene_;
  BattleState& state_;
  ChatPanel chat_{page_, [this](int channel) { showPage(BattlePageEnum::PAGE_CHAT, channel); }};
};
