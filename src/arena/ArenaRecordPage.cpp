// Who has challenged the player in the arena. The server files each record as a mail.
#include <algorithm>
#include <utility>

#include "arena/ArenaData.h"
#include "chat/LeaveMessageDetailPage.h"
#include "config/Templates.h"
#include "config/TextTables.h"
#include "mail/MailDataHelper.h"
#include "player/RoleManager.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "runtime/Narrow.h"
#include "runtime/Page.h"

namespace {

constexpr int kRecordTemplate = 56;
constexpr int kUnwrapped = -1;

// A record's last four parameters. Those before them fill its text.
struct Challenger {
  // `challengerOf` reads this many parameters from the end and `textOf` cuts off as many, so the
  // two must agree.
  static constexpr int kParams = 4;

  std::string name;
  int64_t playerId = 0;
  int64_t level = 0;
  int roleItemId = 0;
};

// Counts from the end, since the number of text parameters before the challenger can vary. With
// six parameters `first` is 2: the name is parameter 2, the player id 3, the level 4 and the role
// item 5. Fewer than four give no challenger.
std::optional<Challenger> challengerOf(const Mail_pb::MailInfo& record) {
  const int first = record.params_size() - Challenger::kParams;
  if (first < 0) return std::nullopt;
  // A parameter that isn't a number is read as 0 and doesn't reject the record.
  const auto number = [&](int offset) { return common::toInteger(record.params(first + offset)).value_or(0); };
  return Challenger{record.params(first), number(1), number(2), static_cast<int>(number(3))};
}

bool hasTemplate(Game& game, const Mail_pb::MailInfo& record) {
  const int mailId = asInt(record.mailid()).value_or(0);
  // A missing or unreadable mail id becomes 0, which counts as having no template.
  return mailId != 0 && ConfigManager::getMailContentCfg(game).contains(mailId);
}

// Takes the record by value because it deletes the challenger's parameters before the body is
// filled. Of six parameters, the first two remain for the text. The caller's record keeps all six.
std::string textOf(Game& game, Mail_pb::MailInfo record) {
  const int first = record.params_size() - Challenger::kParams;
  if (first >= 0) record.mutable_params()->DeleteSubrange(first, Challenger::kParams);
  return common::fillHtmlStr(game, kRecordTemplate, mailBodyText(game, record, kUnwrapped));
}

void drawRecord(Row& row, const Mail_pb::MailInfo& record) {
  Game& game = row.game();
  const std::optional<Challenger> challenger = challengerOf(record);
  // A record without a template pictures nobody.
  const Challenger shown = challenger && hasTemplate(game, record) ? *challenger : Challenger{};
  row.setRichText("mArenaRecordTex", textOf(game, record));
  row.setText("mLv", numbered("LV.", shown.level));
  row.setImage("mPic", RoleManager::getIconById(game, shown.roleItemId));
  // The buttons use `challenger`, not `shown`, so a record without a template can still open the
  // player's card and the message page.
  row.on("onHand", [&game, challenger] {
    if (challenger) PageManager::viewPlayerInfo(game, challenger->playerId, true);
  });
  row.on("onLeaveMessage", [&game, challenger] {
    if (!challenger) return;
    LeaveMsgDetail_setPlayId(game, challenger->playerId, challenger->name);
    PageManager::pushPage(game, "LeaveMessageDetailPage");
  });
  row.on("onChallenge", [] {});
}

class ArenaRecordPage final : public Page {
 public:
  explicit ArenaRecordPage(Game& game) : Page(game, "ArenaRecordPage", {.layoutFile = "ArenaRecordPopUp"}) {
    on("onClose", &ArenaRecordPage::close);
    on("onHelp", [] {});
    onRefresh([this] { redraw("records", &ArenaRecordPage::rebuildAllItem); });
  }

 private:
  void onEnter() override {
    // Draws the records already held before asking for the mails, so the popup doesn't wait for
    // the server.
    rebuildAllItem();
    game().use<MailDataHelper>().requestMails();
  }

  // The arena page is told only now, when the dot that it re-reads is out.
  void onExit() override {
    ArenaData::notifyArenaRecordCancelRedPoint(game());
    PageManager::refreshPage(game(), "ArenaRecordPageRedPoint");
  }

  void rebuildAllItem() {
    // `auto` makes a copy, so reversing it leaves the mail store's own order alone.
    auto newestFirst = game().use<MailDataHelper>().mailAreanAll();
    std::ranges::reverse(newestFirst);
    list("mContent").show("ArenaRecordContent", std::move(newestFirst), drawRecord);
  }
};

}  // namespace

void addArenaRecordPage(PageCatalogue& pages) { pages.add<ArenaRecordPage>("ArenaRecordPage"); }
