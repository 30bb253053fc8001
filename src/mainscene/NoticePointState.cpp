/*
 * Maps signed notice codes to the dot flags through one table, so a new dot needs only a new row
 * there.
 */
#include "mainscene/NoticePointState.h"

#include "protobuf/Const_pb.h"
#include "runtime/Game.h"

namespace {

struct Dot {
  int noticeType;
  bool NoticePointState::*flag;
};

// NEW_MSG has no dot on the main screen.
constexpr Dot kDots[] = {
    {Const_pb::NEW_MAIL, &NoticePointState::MAIL_POINT_OPEN},
    {Const_pb::GIFT_NEW_MSG, &NoticePointState::GIFT_NEW_MSG},
    {Const_pb::ALLIANCE_BOSS_OPEN, &NoticePointState::ALLIANCE_BOSS_OPEN},
    {Const_pb::TEAM_BATTLE_SIGNUP, &NoticePointState::REGINMENTWAR_POINT},
    {Const_pb::ARENA_ALL_SIGNUP, &NoticePointState::ARENARECORD_POINT},
    {Const_pb::MULTI_ELITE_AVALIABLE, &NoticePointState::MULTI_ELITE_AVALIABLE},
};

}  // namespace

void NoticePointState::onRefreshNoticePoint(int code) {
  for (const Dot& dot : kDots) {
    // The sign is the new value: a type of 5 would be lit by 5 and put out by -5. Codes outside
    // the table change no dot.
    if (code == dot.noticeType || code == -dot.noticeType) this->*dot.flag = code > 0;
  }
  isChange = true;
}

// The fresh state has isChange set, so the main screen redraws and the old dots disappear.
void RESETINFO_NOTICE_STATE(Game& game) { game.use<NoticePointState>() = {}; }
