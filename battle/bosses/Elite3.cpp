#include "battle/bosses/Elite3.h"
