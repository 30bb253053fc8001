/*
 * Shows how an elite fight or sweep ended and leads the player onward. The free functions store
 * the result in the popup objects, and the win popup reads its award from there on entering, so
 * they must be called before the push. Confirming records the map and opens the chapter page,
 * while the lose popup also offers pages where the hero can be strengthened.
 */
#include "stage/elite/EliteMapResultPopups.h"

#include "protobuf/Battle.pb.h"
#include "runtime/Page.h"
#include "stage/BossPreview.h"
#include "stage/elite/EliteCareers.h"

namespace {

class EliteMapResultPopup : public Page {
 public:
  EliteMapResultPopup(Game& game, std::string name, std::string layoutFile)
      : Page(game, std::move(name), {.layoutFile = std::move(layoutFile)}) {
    on("onClose", &EliteMapResultPopup::close);
    on("onConfirm", &EliteMapResultPopup::onConfirm);
  }

  int curMapId = 0;

 protected:
  void onEnter() override { showOwnCareer(*this); }

 private:
  // The map is recorded before the chapter page opens, because that page picks its first chapter
  // from lastFightMapId. An id of 0 leaves the earlier record in place.
  void onConfirm() {
    if (curMapId > 0) game().use<EliteMapManager>().lastFightMapId = curMapId;
    close();
    EliteMapManager::enterEliteMapInfoByProfId(game());
  }
};

class EliteMapWinPopup final : public EliteMapResultPopup {
 public:
  explicit EliteMapWinPopup(Game& game) : EliteMapResultPopup(game, "EliteMapWinPopup", "EliteMapBattleWinPopUp") {}

  Battle_pb::BattleAward curAward;

 private:
  // Calls the base explicitly, since this override would otherwise drop the choice of the career's
  // node.
  void onEnter() override {
    EliteMapResultPopup::onEnter();
    showDropSlots(*this, EliteMapManager::getAwardItems(curAward));
    setText({{"mGetExpNum", curAward.exp()}, {"mGetGoldNum", curAward.coin()}});
  }
};

class EliteMapLosePopup final : public EliteMapResultPopup {
 public:
  explicit EliteMapLosePopup(Game& game) : EliteMapResultPopup(game, "EliteMapLosePopup", "EliteMapBattleLosePopUp") {
    leadsTo("onEquipmentStrengthen", "EquipmentPage");
    leadsTo("onMercenaryCulture", "MercenaryPage");
    leadsTo("onSkillAdjust", "SkillPage");
  }

 private:
  // The handler keeps the bare pointer, so pageName must outlive the popup; the string literals
  // passed above do.
  void leadsTo(std::string_view event, const char* pageName) {
    on(event, [this, pageName] {
      // The fight may have ended over that very page, and then no change of page would close the popup.
      close();
      PageManager::changePage(game(), pageName);
    });
  }
};

}  // namespace

void EliteMapWinPopup_setAward(Game& game, const Battle_pb::BattleAward& award, int mapId) {
  auto& popup = game.use<EliteMapWinPopup>();
  popup.curAward = award;
  popup.curMapId = mapId;
}

void EliteMapLosePopup_setMapId(Game& game, int mapId) { game.use<EliteMapLosePopup>().curMapId = mapId; }

// Both popups are left with map 0 and the win popup with an empty award, so a later confirm
// records nothing from the old result.
void EliteMapResultPopups_reset(Game& game) {
  EliteMapWinPopup_setAward(game, {});
  EliteMapLosePopup_setMapId(game, 0);
}

void addEliteMapResultPopups(PageCatalogue& pages) {
  pages.add<EliteMapWinPopup>("EliteMapWinPopup");
  pages.add<EliteMapLosePopup>("EliteMapLosePopup");
}
