/*
 * Runs a dialog in which the player steps a count up and down and confirms it. The request is
 * stored first and the page pushed after it, since entering the page draws from the stored
 * request. One range test decides both whether a step is taken and which buttons are enabled.
 */
#include "dialogs/AddCountPage.h"

#include <algorithm>

#include "runtime/Page.h"

namespace {

constexpr const char* kPageName = "AddCountPage";

class AddCountPage final : public Page {
 public:
  explicit AddCountPage(Game& game) : Page(game, kPageName, {.layoutFile = "SlotsExchange"}) {
    on("onAddNum", [this] { add(1); });
    on("onAddNum10", [this] { add(request_.step); });
    on("onReduceNum", [this] { add(-1); });
    on("onReduceNum10", [this] { add(-request_.step); });
    on("onConfirm", &AddCountPage::confirm);
    on("onClose", &AddCountPage::close);
  }

  // The count starts at 1, moved into the bounds. If they cross, as with a minimum of 5 and a
  // maximum of 3, it is 3 and no button can change it. A negative maximum counts as 0.
  void setRequest(CountRequest request) {
    request_ = std::move(request);
    request_.maxNum = std::max(request_.maxNum, 0);
    // The maximum is what the player can have, so it holds where the bounds cross.
    count_ = std::min(std::max(1, request_.minNum), request_.maxNum);
  }

 private:
  void onEnter() override {
    setText({{"mlmjsjuanxiantitle", request_.title}, {"mjuanxianNote", request_.notice}});
    drawCount();
  }

  bool canAdd(int amount) const {
    // Summed in 64 bits, since a count near the top of int plus a large step would overflow.
    const int64_t sum = int64_t{count_} + amount;
    return sum >= request_.minNum && sum <= request_.maxNum;
  }

  void add(int amount) {
    // A step that would leave the range is refused whole, not cut short: at 1 with a step of 10
    // and a maximum of 5, the count stays 1.
    if (!canAdd(amount)) return;
    count_ += amount;
    drawCount();
  }

  void drawCount() {
    setText("mNum", count_);
    setEnabled({{"mAddButton1w", canAdd(1)},
                {"mAddButton10w", canAdd(request_.step)},
                {"mReduceButton1w", canAdd(-1)},
                {"mReduceButton10w", canAdd(-request_.step)}});
  }

  void confirm() {
    // A copy, since the callback may make a new request.
    if (const auto callback = request_.callback) callback(count_);
    close();
  }

  CountRequest request_;
  int count_ = 0;
};

}  // namespace

void PopupAddCountPage(Game& game, CountRequest request) {
  game.use<AddCountPage>().setRequest(std::move(request));
  PageManager::pushPage(game, kPageName);
}

void addAddCountPage(PageCatalogue& pages) { pages.add<AddCountPage>(kPageName); }
