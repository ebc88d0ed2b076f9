#include "battle/heroes/Hero.h"
