// The entity sits on the hero every frame.
// Tag (no fields).
#pragma once

struct FollowTag {};
