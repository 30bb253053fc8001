// The nine-slice sprite is declared beside the other sprites.
#pragma once

#include "host/scene/Sprite.h"
