#include "battle/bosses/TreasureLogic.h"

void TreasureLogic::InitTreasure(int _result) { result = _result; }
