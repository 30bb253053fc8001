// The mails that the server has sent: `game.use<MailDataHelper>()`.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protobuf/Mail.pb.h"

class Game;

// The tabs of the mail popup, numbered as in `mailClassify`.
enum class MailTab { CommonMail = 1, SystemMail };

// The `type` of a take request, and of its reply, that is for a whole tab.
enum class MailBatch { deleteAll = 1, takeAll };

class MailDataHelper {
 public:
  using Mails = std::vector<Mail_pb::MailInfo>;

  explicit MailDataHelper(Game& game) : game_(game) {}

  // Asks for what has come since the last mail. A reply with mails refreshes "MailPage" and "ArenaRecordPage".
  void requestMails() const;
  void onReceiveMailPacket(const Mail_pb::OPMailInfoRet& reply);
  // Drops the mails that the server says are taken or deleted.
  void removeTaken(const Mail_pb::OPMailGetRet& reply);
  void ResetMailData();

  // Reward mails first, the month card's at their head; then the newest first.
  const Mails& mails() const;
  Mails mailsOf(MailTab tab) const;
  // The arena records, in the order of their arrival. They are in no tab.
  const Mails& mailAreanAll() const { return mailAreanAll_; }
  const std::optional<Mail_pb::MailInfo>& lastMail() const { return lastMail_; }

  // Whether a mail has come to the tab since it was last drawn.
  bool hasNewMail(MailTab tab) const { return unseenTabs_.contains(tab); }
  void markSeen(MailTab tab) { unseenTabs_.erase(tab); }

  // The team war report that "MailBattlePage" shows.
  std::string requestId;

 private:
  void file(const Mail_pb::MailInfo& mail);

  Game& game_;
  std::set<std::int64_t> mailInvalidateList;  // the ids that are held
  // Put in order when next read, so that a burst of replies sorts once.
  mutable Mails mails_;
  mutable bool sorted_ = true;
  Mails mailAreanAll_;
  std::optional<Mail_pb::MailInfo> lastMail_;
  std::set<MailTab> unseenTabs_;
};

inline bool isRewardMail(const Mail_pb::MailInfo& mail) { return mail.type() == Mail_pb::Reward; }

// The mail's template filled with its parameters, or else its title, wrapped. Safe for rich text.
std::string mailBodyText(Game& game, const Mail_pb::MailInfo& mail, int titleWidth);

void onReceiveMailInfo(Game& game, const Mail_pb::OPMailInfoRet& reply);
void RESETINFO_MAILS(Game& game);
