// The popups that take one typed text: a new guild's name, an id to search, the join condition, the announcement.
#include "config/GameConfig.h"
#include "guild/GuildPages.h"
#include "guild/GuildPopup.h"
#include "host/services/GameMaths.h"
#include "host/services/RestrictedWord.h"
#include "player/UserInfo.h"

namespace {

// What tells one input popup from another: its page, its layout, the label that shows the text,
// and the events of its two buttons.
struct InputForm {
  const char* pageName;
  const char* layoutFile;
  const char* label;
  // What the label says until a text is accepted.
  const char* promptKey;
  const char* inputEvent = "onInput";
  const char* confirmEvent = "onConfirmation";
  // Characters to a line of the label; negative for no wrapping.
  int lineWidth = -1;
};

// Keeps one accepted text between the input box and the confirm button. A derived class checks the
// typed text in `onInputboxEnter` and calls `accept` if it is good; `confirm` then gets that text,
// or nothing if none was accepted since the popup was entered.
class InputPopup : public GuildPopup {
 protected:
  InputPopup(Game& game, const InputForm& form) : GuildPopup(game, form.pageName, form.layoutFile), form_(form) {
    on(form.inputEvent, [this] { askInput("", &InputPopup::onInputboxEnter); });
    on(form.confirmEvent, [this] { confirm(accepted_); });
  }

  // Accepts the text, or says why not.
  virtual void onInputboxEnter(const std::string& typed) = 0;
  // Is given only what the label shows, never a text of an earlier showing.
  virtual void confirm(const std::optional<std::string>& accepted) = 0;

  // Label and stored text change together here, which keeps what is confirmed equal to what is
  // seen. A refused text doesn't come this far, so the one accepted before it remains.
  void accept(const std::string& content) {
    accepted_ = content;
    // The wrapping is for the label alone; `accepted_` keeps the text without it.
    setText(form_.label, common::stringAutoReturn(content, form_.lineWidth));
  }

  // An override has to call this, or the text of an earlier showing could still be confirmed.
  void onEnter() override {
    accepted_.reset();
    setText(form_.label, text(form_.promptKey));
  }

 private:
  InputForm form_;
  std::optional<std::string> accepted_;
};

// Takes a number from 0 to `most`, in decimal digits.
class NumberPopup : public InputPopup {
 protected:
  // `most` is itself allowed. `emptyKey` names the notice for a blank input and for a confirmation
  // without a number.
  NumberPopup(Game& game, const InputForm& form, int64_t most, const char* emptyKey)
      : InputPopup(game, form), most_(most), emptyKey_(emptyKey) {}

  // Says that the text is no such number.
  virtual void refuse() = 0;
  virtual void submit(int64_t number) = 0;

 private:
  // Final, like `confirm`, so that a derived class can't let a text through that doesn't parse.
  void onInputboxEnter(const std::string& typed) final {
    const std::string digits = common::trim(typed);
    if (digits.empty()) return notify(emptyKey_);
    const auto number = common::stringToInt(digits);
    // Text that isn't a number and a number above the limit get the same answer from `refuse`.
    if (!number || *number > most_) return refuse();
    // Stores the trimmed text, so the label shows no blanks that were typed around the number.
    accept(digits);
  }

  void confirm(const std::optional<std::string>& digits) final {
    if (!digits) return notify(emptyKey_);
    // `value()` can't fail here: the text was parsed by the same function before it was accepted.
    submit(common::stringToInt(*digits).value());
    close();
  }

  int64_t most_;
  const char* emptyKey_;
};

// Asks for a new guild's name and checks it on input; the gold is checked on confirming.
class GuildCreatePage final : public InputPopup {
 public:
  explicit GuildCreatePage(Game& game)
      : InputPopup(game, {.pageName = "GuildCreatePage",
                          .layoutFile = "GuildEstablishPopUp",
                          .label = "mGuildName",
                          .promptKey = "@GuildInputName",
                          .inputEvent = "onNameButton",
                          .confirmEvent = "onGuildEastablish"}) {}

 private:
  // Both limits are allowed: names of 2 and 6 characters pass, those of 1 and 7 don't.
  static constexpr int GuildNameLeast = 2;
  static constexpr int GuildNameMost = 6;

  void onEnter() override {
    InputPopup::onEnter();
    setText("mDecisionTex", text("@GuildEastablishPromptTex", GameConfig::Cost::CreateAlliance));
  }

