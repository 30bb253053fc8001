/*
 * Writes a card into a view; the look chooses the icon and name nodes, while the cost and
 * description nodes are fixed.
 */
#include "skill/SkillCard.h"

#include "host/services/GameMaths.h"
#include "runtime/View.h"

void showSkillCard(View& view, const SkillCard& skill, const SkillCardLook& look) {
  view.setImage(look.iconNode, skill.icon);
  view.setText({{look.nameNode, skill.name},
                {"mConsumptionMp", skill.cost},
                {"mSkillTex", GameMaths::stringAutoReturnForScript(skill.description, look.lineWidth)}});
}
