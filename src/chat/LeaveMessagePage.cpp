/*
 * Draws a row for each player with whom messages were exchanged, from which a conversation can be
 * opened or deleted. Entering the page shows the rows still held from the last reply and asks for
 * a new one, which replaces, sorts and redraws them. Deletions change the held rows at once and
 * tell the server without waiting for an answer.
 */
#include "chat/LeaveMessagePage.h"

#include <algorithm>

#include "chat/LeaveMessageDetailPage.h"
#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "host/services/GameMaths.h"
#include "player/RoleManager.h"
#include "protobuf/Msg.pb.h"
#include "runtime/Page.h"

namespace {

using Msg_pb::MsgPlayerItemInfo;

constexpr int kCharactersUnderEllipsis = 2;

std::string previewOf(std::string_view message) {
  using namespace GameConfig::Default;
  const std::string wrapped = GameMaths::stringAutoReturnForScript(message, LeaveMessageLenCount);
  // A text of n lines holds n - 1 breaks. If LeaveMessageLen were 2, one break would still fit and
  // the text would be returned whole, while two breaks would mean a third line and a cut.
  if (std::ranges::count(wrapped, '\n') < LeaveMessageLen) return wrapped;

  std::string kept;
  for (const std::string& line : common::split(wrapped, "\n", LeaveMessageLen)) kept += line + "\n";
  kept.pop_back();
  // The dots replace the last two characters: 30 kept characters become 28 and "...". A single
  // character would give -1, which is raised to 0, so that only the dots remain.
  const int length = GameMaths::calculateStringCharacters(kept) - kCharactersUnderEllipsis;
  return GameMaths::getStringSubCharacters(kept, 0, std::max(length, 0)) + "...";
}

class LeaveMessagePage final : public Page {
 public:
  explicit LeaveMessagePage(Game& game) : Page(game, "LeaveMessagePage", {.layoutFile = "MessageBoardPopUp"}) {
    on("onClose", &LeaveMessagePage::close);
    on("onDeleteAll", &LeaveMessagePage::deleteAll);
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_LEAVEMSG); });
    on(ZQ_pb::MSG_PLAYER_LIST_S, &LeaveMessagePage::takeBoard);
  }

  // The last reply, newest first, less what has been deleted since. It shows until the next one comes.
  std::vector<MsgPlayerItemInfo> LeaveMessagePageCacheInfo;

 private:
  void onEnter() override {
    showRows();
    send(ZQ_pb::MSG_PLAYER_LIST_C);
  }

  void takeBoard(const Msg_pb::ZQMsgPlayerListRet& reply) {
    LeaveMessagePageCacheInfo = copyOf(reply.iteminfo());
    // Partners with the same time keep the order of the reply.
    std::ranges::stable_sort(LeaveMessagePageCacheInfo, std::greater{}, &MsgPlayerItemInfo::lastmsgtime);
    showRows();
  }

  void showRows(ListOptions options = {}) {
    list("mContent")
        .show(
            "MessageBoardContent", LeaveMessagePageCacheInfo,
            [this](Row& row, const MsgPlayerItemInfo& partner) { bindRow(row, partner); }, options);
  }

  void bindRow(Row& row, const MsgPlayerItemInfo& partner) {
    row.setText({{"mName", partner.playername()}, {"mMessage", previewOf(partner.lastmsg())}});
    row.setImage("mHeroPic", RoleManager::getIconById(game(), static_cast<int>(partner.roleid())));
    // Both handlers copy what they need, because the partner itself goes when a reply replaces the
    // list or a deletion erases it.
    row.on("onDelete", [this, id = partner.playerid()] { deleteOne(id); });
    row.on("onChat", [this, id = partner.playerid(), name = partner.playername()] {
      LeaveMsgDetail_setPlayId(game(), id, name);
      PageManager::pushPage(game(), "LeaveMessageDetailPage");
    });
  }

  void deleteOne(std::int64_t playerId) {
    std::erase_if(LeaveMessagePageCacheInfo, [&](const auto& partner) { return partner.playerid() == playerId; });
    Msg_pb::ZQDeleteOnePlayerMsg request;
    request.set_playerid(playerId);
    send(ZQ_pb::DEL_ONE_PLAYER_MSGS_C, request, Wait::no);
    // Keeps the reader's place in the shortened list.
    showRows({.keepOffset = true});
  }

  void deleteAll() {
    LeaveMessagePageCacheInfo.clear();
    showRows();
    send(ZQ_pb::DEL_ALL_PLAYER_MSGS_C, Wait::no);
  }
};

}  // namespace

void LeaveMessagePage_reset(Game& game) {
  if (auto* page = game.find<LeaveMessagePage>()) page->LeaveMessagePageCacheInfo.clear();
}

void addLeaveMessagePage(PageCatalogue& pages) { pages.add<LeaveMessagePage>("LeaveMessagePage"); }
