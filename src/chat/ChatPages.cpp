/*
 * Registers the chat popups and the message board pages with the catalogue through each page's own
 * add function.
 */
#include "chat/ChatPages.h"

#include "chat/BattleChatHistoryPage.h"
#include "chat/ChatFacePage.h"
#include "chat/LeaveMessageDetailPage.h"
#include "chat/LeaveMessagePage.h"
#include "chat/SpringFestivalPopPage.h"

void addChatPages(PageCatalogue& pages) {
  addBattleChatHistoryPage(pages);
  addChatFacePage(pages);
  addSpringFestivalPopPage(pages);
  addLeaveMessagePage(pages);
  addLeaveMessageDetailPage(pages);
}
