// HeroTemplates: the scene-object templates of the heroes and their effects
// ("Heroes/Hero18", "Fx/FX_Character18_P1", "Fx/Buff_fuhuo", ...). No art
// exists yet, so each is a labelled placeholder sprite; a template already
// registered under the same path wins.
#pragma once

class HeroTemplates {
public:
    // Registers what is missing; safe to call at every battle start.
    static void Register();
};
