#include "battle/bosses/Elite4.h"
