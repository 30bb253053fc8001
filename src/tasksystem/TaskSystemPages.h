// The task page and the popups that only it opens. The blackboard key "TaskSystemPageTab" chooses its first tab.
#pragma once

class PageCatalogue;

// The source for which "PackPreviewPage" shows the display records of `GrantRecords`.
inline constexpr int kPackPreviewFromRecords = 2;

void addTaskSystemPages(PageCatalogue& pages);

void addTaskSystemPage(PageCatalogue& pages);
