/*
 * Draws one room member into nodes whose names are a base plus the card's suffix. The nodes are
 * written whatever the member holds, with placeholders for a missing rank or title, so a card can
 * be filled again for another player. showDungeonPlayer sets the plain fields itself and leaves
 * the guild and the titled name to two helpers.
 */
#include "stage/dungeon/DungeonPlayerCard.h"

#include "host/services/VaribleManager.h"
#include "player/GuildLabel.h"
#include "player/RoleManager.h"
#include "player/TitleManager.h"
#include "protobuf/MultiElite.pb.h"
#include "runtime/View.h"

namespace {

using MultiElite_pb::RoomMember;

constexpr int kDefaultTitleSize = 24;

void showGuild(View& view, const RoomMember& member, const DungeonCardOptions& options) {
  // Without the id, membership follows from the presence of the name field, so a name that is set
  // but empty still counts as being in a guild.
  const GuildLabel guild = options.withGuildId
                               ? GuildLabel::of(member)
                               : GuildLabel{.inGuild = member.has_alliancename(), .name = member.alliancename()};
  guild.show(view, "mGuildName" + options.suffix);
}

// The text is set first, then the title is put on the same label, found again by its name.
void showNameAndTitle(View& view, const std::string& label, const RoomMember& member) {
  view.setText(label, member.name());
  const auto& titles = view.game().use<TitleManager>();
  const int size = view.game().host().settings().getInt("arenaItemTittleSize", kDefaultTitleSize);
  // An unknown title is drawn as none, which takes away the one that the card showed before.
  const PlayerTitleRow* title = titles.getTitleById(static_cast<int>(member.titleid()));
  titles.setBMFontLabelTittle(view.findNode(label), title ? title->id : 0, static_cast<float>(size), true);
}

}  // namespace

void showDungeonPlayer(View& view, const RoomMember& member, const DungeonCardOptions& options) {
  Game& game = view.game();
  const std::string& suffix = options.suffix;
  view.setText("mLv" + suffix, numbered("Lv.", member.level()));
  view.setText("mRankingNum" + suffix, member.rank() > 0 ? Text(member.rank()) : Text("--"));
  view.setText("mFightingNum" + suffix, member.fightvalue());
  view.setText("mPersonalSignature" + suffix, member.signature());
  view.setImage("mPic" + suffix, RoleManager::getIconById(game, static_cast<int>(member.roleitemid())));
  // Only the last two digits of `prof` choose the row: 203 % 100 looks up row 3.
  view.setImage("mProfession" + suffix,
                RoleManager::getAttrById(game, static_cast<int>(member.prof() % 100), &RoleRow::proIcon));
  showGuild(view, member, options);
  showNameAndTitle(view, "mArenaName" + suffix, member);
}
