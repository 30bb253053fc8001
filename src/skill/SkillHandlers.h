// The pushes that keep the skill store in step, heard on any page.
#pragma once

#include "protobuf/Skill.pb.h"

class Game;

void onReceiveSkillBag(Game& game, const Skill_pb::ZQSkillInfo& bags);
void onReceiveSkillSync(Game& game);
