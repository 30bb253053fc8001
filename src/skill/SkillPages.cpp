/*
 * Registers the skill pages in the catalogue and, on a reset, remakes by name those that keep a
 * choice between visits. Names that the catalogue does not hold are skipped, and "SkillPage" is
 * not among those remade.
 */
#include "skill/SkillPages.h"

#include "runtime/PageCatalogue.h"
#include "skill/MercenarySkillPage.h"
#include "skill/ReplaceSkillPage.h"
#include "skill/SEEnterPage.h"
#include "skill/SEMainPage.h"
#include "skill/SEUpgradePage.h"
#include "skill/SkillPage.h"

void addSkillPages(PageCatalogue& pages) {
  addSkillPage(pages);
  addMercenarySkillPage(pages);
  addReplaceSkillPages(pages);
  addSEEnterPages(pages);
  addSEMainPage(pages);
  addSEUpgradePage(pages);
}

void resetSkillPages(Game& game) {
  auto& pages = game.use<PageCatalogue>();
  for (const char* name : {"MercenarySkillPage", "ReplaceSkillPage", "ReplaceMercenarySkillPage", "SEEnterPage",
                           "SEEnterAniPopUpPage", "SEMainPage", "SEUpgradePage"}) {
    if (pages.find(name)) pages.remake(name);
  }
}
