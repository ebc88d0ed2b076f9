/*
 * Copies the hero's position each frame, z included.
 */
#include "battle/bosses/FollowPlayer.h"

#include "battle/bosses/HeroProximity.h"

#include "engine/scene/Transform.h"

void FollowPlayer::OnFrame() { GetTransform().SetPosition(HeroProximity::HeroPos()); }
