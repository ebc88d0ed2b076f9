// An enemy bullet that the hero's weapons cancel.
// Tag (no fields).
#pragma once

struct BulletTag {};
