#include "chat/ChatPages.h"

#include "chat/BattleChatHistoryPage.h"
#include "chat/ChatPopups.h"
#include "chat/LeaveMessageDetailPage.h"
#include "chat/LeaveMessagePage.h"

void addChatPages(PageCatalogue& pages) {
  addBattleChatHistoryPage(pages);
  addChatPopups(pages);
  addLeaveMessagePage(pages);
  addLeaveMessageDetailPage(pages);
}
