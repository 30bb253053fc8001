// The team dungeon room that the player is in: its members, the host's controls and the countdown to the fight.
#pragma once

class Game;

// Forgets the room's host and ends the wait between two invitations.
void MultiEliteRoomMembersPage_reset(Game& game);
