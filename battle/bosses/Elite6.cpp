#include "battle/bosses/Elite6.h"
