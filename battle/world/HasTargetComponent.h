// Declared, never added or read.
// Tag (no fields).
#pragma once

struct HasTargetComponent {};
