/*
 * Fills nodes that several pages of the war have in common, working on whichever View it is
 * handed. Node and event names are put together from a side's name, so a layout must follow that
 * pattern to be drawn here. No state is kept: players, pictures and the viewer for battle arrays
 * come from the caller.
 */
#include "pvp/crossserver/CSDrawing.h"

#include "player/RoleManager.h"
#include "pvp/crossserver/CSBattleArrays.h"
#include "runtime/View.h"

namespace CSDrawing {
namespace {

struct EditionNodes {
  const char* singleNode;
  const char* singlePic;
  const char* pairNode;
  const char* firstPic;
  const char* secondPic;
};

constexpr EditionNodes kWarHeading{"mTitleNode1", "mTitleNum1", "mTitleNode3", "mTitleNumSub1", "mTitleNumSub2"};
constexpr EditionNodes kWorshipHeading{"mTitleNode2", "mTitleNum2", "mTitleNode4", "mTitleNumSub3", "mTitleNumSub4"};

}  // namespace

std::string editionPic(int64_t number) {
  return numbered("UI/CrossServerWar/u_CrossServerWarTitleNum", number) + ".png";
}

void drawEditionNumber(View& page, Heading heading, int64_t edition) {
  if (edition >= 100) return;
  const EditionNodes& nodes = heading == Heading::war ? kWarHeading : kWorshipHeading;
  const bool single = edition <= 10;
  page.setVisible({{nodes.singleNode, single}, {nodes.pairNode, !single}});
  if (single) return page.setImage(nodes.singlePic, editionPic(edition));
  // The teens are written "ten" and a digit.
  page.setImage(nodes.firstPic, editionPic(edition < 20 ? 10 : edition / 10));
  page.setImage(nodes.secondPic, editionPic(edition % 10));
}

std::string levelText(int64_t level) { return numbered("LV.", level); }

CSPlayer shownOpponent(const View& view, const CSMatch& match) {
  if (match.hasOpponent()) return match.rightPlayer;
  return {.id = match.rightPlayer.id, .name = view.text("@CSNotPlayer"), .serverName = view.text("@CSNotPlayerServer")};
}

std::string portrait(const View& view, const CSPlayer& player, std::string_view emptyPic) {
  return player.discipleId == 0 ? std::string(emptyPic) : RoleManager::getIconById(view.game(), player.discipleId);
}

void drawSides(View& row, const CSMatch& match, std::string_view emptyPic, const CSBattleArrayViewer& arrays) {
  const auto draw = [&](const std::string& side, const CSPlayer& player) {
    row.setText("m" + side + "PlayerName", player.name);
    row.setText("m" + side + "Server", player.serverName);
    row.setImage("m" + side + "MemPic", portrait(row, player, emptyPic));
    // The identity is copied, as the match may be gone when the frame is tapped. The viewer is
    // held by reference and must outlive the row's handlers; the pages keep it as a member.
    row.on("on" + side + "Frame", [&arrays, identity = player.id] { arrays.show(identity); });
  };
  draw("Left", match.leftPlayer);
  draw("Right", match.rightPlayer);
}

}  // namespace CSDrawing
