// The templates of the later bosses that have classes of their own, with
// their hit bodies, the children their classes look for and their effect
// stand-ins. Registered before the shared boss templates, which leave a path
// already registered as it is.
#pragma once

class LateBossTemplates {
public:
    // Idempotent.
    static void Register();
};
