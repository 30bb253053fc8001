// The mail popup: two tabs of mails to take, delete or follow to their reports.
#include <algorithm>

#include "battle/replay/ViewBattlePage.h"
#include "config/GameConfig.h"
#include "config/ResManagerForScript.h"
#include "config/Templates.h"
#include "host/Log.h"
#include "mail/MailDataHelper.h"
#include "mail/MailPages.h"
#include "protobuf/MultiElite.pb.h"
#include "runtime/Page.h"
#include "stage/dungeon/MultiEliteDataManger.h"

namespace {

using Mail_pb::MailInfo;

constexpr int REWRAD_LINE_COUNT = 16;  // characters a line of a title or of the rewards
constexpr int kRewardTemplate = 55;
constexpr int kPlainTemplate = 56;

// The text ids of report mails.
namespace ZHANBAO_MAILID {
constexpr int MAIN_TYPE = 5;
constexpr int SUB_TYPE = 6;
constexpr int MULTIELITE_WIN_TYPE = 27;
constexpr int MULTIELITE_LOSE_TYPE = 28;
}  // namespace ZHANBAO_MAILID

// A row holds one of these for each kind of mail.
struct RowKind {
  std::string_view node;
  std::string_view label;
};

// The addresses of these three constants matter: rowKindOf returns one of them, and drawMail
// compares pointers to find the kind to show.
constexpr RowKind kPrizeRow{"mMailPrizeNode", "mMaillPrizeExplain"};
constexpr RowKind kReportRow{"mMailReportsNode", "mMaillReports"};
constexpr RowKind kNoteRow{"mMailSystemNode", "mMaillSystem"};

const RowKind* rowKindOf(const MailInfo& mail) {
  switch (mail.type()) {
    case Mail_pb::Reward:
      return &kPrizeRow;
    case Mail_pb::Battle:
    case Mail_pb::ARENA:
      return &kReportRow;
    case Mail_pb::Normal:
      return &kNoteRow;
    default:
      return nullptr;
  }
}

// Builds "name*count " for each item, passing over those without a known resource, and wraps the
// joined text only at the end.
std::string rewardText(Game& game, const MailInfo& mail) {
  std::string text;
  for (const auto& item : mail.item()) {
    const auto resource = ResManagerForScript::getResInfoByTypeAndId(game, item.itemtype(), item.itemid());
    if (resource) text += fmt::format("{}*{} ", resource->name, item.itemcount());
  }
  return common::stringAutoReturn(text, REWRAD_LINE_COUNT);
}

std::string markupOf(Game& game, const MailInfo& mail) {
  const std::string body = mailBodyText(game, mail, REWRAD_LINE_COUNT);
  return isRewardMail(mail) ? common::fillHtmlStr(game, kRewardTemplate, body, rewardText(game, mail))
                            : common::fillHtmlStr(game, kPlainTemplate, body);
}

void drawMail(Row& row, const MailInfo& mail) {
  const RowKind* shown = rowKindOf(mail);
  // Sets all three kinds for each mail, with empty text for the hidden ones, so the row's look
  // depends on this mail alone. A mail of another type hides all three.
  for (const RowKind* kind : {&kPrizeRow, &kReportRow, &kNoteRow}) {
    row.setVisible(kind->node, kind == shown);
    row.setRichText(kind->label, kind == shown ? markupOf(row.game(), mail) : "");
  }
  if (!shown) return;
  // All rows are equally high, so a long mail is set smaller.
  Node& label = row.node(shown->label);
  // The text must be set before this, as its height is read here. Text 120 high in a box of 80 is
  // scaled by 80/120, about 0.67; text 40 high gives 80/80, so short mails are never enlarged.
  label.setScale(label.boxSize().height / std::max(label.contentSize().height, label.boxSize().height));
}

// Draws from the shared MailDataHelper and keeps only the chosen tab itself. Buttons merely send
// requests; a mail leaves the list when the server's reply has passed through removeTaken and the
// page is redrawn.
class MailPage final : public Page {
 public:
  explicit MailPage(Game& game) : Page(game, "MailPage", {.layoutFile = "MailPopUp"}) {
    on("onClose", &MailPage::close);
    on("onKeyReceive", [this] { requestBatch(MailBatch::takeAll); });
    on("onAllDelete", [this] { requestBatch(MailBatch::deleteAll); });
    on("onOrdinary", [this] { chooseTab(MailTab::CommonMail); });
    on("onSystem", [this] { chooseTab(MailTab::SystemMail); });
    on(ZQ_pb::MAIL_GET_S, [this](const Mail_pb::OPMailGetRet& reply) {
      // The store has to change before the redraw, which reads the mails from it again.
      store_.removeTaken(reply);
      redraw("mails", &MailPage::refreshPage);
    });
    on(ZQ_pb::MAIL_SEE_MULTIELITE_BATTLE_REPORT_S, &MailPage::playDungeonReport);
    onRefresh([this] { redraw("mails", &MailPage::refreshPage); });
  }

