#include "battle/heroes/Hero1.h"
