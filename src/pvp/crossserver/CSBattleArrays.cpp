/*
 * Opens a player's line-up for the page that asked for it, and renews a player's own after a
 * confirmation. show() records the asking page's name in a record the whole game shares; the reply
 * handlers compare it with their own page's name. A renewal is sent through CSManager, while its
 * outcome is heard on the page.
 */
#include "pvp/crossserver/CSBattleArrays.h"

#include "dialogs/DecisionPage.h"
#include "player/pages/ViewPlayerInfoPage.h"
#include "protobuf/CsBattle.pb.h"
#include "pvp/crossserver/CSManager.h"
#include "runtime/Page.h"

using namespace CsBattle_pb;

namespace {

constexpr int kRequestVersion = 1;

struct CSLastArrayRequest {
  std::string pageName;
};

}  // namespace

CSBattleArrayViewer::CSBattleArrayViewer(Page& page, Wait wait) : page_(page), wait_(wait) {
  page.on(ZQ_pb::OPCODE_CS_BATTLEARRAY_INFO_S, [&page](const OPCSBattleArrayInfoRet& reply) {
    if (page.game().use<CSLastArrayRequest>().pageName != page.name()) return;
    if (!reply.resultok()) page.notify("@CSGetBattleInfoFailed");
    if (reply.has_playerinfo()) PageManager::viewCSPlayerInfo(page.game(), reply.playerinfo());
  });
}

void CSBattleArrayViewer::show(const std::string& identity) const {
  if (identity.empty()) return;
  // Written before the send, as a reply is dropped on a page whose name doesn't stand here. A
  // later request from another page takes the record over.
  page_.game().use<CSLastArrayRequest>().pageName = page_.name();
  OPCSBattleArrayInfo request;
  request.set_version(kRequestVersion);
  request.set_viewidentify(identity);
  page_.send(ZQ_pb::OPCODE_CS_BATTLEARRAY_INFO_C, request, wait_);
}

void confirmRefreshBattleArray(Page& page, const std::string& playerIdentify) {
  Game& game = page.game();
  // playerIdentify is copied into the handler, since the caller's string may be gone when the
  // player answers.
  PageManager::showConfirm(
      game, page.text("@CSRefreshBattArrayTitle"), page.text("@CSRefreshBattArrayContent"),
      onYes([&game, playerIdentify] { game.use<CSManager>().requireRefreshBattleArray(playerIdentify); }));
}

void hearRefreshBattleArray(Page& page) {
  page.on(ZQ_pb::OPCODE_CS_REFRESH_BATTLEARRAY_S, [&page](const OPCSBattleUpdateBattleArrayRet& reply) {
    page.notify(reply.resultok() ? "@CSRefershBattleArraySuccess" : "@CSRefershBattleArrayFailed");
  });
}
