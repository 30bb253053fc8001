// The open elite chapters of the hero's career, side by side, each with its nine bosses.
#include <algorithm>
#include <utility>

#include "config/GameConfig.h"
#include "dialogs/HelpPage.h"
#include "runtime/Page.h"
#include "stage/elite/EliteCareers.h"
#include "stage/elite/EliteMapRewardPopup.h"
#include "ui/NodeHelper.h"
#include "ui/Pager.h"

namespace {

// Slots count from 1 and match the last digit of a map id, so map 100103 belongs in slot 3.
constexpr int kSlots = 9;
constexpr float kTurningDrag = 200;
// A drag off either side of the screen goes back to the chapter in view.
constexpr std::pair<float, float> kScreenSpan{0, 640};

// Chapters count from 1 while pager indexes count from 0, so each crossing between the two adds or
// subtracts one.
class EliteMapInfoPage final : public Page {
 public:
  explicit EliteMapInfoPage(Game& game) : Page(game, "EliteMapInfoPage", {.layoutFile = "EliteMapInfoPage"}) {
    on("onReturn", [&game] { PageManager::showFightPage(game); });
    on("onHelp", [&game] { PageManager::showHelp(game, GameConfig::HelpKey::HELP_ELITEMAP); });
    // Progress that arrives while the page is open redraws it at the chapter in view, so the
    // player is not thrown back to the first choice.
    onRefresh([this] { showChapters(chapterInView()); });
  }

 private:
  Pager& chapters() { return pager(*this, "mContent"); }
  int chapterInView() { return static_cast<int>(chapters().index()) + 1; }

  void onEnter() override {
    store_.syncPaseedMapId();
    showOwnCareer(*this, "mEliteMap", "Node");
    showChapters(store_.getCurFightLevelIndex());
  }

  // A chapter beyond the last page shows the last page.
  void showChapters(int chapter) {
    // Open chapters are capped by what the table holds: with chapter 7 open and 5 chapters in the
    // table there are 5 pages. Calling chapterCount also sorts the table, so a faulty one throws
    // here.
    const int totalSize = std::clamp(store_.getNextFightLevelIndex(), 0, store_.chapterCount());
    // The index is unsigned, so the chapter is raised to at least 1 before the subtraction. A
    // chapter of 0 would otherwise become -1 and wrap to a huge index.
    chapters().show("EliteMapInfoContent", totalSize,
                    [this](View& page, size_t index) { drawChapter(page, static_cast<int>(index) + 1); },
                    {.index = static_cast<size_t>(std::max(chapter, 1) - 1),
                     .swipeDistance = kTurningDrag,
                     .touchSpan = kScreenSpan,
                     .arrows = PagerArrows{},
                     .onTabChange = [this](size_t) { showChapterName(); }});
    // Must follow show, because the name is looked up by the index that the pager then holds.
    showChapterName();
  }

  void showChapterName() {
    const auto* chapter = store_.findChapter(chapterInView());
    setText("mCareerName", chapter ? chapter->stageName : "");
  }

  // Draws one chapter. A holder that the layout lacks is reported and skipped, and a slot without
  // a map loses whatever cell was embedded there.
  void drawChapter(View& page, int chapter) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      const std::string holder = numbered("mCareerNode0", slot);
      if (!page.has(holder)) {
        game().reportError("error in node " + holder);
      } else if (const auto mapId = store_.getMapIdByLevelAndIndex(chapter, slot)) {
        drawBoss(page.embed(holder, "EliteMapInfoContentItem"), *mapId);
      } else {
        page.removeEmbedded(holder);
      }
    }
  }

  // A locked boss still shows its picture, name and level; only its button is disabled and the
  // lock laid over it.
  void drawBoss(View& cell, int mapId) {
    cell.setText({{"mLvNUm", numbered("Lv", store_.getMonsterLevelById(mapId))}, {"mName", store_.getNameById(mapId)}});
    cell.setImage("mPic", store_.getMonsterPic(mapId));
    NodeHelper::setMenuItemQuality(cell, "mHand", store_.getQualityById(mapId));
    const bool isOpen = store_.isOpen(mapId);
    cell.setEnabled("mHand", isOpen);
    cell.setVisible("mLock", !isOpen);
    // The id is handed over before the push, since the popup reads it on entering.
    cell.on("onHand", [this, mapId] {
      EliteMapRewardPopup_setMapId(game(), mapId);
      PageManager::pushPage(game(), "EliteMapRewardPopup");
    });
  }

  EliteMapManager& store_ = game().use<EliteMapManager>();
};

}  // namespace

void addEliteMapInfoPage(PageCatalogue& pages) { pages.add<EliteMapInfoPage>("EliteMapInfoPage"); }
