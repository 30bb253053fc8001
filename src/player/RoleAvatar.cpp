/*
 * Shows a role either as a poster or as a running skeleton animation, as one config switch
 * decides. The poster node's visibility is set on each call, before either way is taken.
 */
#include "player/RoleAvatar.h"

#include "config/GameConfig.h"
#include "host/scene/SkeletonNode.h"
#include "player/RoleManager.h"
#include "runtime/View.h"

void showRoleAvatar(View& view, int roleItemId) {
  view.setVisible("mHeroPic", !GameConfig::ShowSpineAvatar);
  if (!GameConfig::ShowSpineAvatar) {
    return view.setImage("mHeroPic", RoleManager::getPosterById(view.game(), roleItemId));
  }

  const std::string layoutName = GameConfig::SpineLayout(roleItemId);
  // A role without a layout must not keep the figure of the role shown before it.
  if (layoutName.empty()) return view.removeEmbedded("mHero");
  auto& figure = view.embed("mHero", layoutName).node<SkeletonNode>("mSpineNode");
  figure.setSkeleton(GameConfig::SpineAvatar(roleItemId));
  figure.runAnimation("Stand");
}
