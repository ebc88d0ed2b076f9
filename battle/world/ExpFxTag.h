// The pick-up flash of an experience stone.
// Tag (no fields).
#pragma once

struct ExpFxTag {};
