// What the pages of the guild battle have in common.
#pragma once

#include "guild/battle/ABManager.h"
#include "guild/battle/ABPages.h"
#include "runtime/BasePage.h"

// A page whose replies go to `ABManager`.
class ABPage : public BasePage {
 protected:
  enum class TeamView { viewOnly, arrangeable };

  ABPage(Game& game, std::string name, std::string layoutFile, std::vector<int> replies = {});

  ABManager& store() const { return game().use<ABManager>(); }
  const AllianceBattle_pb::AFUnit* findMatch(int64_t matchId, bool isLast) const;
  // The server has said that the player is in a guild; its record may still be missing.
  bool isInGuild() const;
  std::optional<int64_t> ownGuildId() const;

  void showTeams(std::optional<int64_t> guildId, TeamView view);
  // The two guilds' buffs in "mBuffNode1" and "mBuffNode2", with their tips.
  void showBuffs(const AllianceBattle_pb::AFUnit& match);
};

// A main page that counts the stage down in "mFinishNum" and then asks for the next one.
class ABStagePage : public ABPage {
 protected:
  // Its return button leads to `backPage`.
  ABStagePage(Game& game, std::string name, std::string layoutFile, const char* backPage,
              std::vector<int> replies = {});

  void onExecute() override;
};

// Colours the names of two sides by who won.
void colorABNames(View& view, std::string_view leftLabel, std::string_view rightLabel, bool leftWon);
