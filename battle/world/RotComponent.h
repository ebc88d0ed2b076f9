// The entity keeps spinning about z.
// Tag (no fields).
#pragma once

struct RotComponent {};
