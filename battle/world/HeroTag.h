// The hero's own entity.
// Tag (no fields).
#pragma once

struct HeroTag {};
