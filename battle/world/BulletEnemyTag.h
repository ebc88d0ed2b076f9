// An enemy bullet tested against the hero.
// Tag (no fields).
#pragma once

struct BulletEnemyTag {};
