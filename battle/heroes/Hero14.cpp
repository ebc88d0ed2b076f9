#include "battle/heroes/Hero14.h"

void Hero14::InsBomb(eng::Vec3 pos) { pendingBombs.push_back(pos); }
