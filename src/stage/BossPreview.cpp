/*
 * Fills the numbered nodes of a layout with a stage's bosses and drops. Both public functions walk
 * the layout's fixed places rather than the data, so a view that is filled a second time with a
 * shorter list hides the places left over. Entries beyond the last place are not shown.
 */
#include "stage/BossPreview.h"

#include "ui/NodeHelper.h"
#include "ui/RewardSlots.h"

namespace {

constexpr int kSkillsPerBoss = 4;
constexpr int kDropSlots = 12;

// `place` counts from 1, as the node names do, and must have a boss behind it: showBossLineUp
// calls this for taken places only.
void showBoss(View& view, int place, const StageBoss& boss) {
  view.setText(numbered("mEnemyNum0", place), numbered("Lv.", boss.level));
  view.setText(numbered("mEnemyName0", place), boss.name);
  view.setImage(numbered("mEnemyPic0", place), boss.pic);
  NodeHelper::setMenuItemQuality(view, numbered("mEnemyFeet0", place), boss.quality);
  for (int skill = 0; skill < kSkillsPerBoss; ++skill) {
    // Skill labels are numbered straight through all bosses: place 2 with skill 0 gives (2 - 1) *
    // 4 + 0 + 1 = 5, so the second boss owns labels 5 to 8. A missing skill is written as "",
    // which wipes what an earlier boss left there.
    view.setText(numbered("mSkillName", (place - 1) * kSkillsPerBoss + skill + 1),
                 skill < std::ssize(boss.skillName) ? boss.skillName[skill] : "");
  }
}

}  // namespace

void showBossLineUp(View& view, const std::vector<StageBoss>& bosses) {
  for (int place = 1; place <= kBossPlaces; ++place) {
    const bool taken = place <= std::ssize(bosses);
    view.setVisible(numbered("mEnemyNode", place), taken);
    if (taken) showBoss(view, place, bosses[place - 1]);
  }
}

// `drops` comes by value because empty entries are erased from it, and the caller's list must keep
// them.
void showDropSlots(View& view, Rewards drops) {
  // An empty cell reads as one empty drop, which has no slot.
  std::erase_if(drops, &Reward::isEmpty);
  NodeHelper::fillRewardItemWithParams(view, drops, kDropSlots,
                                       {.countNode = "mRewardNum",
                                        .nameNode = "mRewardName",
                                        .frameNode = "mRewardFeet",
                                        .picNode = "mRewardPic",
                                        .digits = 2,
                                        .tipEvent = "onRewardFeet"});
  // A drop that the catalogue lacks keeps its empty frame.
  for (int slot = 1; slot <= kDropSlots; ++slot) {
    view.setVisible(numbered("mRewardNode", slot, 2), slot <= std::ssize(drops));
  }
}
