// The one header that a page needs to ask, notify, help or float a line.
#pragma once

#include "dialogs/DecisionPage.h"
#include "dialogs/HelpPage.h"
#include "dialogs/MessageFlow.h"
#include "dialogs/NoticePage.h"

void addDialogPages(PageCatalogue& pages);
