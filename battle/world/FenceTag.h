// A boss-arena fence post; target searches skip it.
// Tag (no fields).
#pragma once

struct FenceTag {};
