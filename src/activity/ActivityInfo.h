// The activities that are open now, which of them are new or hold something to claim, and the main screen's dot.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Game;

inline constexpr std::string_view kActivityListPage = "ActivityPage";

class ActivityInfo {
 public:
  // The id of the cells that fill a short list.
  static constexpr int closeId = 99999;

  // An activity as the server lists it.
  struct Listed {
    int activityId = 0;
    int stageId = 0;
  };

  explicit ActivityInfo(Game& game) : game_(game) {}

  // The list's cells in order, filled up with `closeId`.
  const std::vector<int>& ids() const { return ids_; }
  bool isOpen(int activityId) const { return activities_.contains(activityId); }
  // Whether the player has yet to open its present run.
  bool isNew(int activityId) const;
  // How many things wait to be claimed there.
  int rewardCount(int activityId) const;
  int newCount() const;
  // The sum of the counts that hold the main screen's dot.
  int totalReward() const;
  // The two rebates' replies don't say whose they are: both count under this id.
  int rebateId() const;

  // Takes the server's list. The counts start again at 0, and the page of an activity that has ended is left.
  void setOpenList(std::span<const Listed> list);
  // The player has opened it: it stops being new, on this device for good.
  void saveVersion(int activityId);
  // The same until the next list only.
  void markSeen(int activityId);

  void setRewardCount(int activityId, int count);
  // After a claim, or when a page finds nothing to claim: one less, and the main screen's dot follows.
  void decreaseReward(int activityId);
  void checkReward();
  void showNotice(bool visible);

  // The word exchange's dot depends on the bag. `itemCount` is what a sync says that the player now has.
  void setWordExchangeTimes(std::vector<int64_t> timesLeft);
  void checkAfterItemSync(int itemId, int64_t itemCount = 0);
  void checkWordExchange(int64_t itemCount = 0);
  bool canExchangeWord() const;

  void validateAndRegister();
  // Also resets every `activityRecord`.
  void reset();

 private:
  struct Activity {
    // The run that the player has seen, and the one that is open.
    int64_t version = 0;
    int64_t newVersion = 0;
    bool isNew = false;
  };

  using Activities = std::map<int, Activity>;

  Activity track(const Listed& listed) const;
  void leaveEndedPages(const Activities& stillOpen);
  void arrangeCells();
  std::string versionKey(int activityId) const;

  Game& game_;
  std::vector<int> ids_;
  Activities activities_;
  std::map<int, int> rewardCount_;
  // By recipe; nothing before the first reply.
  std::optional<std::vector<int64_t>> wordExchangeTimes_;
};
