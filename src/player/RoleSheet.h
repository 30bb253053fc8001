// A hero's or a mercenary's figures beside the paper doll, the player's own or another's.
#pragma once

class View;
namespace Player_pb {
class RoleInfo;
}

// Level, fight value, profession and attributes, in the labels of the layout template `heroStats` and its page.
// The name is left to the page.
void showRoleSheet(View& view, const Player_pb::RoleInfo& role);
// Only the attributes that are one number each.
void showRoleAttributes(View& view, const Player_pb::RoleInfo& role);
