#include "battle/bosses/Elite2.h"
