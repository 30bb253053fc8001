/*
 * Holds the mails received from the server and hands them out sorted or by tab. A reply enters
 * through onReceiveMailInfo, and file puts each mail either in the arena list or in the general
 * one, using the set of held ids to refuse repeats. Filing only clears the sorted flag; the next
 * read through mails() does the sorting. When a take or delete is confirmed, removeTaken must
 * clear both the mail and its id, so that the set and the list keep agreeing.
 */
#include "mail/MailDataHelper.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "config/TextTables.h"
#include "host/Log.h"
#include "protobuf/Const_pb.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/Narrow.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"

namespace {

using Mail_pb::MailInfo;

constexpr int kMonthCardMailId = 7;

// A mail without a class belongs to no tab: mails() still returns it, but mailsOf does not. A
// class other than SystemMail's counts as common.
std::optional<MailTab> tabOf(const MailInfo& mail) {
  if (!mail.has_mailclassify()) return std::nullopt;
  return mail.mailclassify() == static_cast<int>(MailTab::SystemMail) ? MailTab::SystemMail : MailTab::CommonMail;
}

// Compared with std::greater, so true comes before false and a higher id before a lower one. A
// month card reward with id 3, a reward with id 9 and a plain mail with id 12 come out in the
// order 3, 9, 12.
auto precedence(const MailInfo& mail) {
  return std::tuple(isRewardMail(mail), isRewardMail(mail) && mail.mailid() == kMonthCardMailId, mail.id());
}

// Type 0 means the single mail with the reply's id. Otherwise the tab and the kind must both
// match: type 2 with class 1 takes the reward mails of the common tab and leaves its other mails,
// while type 1 does the reverse.
bool isTaken(const MailInfo& mail, const Mail_pb::OPMailGetRet& reply) {
  if (reply.type() == 0) return mail.id() == reply.id();
  const bool isCommon = !reply.has_mailclassify() || reply.mailclassify() == static_cast<int>(MailTab::CommonMail);
  const MailTab tab = isCommon ? MailTab::CommonMail : MailTab::SystemMail;
  const MailBatch batch = isRewardMail(mail) ? MailBatch::takeAll : MailBatch::deleteAll;
  return mail.mailclassify() == static_cast<int>(tab) && reply.type() == static_cast<int>(batch);
}

}  // namespace

void MailDataHelper::requestMails() const {
  Mail_pb::OPMailInfo request;
  request.set_version(lastMail_ ? lastMail_->id() : 0);
  common::sendPacket(game_, ZQ_pb::MAIL_INFO_C, request);
}

void MailDataHelper::onReceiveMailPacket(const Mail_pb::OPMailInfoRet& reply) {
  // Keeps lastMail_ for the next request, and keeps rbegin below from being read on an empty list.
  if (reply.mails().empty()) return;
  lastMail_ = *reply.mails().rbegin();
  for (const MailInfo& mail : reply.mails()) file(mail);

  PageManager::sendNewInfo(game_, Const_pb::NEW_MAIL);
  PageManager::refreshPage(game_, "MailPage");
  PageManager::refreshPage(game_, "ArenaRecordPage");
}

void MailDataHelper::file(const MailInfo& mail) {
  if (!mailInvalidateList.insert(mail.id()).second) return logInfo("already in the list");
  // Leaves before the sorting flag and the unseen tabs are touched, since arena records have
  // neither order nor tab here.
  if (mail.type() == Mail_pb::ARENA_ALL) return mailAreanAll_.push_back(mail);
  mails_.push_back(mail);
  sorted_ = false;
  if (const auto tab = tabOf(mail)) unseenTabs_.insert(*tab);
}

void MailDataHelper::removeTaken(const Mail_pb::OPMailGetRet& reply) {
  const auto taken = [&](const MailInfo& mail) { return isTaken(mail, reply); };
  // The ids go first, while the mails are still there to be matched. An id left behind would make
  // file refuse that mail if it came again.
  for (const MailInfo& mail : mails_) {
    if (taken(mail)) mailInvalidateList.erase(mail.id());
  }
  std::erase_if(mails_, taken);
}

const MailDataHelper::Mails& MailDataHelper::mails() const {
  // The exchange marks the list as sorted and tells whether it already was.
  if (!std::exchange(sorted_, true)) std::ranges::sort(mails_, std::greater{}, precedence);
  return mails_;
}

MailDataHelper::Mails MailDataHelper::mailsOf(MailTab tab) const {
  Mails shown;
  std::ranges::copy_if(mails(), std::back_inserter(shown), [tab](const MailInfo& mail) { return tabOf(mail) == tab; });
  return shown;
}

void MailDataHelper::ResetMailData() {
  mailInvalidateList.clear();
  mails_.clear();
  mailAreanAll_.clear();
  lastMail_.reset();
  unseenTabs_.clear();
  requestId.clear();
}

std::string mailBodyText(Game& game, const MailInfo& mail, int titleWidth) {
  if (mail.mailid() == 0) return common::stringAutoReturn(common::checkStringLegal(mail.title()), titleWidth);
  const auto mailId = asInt(mail.mailid());
  const MailContentRow* row = mailId ? ConfigManager::getMailContentCfg(game).lookup(*mailId) : nullptr;
  // An id that does not fit an int, or that has no row in the table, gives an empty body.
  if (!row) return "";
  std::vector<Text> params;
  for (const std::string& param : mail.params()) params.emplace_back(common::checkStringLegal(param));
  return common::fillSlots(row->content, params);
}

void onReceiveMailInfo(Game& game, const Mail_pb::OPMailInfoRet& reply) {
  game.use<MailDataHelper>().onReceiveMailPacket(reply);
}

void RESETINFO_MAILS(Game& game) { game.use<MailDataHelper>().ResetMailData(); }
