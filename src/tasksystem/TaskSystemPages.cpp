/*
 * Holds the small popups around the task page and registers them together with it. Each takes its
 * subject from shared state instead of arguments: the help topic from `TaskSystemData`, the soul
 * from the blackboard, and a package's contents from `GrantRecords`.
 */
#include "tasksystem/TaskSystemPages.h"

#include "host/services/BlackBoard.h"
#include "reward/GoodsViewPage.h"
#include "reward/GrantRecords.h"
#include "reward/ResourcePages.h"
#include "runtime/Page.h"
#include "tasksystem/TaskData.h"
#include "tasksystem/TaskTables.h"

namespace {

class TaskSystemHelpPopPage final : public Page {
 public:
  explicit TaskSystemHelpPopPage(Game& game)
      : Page(game, "TaskSystemHelpPopPage", {.layoutFile = "EncSystemHelpPopUp"}) {
    on("onClose", &TaskSystemHelpPopPage::close);
  }

 private:
  void onEnter() override {
    // An unknown topic leaves the layout's own texts in place.
    if (const TaskHelpRow* topic = TaskHelpTable(game()).find(game().use<TaskSystemData>().SellectHelpID)) {
      setText({{"mTitle", topic->name}, {"mHelpTex", topic->content}});
    }
  }
};

class SoulInfoPage final : public Page {
 public:
  explicit SoulInfoPage(Game& game) : Page(game, "SoulInfoPage", {.layoutFile = "BackpackGoodsInfoPopUp"}) {
    on("onButtonMiddle", &SoulInfoPage::close);
    on("onClose", &SoulInfoPage::close);
  }

 private:
  void onEnter() override {
    const int roleId = game().host().blackBoard().ShowSoul;
    // An id of 0 means no soul was chosen and draws an empty reward; otherwise the detail is that
    // of one role.
    drawResourceDetail(*this, roleId == 0 ? Reward{} : Reward{Reward::kRole, roleId, 1});
  }
};

// Opens empty and is filled by a message, so the sender must have the records ready before sending
// it.
class PackPreviewPage final : public Page {
 public:
  explicit PackPreviewPage(Game& game) : Page(game, "PackPreviewPage", {.layoutFile = "PackPreivew"}) {
    on("onConfirm", &PackPreviewPage::close);
    on("onClose", &PackPreviewPage::close);
    onMessage<MsgPackPreviewSourceMsg>([this](const MsgPackPreviewSourceMsg& source) {
      // Messages that name another source are ignored.
      if (source.index == kPackPreviewFromRecords) draw(this->game().use<GrantRecords>().resInfos);
    });
  }

 private:
  void onEnter() override { draw({}); }

  void draw(const std::vector<ResInfoScript>& contents) {
    // The view is built from scratch each time, so a second message replaces the goods and doesn't
    // add to them.
    GoodsViewPage goods{.mTitle = "@GiftPackPreviewText", .mMsgContent = "@Task_PackageHeld"};
    for (const ResInfoScript& resource : contents) goods.mViewGoodsListInfo.push_back(GoodsViewEntry::of(resource));
    drawGoodsView(*this, goods);
  }
};

}  // namespace

void addTaskSystemPages(PageCatalogue& pages) {
  addTaskSystemPage(pages);
  pages.add<TaskSystemHelpPopPage>("TaskSystemHelpPopPage");
  pages.add<SoulInfoPage>("SoulInfoPage");
  pages.add<PackPreviewPage>("PackPreviewPage");
}
