// The one page that is the host's own: the operator's announcement, a fixed text with a close button.
#pragma once

#include <string_view>

class MessageManager;
class PageContainer;

inline constexpr std::string_view kAnnouncePage = "AnnouncePage";

void bindAnnouncePage(PageContainer& container, MessageManager& messages);
