// The boss's part of the guild page. The fight runs on the server; the panel counts its time and blood down, and asks
// for the outcome when either runs out.
#pragma once

#include "guild/GuildData.h"

class GuildDataManager;
class View;

class GuildBossPanel {
 public:
  // `view` shows the layout "GuildBossIntrusionItem" and outlives the panel.
  explicit GuildBossPanel(View& view);

  void refreshPage();
  // Once a frame.
  void updateCD();
  // Explains the guild's vitality in a tip.
  void onAttributeOpen();

  // Takes the blood and the time from a guild record.
  void onReceiveGuild(const Alliance_pb::ZQAllianceInfoS& guild);
  void onReceiveHit(std::int64_t damage);

 private:
  void drawFight(std::int64_t fullBlood);
  void onInspire();

  View& view_;
  View& hitNumber_;
  GuildData& data_;
  GuildDataManager& manager_;
};
