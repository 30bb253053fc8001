// A role's standing figure, as the paper dolls show it.
#pragma once

class View;

// An animated figure in the node "mHero", which later calls keep; or, with those switched off, the role's poster in
// the sprite "mHeroPic". `roleItemId` is a row of role.txt.
void showRoleAvatar(View& view, int roleItemId);
