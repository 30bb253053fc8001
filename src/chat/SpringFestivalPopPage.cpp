/*
 * Plays the Act_ChatEggs layout as a page that closes itself once its "Hatch" animation is done,
 * and registers it by name.
 */
#include "chat/SpringFestivalPopPage.h"

#include "runtime/Page.h"

namespace {

class SpringFestivalPopPage final : public Page {
 public:
  explicit SpringFestivalPopPage(Game& game) : Page(game, "SpringFestivalPopPage", {.layoutFile = "Act_ChatEggs"}) {
    onAnimationDone("Hatch", &SpringFestivalPopPage::close);
  }
};

}  // namespace

void addSpringFestivalPopPage(PageCatalogue& pages) { pages.add<SpringFestivalPopPage>("SpringFestivalPopPage"); }
