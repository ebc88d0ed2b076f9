#include "battle/bosses/Elite5.h"
