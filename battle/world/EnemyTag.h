// Every hostile entity: normal enemies, elites, bosses and fences.
// Tag (no fields).
#pragma once

struct EnemyTag {};
