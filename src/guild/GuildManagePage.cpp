// The guild's two settings, which its leader may change: the join condition and the announcement.
#include "guild/GuildPages.h"
#include "guild/GuildPopup.h"
#include "host/services/GameMaths.h"

namespace {

constexpr int kPreviewCharacters = 20;
constexpr int kPreviewLineWidth = 13;

enum class Setting { joinCondition, announcement };

// Draws one row for each setting from the stored guild record, and draws again on
// ALLIANCE_CREATE_S, so a changed setting shows without reopening the page.
class GuildManagePage final : public GuildPopup {
 public:
  explicit GuildManagePage(Game& game) : GuildPopup(game, "GuildManagePage", "GuildAdministrationPopUp") {
    on(ZQ_pb::ALLIANCE_CREATE_S, &GuildManagePage::draw);
  }

 private:
  void onEnter() override { draw(); }

  void draw() {
    list("mContent")
        .show("GuildAdministrationContent", std::vector{Setting::joinCondition, Setting::announcement},
              [this](Row& row, Setting setting) { drawRow(row, setting); });
  }

  void drawRow(Row& row, Setting setting) {
    const auto& guild = data_.guild();
    // Cutting comes before wrapping, so the limit of 20 counts the guild's own text and not what
    // the wrapping adds.
    const std::string preview = GameMaths::getStringSubCharacters(guild.annoucement(), 0, kPreviewCharacters);
    // Both settings share one row layout. Each row hides the other setting's node, which is why
    // both texts can be set below without a check.
    row.setVisible({{"mGuildConditionsNode", setting == Setting::joinCondition},
                    {"mGuildAnnouncementNode", setting == Setting::announcement}});
    row.setText({{"mConditionsExplain", text("@GuildJoinCondition", guild.battlelimit())},
                 {"mAnnouncementExplain", GameMaths::stringAutoReturnForScript(preview, kPreviewLineWidth)}});
    row.on("onSetUp", [this] { edit("GuildSetRestrictionPage"); });
    row.on("onEdit", [this] { edit("GuildSetAnnouncementPage"); });
  }

  // Leadership is read from the store at the press, not when the row is drawn.
  void edit(std::string_view inputPopup) {
    if (!data_.isLeader()) return notify("@GuildOnlyLeaderCanDo");
    PageManager::pushPage(game(), inputPopup);
  }
};

}  // namespace

void addGuildManagePage(PageCatalogue& pages) { pages.add<GuildManagePage>("GuildManagePage"); }
