// A test leftover; no system selects on it.
// Tag (no fields).
#pragma once

struct TestTag1 {};
