// The hero's paper doll: figure, attributes and the ten worn pieces.
#pragma once

class Game;

void MainFrame_onEquipmentPageBtn(Game& game);
