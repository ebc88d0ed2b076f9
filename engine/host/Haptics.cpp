/*
 * Keeps one process-wide count of light impacts, which callers can read and clear.
 */
#include "engine/host/Haptics.h"

namespace eng {
namespace {
int g_lightImpacts = 0;
}

void Haptics::LightImpact() { ++g_lightImpacts; }
int Haptics::LightImpacts() { return g_lightImpacts; }
void Haptics::Reset() { g_lightImpacts = 0; }

}  // namespace eng
