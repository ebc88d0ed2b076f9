// TransformUtility: transform helpers; nothing in the game calls them yet.
#pragma once

namespace eng {
class Transform;
}

class TransformUtility {
public:
    // Destroys the object of every child of targetTrans (at the end of the frame).
    static void DestroyChildren(eng::Transform& targetTrans);
};
