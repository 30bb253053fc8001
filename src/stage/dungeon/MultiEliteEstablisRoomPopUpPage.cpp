// Opens a room of the player's own: who may join it, and whether it starts by itself when full.
#include "host/services/GameMaths.h"
#include "runtime/Page.h"
#include "stage/dungeon/DungeonRooms.h"
#include "stage/dungeon/MultiEliteDataManger.h"

namespace {

// The highest value still accepted; 10000000 is refused.
constexpr int64_t kHighestFightValue = 9999999;

// The typed minimum stays a string until the room is requested. onEstablish then sends it and
// raises `isEnterRoomFromBtn`, and the handler registered last in the constructor opens the
// members page when the room's state comes in.
class MultiEliteEstablisRoomPopUpPage final : public Page {
 public:
  explicit MultiEliteEstablisRoomPopUpPage(Game& game)
      : Page(game, "MultiEliteEstablisRoomPopUpPage", {.layoutFile = "ManyPeopleMapEstablishRoomPopUp"}) {
    on("onCancel", &MultiEliteEstablisRoomPopUpPage::close);
    on("onClose", &MultiEliteEstablisRoomPopUpPage::close);
    on("onChoice", [this] {
      autoStartBtn = !autoStartBtn;
      refreshPage();
    });
    on("onInPut", [this] { askInput("", &MultiEliteEstablisRoomPopUpPage::takeFightValue); });
    on("onEstablish", &MultiEliteEstablisRoomPopUpPage::onEstablish);
    DungeonRooms::enterOnRoomState(*this, &MultiEliteDataManger::isEnterRoomFromBtn);
  }

 private:
  // Starts from the defaults each time, so nothing chosen on an earlier visit is carried over.
  void onEnter() override {
    autoStartBtn = true;
    inputFightValue = std::string("0");
    refreshPage();
  }

  void refreshPage() {
    setVisible({{"mChoice01", !autoStartBtn}, {"mChoice02", autoStartBtn}});
    setText("mForceNum", inputFightValue);
  }

  // Takes whole numbers from 1 to 9999999; refused input leaves the former value standing. "12a"
  // fails the digit test and "0" the range test, each with its own notice. The value 0 can
  // therefore only be the untouched default.
  void takeFightValue(const std::string& typed) {
    if (typed.empty() || GameMaths::isStringHasUTF8mb4(typed)) return notify("@NameHaveForbbidenChar");
    if (typed.find_first_not_of("0123456789") != std::string::npos)
      return notify("@MultiEliteEstablishFightValueError");
    const auto value = common::stringToInt(typed);
    // Digits that stringToInt can't turn into a number count as out of range as well, and must be
    // caught before `*value` is read.
    if (!value || *value < 1 || *value > kHighestFightValue) return notify("@MultiEliteEstablishFightValueOver");
    inputFightValue = typed;
    refreshPage();
  }

  // The popup stays until the room's state arrives.
  void onEstablish() {
    auto& store = game().use<MultiEliteDataManger>();
    // Checked first because getEliteId throws while no dungeon is being played.
    if (!store.hasEliteId()) return;
    MultiElite_pb::ZQCreateEliteRoom request;
    request.set_eliteid(store.getEliteId());
    // `inputFightValue` is either the initial "0" or text that takeFightValue has already
    // converted, so value() has a number to give.
    request.set_minfightvalue(common::stringToInt(inputFightValue).value());
    request.set_isautostart(autoStartBtn);
    send(ZQ_pb::CREATE_ELITE_ROOM_C, request, Wait::no);
    store.isEnterRoomFromBtn = true;
  }

  bool autoStartBtn = true;
  // As it was typed.
  std::string inputFightValue;
};

}  // namespace

void addMultiEliteEstablisRoomPopUpPage(PageCatalogue& pages) {
  pages.add<MultiEliteEstablisRoomPopUpPage>("MultiEliteEstablisRoomPopUpPage");
}
