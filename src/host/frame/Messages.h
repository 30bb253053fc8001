// What travels on the host's message bus.
#pragma once

#include <string>
#include <variant>

// Shows a page in the main area.
struct MsgMainFrameChangePage {
  std::string pageName;
  bool needPopAllPage = true;
};

// Opens a page above the others, or raises it when it is open.
struct MsgMainFramePushPage {
  std::string pageName;
};

struct MsgMainFramePopPage {
  std::string pageName;
};

struct MsgMainFramePopAllPage {};

// `extraParam` is a command that the page of that name reads its own way.
struct MsgMainFrameRefreshPage {
  std::string pageName;
  std::string extraParam;
};

// Shows a page above all popups.
struct MsgMainFrameCoverShow {
  std::string pageName;
};

struct MsgMainFrameCoverHide {
  std::string pageName;
};

// Red-dot news: a notice type, or its negative once the player has seen it.
struct MsgMainFrameGetNewInfo {
  int type = 0;
};

// The data store has taken in a sync of this opcode.
struct MsgSeverInfoUpdate {
  int opcode = 0;
};

struct MsgButtonPressed {
  std::string layoutName;
  std::string func;
  int tag = 0;
};

struct MsgAdventureRemoveItem {
  int index = 0;
};

// The name, level or balances that a title bar shows have changed.
struct MsgTitleStatusChange {};

// Tells the pack preview where its contents come from.
struct MsgPackPreviewSourceMsg {
  int index = 0;
};

using GameMessage = std::variant<MsgMainFrameChangePage, MsgMainFramePushPage, MsgMainFramePopPage,
                                 MsgMainFramePopAllPage, MsgMainFrameRefreshPage, MsgMainFrameCoverShow,
                                 MsgMainFrameCoverHide, MsgMainFrameGetNewInfo, MsgSeverInfoUpdate, MsgButtonPressed,
                                 MsgAdventureRemoveItem, MsgTitleStatusChange, MsgPackPreviewSourceMsg>;

// In the order of `GameMessage`'s alternatives.
enum MessageType {
  MSG_MAINFRAME_CHANGEPAGE,
  MSG_MAINFRAME_PUSHPAGE,
  MSG_MAINFRAME_POPPAGE,
  MSG_MAINFRAME_POPALLPAGE,
  MSG_MAINFRAME_REFRESH,
  MSG_MAINFRAME_COVERSHOW,
  MSG_MAINFRAME_COVERHIDE,
  MSG_GET_NEW_INFO,
  MSG_SEVERINFO_UPDATE,
  MSG_BUTTON_PRESSED,
  MSG_ADVENTURE_REMOVE_ITEM,
  MSG_TITLE_STATUS_CHANGE,
  MSG_PACK_PREVIEW_SOURCE,
};

inline MessageType getTypeId(const GameMessage& message) { return static_cast<MessageType>(message.index()); }
