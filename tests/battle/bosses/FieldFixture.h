// The elites' and field objects' tests: the small battle of BattleFixture
// (camera, HeroManager, Spawner, SoundManager, a hero from the base class),
// the spawner wired to the default world, the elite and field templates,
// a screen of 720 x 1280 and a HUD stand-in with the arrow rectangles.
#pragma once

#include "../../fixtures/BattleFixture.h"

#include "battle/bosses/EliteBase.h"
#include "battle/bosses/FieldTemplates.h"
#include "battle/bosses/TargetIconController.h"
#include "battle/bosses/TreasureLogic.h"
#include "battle/flow/UIManager.h"
#include "battle/world/EnemyComponent.h"
#include "engine/res/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectNode.h"

namespace fieldtest {

// The HUD with only its fields: no clock, no camera follow, no pick-up timer.
class UIManagerStandIn : public UIManager {
protected:
    void OnFirstFrame() override {}
    void OnFrame() override {}
    void OnLateFrame() override {}
};

class FieldFixture : public battletest::BattleFixture {
protected:
    void SetUp() override {
        eng::App::SetScreenSize(720, 1280);
        BattleFixture::SetUp();
        spawner->entityManager = &Entities();
        FieldTemplates::Register();
        hero = MakeHero<HeroBase>(kBaseHero, 18);
        ASSERT_NE(hero, nullptr);
        PlaceHero({0, 0, 0});
        icons = eng::SceneObject::Create("TargetIconController")->AddComp<TargetIconController>();
        ASSERT_EQ(TargetIconController::Instance(), icons);
    }

    void PlaceHero(eng::Vec3 p) const { heroManager->heroGO->GetTransform().SetPosition(p); }

    // An elite made as the spawner makes one: its entity, its template at
    // `at`, then Init with the row's speed.
    template <class E = EliteBase>
    E* MakeElite(const std::string& id, eng::Vec3 at, float speed, eng::Entity* entityOut = nullptr) {
        EnemyComponent ec;
        ec.MaxHp = ec.Hp = 1000;
        ec.isElite = true;
        const eng::Entity e = Entities().CreateWith(eng::Translation{at}, ec);
        eng::SceneObject* go = eng::Templates::Instantiate("Elite/" + id, eng::InstantiateAt{at, 0});
        if (!go) return nullptr;
        E* elite = go->GetComp<E>();
        if (elite) elite->Init(speed, e);
        if (entityOut) *entityOut = e;
        return elite;
    }
    static bool Invulnerable(eng::Entity e) { return Entities().Get<EnemyComponent>(e).isInvi; }

    static std::vector<TreasureLogic*> Chests() { return eng::SceneObject::FindAll<TreasureLogic>(true); }

    // The HUD stand-in with a canvas and the three arrows (parked).
    UIManager* MakeHud() {
        eng::SceneObject* canvasGO = eng::SceneObject::Create("Canvas");
        canvas = canvasGO->AddComp<eng::Canvas>();
        canvas->Refresh();
        UIManager* ui = eng::SceneObject::Create("UIManager")->AddComp<UIManagerStandIn>();
        ui->CanvasRect = &canvas->Rect();
        eng::RectNode* arrows[3];
        const char* names[3] = {"TargetMagnet", "TargetTreasure", "TargetAltar"};
        for (int i = 0; i < 3; ++i) {
            arrows[i] = eng::RectNode::Create(names[i], canvasGO);
            arrows[i]->SetAnchoredPosition({TargetIconController::kParkedAt, TargetIconController::kParkedAt});
        }
        ui->TargetMagnetRect = arrows[0];
        ui->TargetTreasureRect = arrows[1];
        ui->TargetAltarRect = arrows[2];
        return ui;
    }

    HeroBase* hero = nullptr;
    TargetIconController* icons = nullptr;
    eng::Canvas* canvas = nullptr;
};

}  // namespace fieldtest
