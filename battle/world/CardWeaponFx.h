// CardWeaponFx: the card weapons' scene-object visuals ("Fx/..."), registered
// as labelled placeholder sprites until the art arrives. Registering twice is
// harmless.
#pragma once

class CardWeaponFx {
public:
    static void Register();
};