  void onInputboxEnter(const std::string& typed) override {
    // Counted by the helper, because the size of a `std::string` is in bytes, and one character
    // may take several.
    const int length = GameMaths::calculateStringCharacters(typed);
    if (length < GuildNameLeast || length > GuildNameMost) {
      return notify("@GuildNamLengthError", GuildNameLeast, GuildNameMost);
    }
    // Unlike an announcement, a name with a restricted word is refused as a whole, not filtered.
    if (GameMaths::isStringHasUTF8mb4(typed) || !game().host().restrictedWords().isStringOK(typed)) {
      return notify("@NameHaveForbbidenChar");
    }
    accept(typed);
  }

  void confirm(const std::optional<std::string>& guildName) override {
    // Checked before the name, so a player who is short of gold gets no notice about a missing
    // name.
    if (!game().use<UserInfo>().isGoldEnough(GameConfig::Cost::CreateAlliance)) return;
    // Without an accepted name an empty one is passed on, which `createAlliance` refuses with its
    // notice. The popup then stays open for another try.
    if (manager_.createAlliance(guildName.value_or(""))) close();
  }
};

// Searches by id. The limit handed to the base is one below the bound: 99,999,999 passes and
// 100,000,000 is refused.
class GuildSearchPopPage final : public NumberPopup {
 public:
  explicit GuildSearchPopPage(Game& game)
      : NumberPopup(game,
                    {.pageName = "GuildSearchPopPage",
                     .layoutFile = "GuildSearchPopUp",
                     .label = "mGuildID",
                     .promptKey = "@GuildInputSearchContent",
                     .inputEvent = "onIDButton",
                     .confirmEvent = "onGuildSearch"},
                    GuildSearchIdMax - 1, "@GuildSearchNoContent") {}

 private:
  // The server's ids lie below it.
  static constexpr int64_t GuildSearchIdMax = 100'000'000;

  void onEnter() override {
    // Clears the last id and restores the prompt before this popup's own texts are set.
    InputPopup::onEnter();
    setText({{"mTitle", text("@GuildSearch")}, {"mSearchTex", text("@GuildSearchExplain")}});
  }

  void refuse() override { notify("@GuildInputSearchNumber"); }
  void submit(int64_t id) override { manager_.sendSearchGuildPacket(id); }
};

// Sets the battle points asked of those who want to join. 0 is a valid entry and is sent like any
// other number.
class GuildSetRestrictionPage final : public NumberPopup {
 public:
  explicit GuildSetRestrictionPage(Game& game)
      : NumberPopup(game,
                    {.pageName = "GuildSetRestrictionPage",
                     .layoutFile = "GuildSetRestriction",
                     .label = "mRestriction",
                     .promptKey = "@InputRestriction"},
                    kMostBattlePoints, "@RestrictionEmpty") {}

 private:
  static constexpr int64_t kMostBattlePoints = 9'999'999;

  // The notice names the limit, which is itself still accepted.
  void refuse() override { notify("@GuildRestrictTooLarge", kMostBattlePoints); }
  void submit(int64_t battlePoint) override { manager_.sendJoinCondition(battlePoint); }
};

// Takes a longer text than the other popups, so its label is wrapped at 20 characters to a line.
class GuildSetAnnouncementPage final : public InputPopup {
 public:
  explicit GuildSetAnnouncementPage(Game& game)
      : InputPopup(game, {.pageName = "GuildSetAnnouncementPage",
                          .layoutFile = "GuildSetAnnouncement",
                          .label = "mAnnouncement",
                          .promptKey = "@GuildNewAnnouncement",
                          .lineWidth = 20}) {}

 private:
  static constexpr int kMostCharacters = 200;

  void onInputboxEnter(const std::string& typed) override {
    // Measured on the text as typed, before the filter; exactly 200 characters pass.
    if (GameMaths::calculateStringCharacters(typed) > kMostCharacters) return notify("@GuildAnnouncementTooLong");
    if (GameMaths::isStringHasUTF8mb4(typed)) return notify("@NameHaveForbbidenChar");
    // The filtered text is the one accepted, so the label already shows what will be sent.
    accept(game().host().restrictedWords().filterWordSentence(typed));
  }

  // An empty text that was typed clears the announcement.
  void confirm(const std::optional<std::string>& announcement) override {
    // If nothing was accepted, the popup closes without sending, and the old announcement stands.
    if (announcement) manager_.sendAnnouncement(*announcement);
    close();
  }
};

}  // namespace

// Each name given here repeats the `pageName` of the class's form, and the two have to be changed
// together.
void addGuildInputPopups(PageCatalogue& pages) {
  pages.add<GuildCreatePage>("GuildCreatePage");
  pages.add<GuildSearchPopPage>("GuildSearchPopPage");
  pages.add<GuildSetRestrictionPage>("GuildSetRestrictionPage");
  pages.add<GuildSetAnnouncementPage>("GuildSetAnnouncementPage");
}
