// The main frame's skill tab: the hero's three skill bags, one at a time or side by side.
#pragma once

class Game;
class PageCatalogue;

void MainFrame_onSkillPageBtn(Game& game);

// The client setting "IsUseNewSkillPage" picks the page's form whenever its object is made.
void addSkillPage(PageCatalogue& pages);
