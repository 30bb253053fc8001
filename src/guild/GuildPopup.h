// The base of the guild's popups, which all read its store and ask through its manager.
#pragma once

#include "guild/GuildDataManager.h"
#include "runtime/Page.h"

class GuildPopup : public Page {
 protected:
  GuildPopup(Game& game, std::string name, std::string layoutFile)
      : Page(game, std::move(name), {.layoutFile = std::move(layoutFile)}),
        data_(game.use<GuildData>()),
        manager_(game.use<GuildDataManager>()) {
    on("onClose", &GuildPopup::close);
    on("onCancel", &GuildPopup::close);
  }

  GuildData& data_;
  GuildDataManager& manager_;
};
