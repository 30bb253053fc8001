#include "chat/ChatPages.h"

#include "chat/LeaveMessageDetailPage.h"
#include "chat/LeaveMessagePage.h"

void addChatPages(PageCatalogue& pages) {
  addLeaveMessagePage(pages);
  addLeaveMessageDetailPage(pages);
}
