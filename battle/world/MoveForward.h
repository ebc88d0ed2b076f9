// A chasing enemy: one unit of `speed` moves 0.05 world units a second;
// `isStop` skips the next movement step.
// Value component.
#pragma once

struct MoveForward {
    float speed = 0.0f;
    bool isSlowdowning = false;
    bool isStop = false;
};
