// Reports presses of the buttons that "AnalyticsButtonConfig.txt" lists to the platform's analytics service.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class Game;
struct MsgButtonPressed;

class AnalyticsManager {
 public:
  explicit AnalyticsManager(Game& game);

  // Reads the table. The first row of an index wins.
  void init();

 private:
  struct Button {
    std::string layoutName;
    std::string func;
    // "0" for a plain event; anything else adds the pressed button's tag.
    std::string tag;
    std::string description;
  };

  void report(const MsgButtonPressed& press) const;

  Game& game_;
  std::map<int64_t, Button> button_;
};

void AnalyticsByDescriptionAndTag(Game& game, std::string_view description, int tag);
