// A death animation.
// Tag (no fields).
#pragma once

struct AniTag {};
