/*
 * Lets the player flip switches on a working copy and commits them on saving. onEnter fills copy_
 * from the player's state record; a tick changes copy_ and refreshes this page by name, which
 * rebinds the row so that its marks follow. Saving writes the copy to the request, the local
 * record and the sound service, then closes. Cancelling just closes, and the next onEnter starts
 * again from the record.
 */
#include "battle/BattleSettingPage.h"

#include <array>

#include "chat/VoiceChatManager.h"
#include "host/Log.h"
#include "host/services/SoundManager.h"
#include "player/UserInfo.h"
#include "protobuf/Player.pb.h"
#include "runtime/Page.h"
#include "runtime/bit.h"

namespace {

// The n-th, from 1, owns bit n of `autoSellEquip` and the mark "mMarkSprite<n>".
constexpr std::array kAutoSellEvents{"onWhiteChoice", "onGreenChoice", "onBlueChoice", "onPurpleChoice",
                                     "onNonOccupationChoice"};

// The settings in unpacked form: `of` reads them from the state record and writeTo puts them back.
// Only the bits that belong to kAutoSellEvents survive the round trip; others in autosellequip are
// dropped.
struct Switches {
  std::array<bool, kAutoSellEvents.size()> autoSell{};
  std::int64_t chatClose = 0;
  std::int64_t musicOn = 0;
  std::int64_t soundOn = 0;
  std::int64_t showArea = 0;
  std::int64_t onlyText = 0;

  static Switches of(const Player_pb::ZQPlayerStateSync& state) {
    // Filled by position, so the arguments must follow the order of the fields. These share one
    // type, and a swapped pair would still compile.
    Switches switches{{}, state.chatclose(), state.musicon(), state.soundon(), state.showarea(), state.onlytext()};
    for (size_t i = 0; i < switches.autoSell.size(); ++i) {
      switches.autoSell[i] = bit::band(state.autosellequip(), maskOf(i)) > 0;
    }
    return switches;
  }

  // Index 0 owns bit 1, value 2, and index 4 owns bit 5, value 32. Bit 0 belongs to no switch.
  static std::uint32_t maskOf(size_t index) { return bit::blshift(1, static_cast<int>(index) + 1); }

  std::uint32_t autoSellEquip() const {
    std::uint32_t bits = 0;
    // With the first and third choices on this gives 2 | 8 = 10, and `of` turns 10 back into the
    // same two.
    for (size_t i = 0; i < autoSell.size(); ++i) bits |= autoSell[i] ? maskOf(i) : 0;
    return bits;
  }

  // The request and the state record name these fields alike.
  void writeTo(auto& record) const {
    record.set_autosellequip(autoSellEquip());
    record.set_chatclose(chatClose);
    record.set_musicon(musicOn);
    record.set_soundon(soundOn);
    record.set_showarea(showArea);
    record.set_onlytext(onlyText);
  }
};

// Pointers to members let one loop in hearTicks serve all these fields. A new switch of this kind
// also needs its mark in showMarks and its lines in `of` and writeTo.
constexpr std::array<std::pair<const char*, std::int64_t Switches::*>, 5> kSwitchEvents{{
    {"onCloseChatChoice", &Switches::chatClose},
    {"onMusicChoice", &Switches::musicOn},
    {"onSoundChoice", &Switches::soundOn},
    {"onShowArea", &Switches::showArea},
    {"onOnlyText", &Switches::onlyText},
}};

class BattleSettingPage final : public Page {
 public:
  explicit BattleSettingPage(Game& game) : Page(game, "BattleSettingPage", {.layoutFile = "BattleSetUpPopUp"}) {
    on("onCancelingSaving", &BattleSettingPage::close);
    on("onSaveSettings", &BattleSettingPage::save);
    hearTicks(*this);
    onRefresh([this] { list("mContent").rebind(); });
  }

 private:
  void onEnter() override {
    copy_ = Switches::of(game().use<UserInfo>().stateInfo());
    list("mContent").showRows("BattleSetUpItem", 1, [this](Row& row) {
      showMarks(row);
      hearTicks(row);
    });
  }

  void hearTicks(View& view) {
    for (size_t i = 0; i < kAutoSellEvents.size(); ++i) {
      view.on(kAutoSellEvents[i], [this, i] {
        copy_.autoSell[i] = !copy_.autoSell[i];
        PageManager::refreshPage(game(), name());
      });
    }
    for (const auto& [event, field] : kSwitchEvents) {
      // The handler keeps its own copy of the member pointer, since it runs long after the loop
      // has ended.
      view.on(event, [this, field = field] {
        // 1 becomes 0 and everything else becomes 1, so a value outside 0 and 1 is brought into
        // range by the first tick.
        copy_.*field = copy_.*field == 1 ? 0 : 1;
        PageManager::refreshPage(game(), name());
      });
    }
  }

  // The marks of music, sound and area tick "off".
  void showMarks(Row& row) const {
    // The counter is raised before use, so autoSell[0] drives mMarkSprite1, in the order of
    // kAutoSellEvents.
    for (int i = 0; const bool sells : copy_.autoSell) row.setVisible(numbered("mMarkSprite", ++i), sells);
    row.setVisible({{"mMarkSprite6", copy_.chatClose > 0},
                    {"mMusicSprite7", copy_.musicOn == 0},
                    {"mSoundSprite8", copy_.soundOn == 0},
                    {"mAreaSprite9", copy_.showArea == 0},
                    {"mAreaSprite10", copy_.onlyText == 1}});
  }

  void save() {
    logInfo("assembly result is {}", copy_.autoSellEquip());
    Player_pb::ZQSysSetting request;
    copy_.writeTo(request);
    // The local record changes at once, before the request is even sent, so readers of the state
    // see the new switches without a reply.
    copy_.writeTo(game().use<UserInfo>().mutableStateInfo());
    SoundManager& sound = game().host().sound();
    sound.setMusicOn(copy_.musicOn == 1);
    sound.setEffectOn(copy_.soundOn == 1);
    send(ZQ_pb::SYS_SETTING_C, request, Wait::no);
    game().use<VoiceChatManager>().setSupportVoiceAndTxt();
    close();
  }

  // Only saving makes these the player's.
  Switches copy_;
};

}  // namespace

void addBattleSettingPage(PageCatalogue& pages) { pages.add<BattleSettingPage>("BattleSettingPage"); }