 private:
  // Shows the mails already held, then asks for newer ones. If the reply has mails, the store
  // refreshes this page by its name.
  void onEnter() override {
    refreshPage();
    store_.requestMails();
  }

  void onExit() override {
    // Looks at the mails of both tabs, so a reward left in the tab that is not shown also keeps
    // the closing notice from being sent.
    if (std::ranges::none_of(store_.mails(), isRewardMail)) {
      PageManager::sendNewInfo(game(), GameConfig::NewPointType::TYPE_MAIL_CLOSE);
    }
  }

  void refreshPage() {
    const auto mails = store_.mailsOf(PageType);
    list("mContent").show("MailContent", mails, [this](Row& row, const MailInfo& mail) {
      drawMail(row, mail);
      // Both buttons send the same request with the mail's id, whether the mail is to be taken or
      // deleted.
      for (const char* event : {"onReward", "onCancel"}) row.on(event, [this, id = mail.id()] { requestOne(id); });
      // Captures a copy of the mail, because `mails` is a local list and the press comes after
      // refreshPage has returned.
      row.on("onView", [this, mail] { viewReport(mail); });
    });

    const auto rewards = std::ranges::count_if(mails, isRewardMail);
    setText("mMailPromptTex", rewards > 0 ? text("@MailNotice", rewards) : text("@MailNoticeNo"));
    // Comes before the points are set, so the tab on screen loses its point in this same pass,
    // while the other tab keeps its own until it is opened.
    store_.markSeen(PageType);
    setVisible({{"mOrdinaryPoint", store_.hasNewMail(MailTab::CommonMail)},
                {"mMailSystemPoint", store_.hasNewMail(MailTab::SystemMail)}});
    setSelected(
        {{"mOrdinaryBtn", PageType == MailTab::CommonMail}, {"mMailSystemBtn", PageType == MailTab::SystemMail}});
  }

  void chooseTab(MailTab tab) {
    // PageType is already the new tab when refreshPage reads it. Pressing the tab that is open
    // changes nothing.
    if (std::exchange(PageType, tab) != tab) refreshPage();
  }

  void requestOne(int id) {
    Mail_pb::OPMailGet request;
    request.set_id(id);
    send(ZQ_pb::MAIL_GET_C, request);
  }

  // Acts on the open tab only. Taking all on the system tab sends id 0, type 2 and class 2;
  // requestOne sets just the id, and isTaken reads a reply of type 0 as being for one mail.
  void requestBatch(MailBatch batch) {
    Mail_pb::OPMailGet request;
    request.set_id(0);
    request.set_type(static_cast<int>(batch));
    request.set_mailclassify(static_cast<int>(PageType));
    send(ZQ_pb::MAIL_GET_C, request);
  }

  void viewReport(const MailInfo& mail) {
    using namespace ZHANBAO_MAILID;
    // The report id is the last parameter, or empty if the mail has none. Arena mails are told by
    // their type and do not use it; the other reports are told by their mailid.
    const std::string reportId = mail.params().empty() ? "" : *mail.params().rbegin();
    if (mail.type() == Mail_pb::ARENA) {
      PageManager::changePage(game(), "ArenaPage");
    } else if (mail.mailid() == MULTIELITE_WIN_TYPE || mail.mailid() == MULTIELITE_LOSE_TYPE) {
      requestDungeonReport(reportId);
    } else if (mail.mailid() == MAIN_TYPE || mail.mailid() == SUB_TYPE) {
      // Must be set before the push, since MailBattlePage reads it on entering to choose which
      // report to request.
      store_.requestId = reportId;
      PageManager::pushPage(game(), "MailBattlePage");
    } else {
      notify("@NotBattleMail");
    }
  }

  void requestDungeonReport(const std::string& reportId) {
    logInfo("MultiElite Mail reportId is {}", reportId);
    const auto id = common::toInteger(reportId);
    // The request takes a number, so an id that does not parse ends in a notice and nothing is
    // sent.
    if (!id) return notify("@NotBattleMail");
    MultiElite_pb::ZQMultiEliteBattleReport request;
    request.set_reportid(*id);
    send(ZQ_pb::MAIL_SEE_MULTIELITE_BATTLE_REPORT_C, request);
  }

  void playDungeonReport(const MultiElite_pb::ZQMultiEliteBattleReportRet& reply) {
    if (!reply.resultshow().has_battleinfo()) return;
    // The result is handed over before the replay opens, so it is already in place when the replay
    // ends. A reply without battle info does neither.
    game().use<MultiEliteDataManger>().expectResultAfterReplay(reply.resultshow());
    PageManager::viewBattlePage(game(), reply.resultshow().battleinfo());
  }

  MailDataHelper& store_ = game().use<MailDataHelper>();
  // Not set again on entering, so the page object reopens on the tab that was chosen last.
  MailTab PageType = MailTab::CommonMail;
};

}  // namespace

void addMailPage(PageCatalogue& pages) { pages.add<MailPage>("MailPage"); }
