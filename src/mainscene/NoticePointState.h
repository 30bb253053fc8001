// The red dots of the main screen. Anyone sets a flag together with `isChange`; the main screen redraws and clears it.
#pragma once

class Game;

struct NoticePointState {
  bool isChange = true;
  bool MAIL_POINT_OPEN = false;
  bool MESSAGE_POINT_OPEN = false;
  bool ALLIANCE_BOSS_OPEN = false;
  bool GIFT_NEW_MSG = false;
  bool ACTIVITY_POINT = false;
  bool REGINMENTWAR_POINT = false;
  bool TITLE_CHANGE_MSG = false;
  bool ARENARECORD_POINT = false;
  bool WORlDBOSS_POINT = false;
  bool MULTI_ELITE_AVALIABLE = false;

  // Takes a new-info code: a notice type of Const_pb lights its dot, the same number negated puts it out.
  void onRefreshNoticePoint(int code);
};

void RESETINFO_NOTICE_STATE(Game& game);
