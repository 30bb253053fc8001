/*
 * Keeps the player's worn and owned titles and reads title rows from the config table. A choice
 * leaves through setMyNowTitle, and setTitleInfo later stores what the server pushes, updates the
 * notice flags and refreshes two pages. The lookups go through getTitleById and turn an unknown id
 * into an empty result.
 */
#include "player/TitleManager.h"

#include <algorithm>
#include <tuple>

#include "mainscene/NoticePointState.h"
#include "protobuf/PlayerTitle.pb.h"
#include "protobuf/ZQ_pb.h"
#include "runtime/Common.h"
#include "runtime/Game.h"
#include "runtime/PageManager.h"
#include "runtime/Send.h"

void TitleManager::setTitleInfo(const PlayerTitle_pb::ZQTitleInfoSyncS& sync) {
  // A push without a title id keeps the current title, while the owned list is replaced as a
  // whole.
  if (sync.titleinfo().has_titleid()) myNowTitleId_ = sync.titleinfo().titleid();
  myOwnTitleIds_ = copyOf(sync.titleinfo().titleids());

  auto& dots = game_.use<NoticePointState>();
  dots.TITLE_CHANGE_MSG = sync.titlechanged() == 1;
  dots.isChange = true;
  PageManager::refreshPage(game_, "PlayerInfoPage");
  PageManager::refreshPage(game_, "EquipmentPage");
}

void TitleManager::setMyNowTitle(int titleId) {
  // Title 0 passes this check, so the player can ask to wear none; an id missing from the table is
  // not sent.
  if (!isTitleOrNone(titleId)) return;
  PlayerTitle_pb::ChooseTitleId request;
  request.set_titleid(titleId);
  common::sendPacket(game_, ZQ_pb::CHANGE_TITLE_C, request, Wait::no);
}

std::vector<TitleManager::Entry> TitleManager::orderTitle() const {
  std::vector<Entry> titles;
  for (const PlayerTitleRow& row : ConfigManager::getPlayerTitleCfg(game_)) {
    // Before the first push the list is absent, so each title counts as not owned; the check also
    // guards the dereference.
    titles.push_back({row, myOwnTitleIds_ && std::ranges::count(*myOwnTitleIds_, row.id) > 0});
  }
  // Compares in descending order, with true above false. An owned type 1, an unowned type 3 and an
  // owned type 2 come out as 2, 1, 3. The stable sort leaves equal entries in table order.
  std::ranges::stable_sort(titles, std::greater{},
                           [](const Entry& title) { return std::tuple(title.haveTitle, title.type); });
  return titles;
}

void TitleManager::reset() {
  myNowTitleId_ = 0;
  // Makes the list absent again, which is not the same as an empty list from a push.
  myOwnTitleIds_.reset();
}

const PlayerTitleRow* TitleManager::getTitleById(int titleId) const {
  return ConfigManager::getPlayerTitleCfg(game_).find(titleId);
}

std::optional<std::string> TitleManager::getTitleStrById(int titleId) const {
  const PlayerTitleRow* title = getTitleById(titleId);
  return title ? std::optional(title->name) : std::nullopt;
}

std::optional<int> TitleManager::getTitleTypeById(int titleId) const {
  const PlayerTitleRow* title = getTitleById(titleId);
  return title ? std::optional(title->type) : std::nullopt;
}

std::string TitleManager::getTittlePic(int titleId) const {
  const PlayerTitleRow* title = getTitleById(titleId);
  return title ? title->picPath : "";
}

std::string TitleManager::getTittleBG(int titleId) const {
  const PlayerTitleRow* title = getTitleById(titleId);
  return title ? title->BGPath : "";
}
