/*
 * Writes a guild's name with its id, as in "Name(ID 7)", or a red notice that ignores the given
 * colour.
 */
#include "player/GuildLabel.h"

#include "runtime/View.h"

void GuildLabel::show(View& view, std::string_view label, Color color) const {
  const std::string idText = id ? numbered("(ID ", *id) + ")" : "";
  view.setText(label, inGuild ? name + idText : view.text("@NoAlliance"));
  view.setColor(label, inGuild ? color : GameConfig::ColorMap::COLOR_RED);
}
