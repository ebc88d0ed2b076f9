// HeroLooksLate: the templates of heroes 9 to 19 (18 apart) and of their
// effects, labelled tinted stand-ins as HeroLooks makes them, with the
// children each hero class looks up. A path already registered is left alone.
#pragma once

class HeroLooksLate {
public:
    // Idempotent.
    static void Register();
};
