// Compile-time checks of the battle components: each one's kind, and every
// editor converter.
#include <type_traits>

#include "battle/world/AniFinishComponentAuthoring.h"
#include "battle/world/AniTagAuthoring.h"
#include "battle/world/BladeTagAuthoring.h"
#include "battle/world/BossBulletTagAuthoring.h"
#include "battle/world/BossComponentAuthoring.h"
#include "battle/world/BossTagAuthoring.h"
#include "battle/world/BulletComponentAuthoring.h"
#include "battle/world/BulletEnemyTagAuthoring.h"
#include "battle/world/BulletTagAuthoring.h"
#include "battle/world/CoinTagAuthoring.h"
#include "battle/world/CritTagAuthoring.h"
#include "battle/world/EliteTagAuthoring.h"
#include "battle/world/EnemyComponentAuthoring.h"
#include "battle/world/EnemyDeadTagAuthoring.h"
#include "battle/world/EnemyFxComponentAuthoring.h"
#include "battle/world/EnemyTagAuthoring.h"
#include "battle/world/EntitySceneObjectComponentAuthoring.h"
#include "battle/world/ExpFxTagAuthoring.h"
#include "battle/world/ExpTagAuthoring.h"
#include "battle/world/FenceTagAuthoring.h"
#include "battle/world/FireTimeComponentAuthoring.h"
#include "battle/world/FollowEntityTagAuthoring.h"
#include "battle/world/FollowSceneObjectTagAuthoring.h"
#include "battle/world/FollowTagAuthoring.h"
#include "battle/world/FollowTargetTagAuthoring.h"
#include "battle/world/HeroTagAuthoring.h"
#include "battle/world/ItemTagAuthoring.h"
#include "battle/world/LaserTagAuthoring.h"
#include "battle/world/LifetimeAuthoring.h"
#include "battle/world/LightingTagAuthoring.h"
#include "battle/world/MoveDiagonalComponentAuthoring.h"
#include "battle/world/MoveForwardAuthoring.h"
#include "battle/world/PoisonTagAuthoring.h"
#include "battle/world/RotComponentAuthoring.h"
#include "battle/world/SlowdownComponentAuthoring.h"
#include "battle/world/TemplateTagAuthoring.h"
#include "battle/world/TestComponentAuthoring.h"
#include "battle/world/TestTag1Authoring.h"
#include "battle/world/TextTagAuthoring.h"
#include "battle/world/TrapTagAuthoring.h"
#include "battle/world/TurnableComponentAuthoring.h"
#include "battle/world/WeaponComponentAuthoring.h"

#include "battle/world/AniFinishComponent.h"
#include "battle/world/AniTag.h"
#include "battle/world/BladeTag.h"
#include "battle/world/BossBulletTag.h"
#include "battle/world/BossComponent.h"
#include "battle/world/BossTag.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/BulletEnemyTag.h"
#include "battle/world/BulletTag.h"
#include "battle/world/CoinTag.h"
#include "battle/world/CritTag.h"
#include "battle/world/EliteTag.h"
#include "battle/world/EnemyComponent.h"
#include "battle/world/EnemyDeadTag.h"
#include "battle/world/EnemyFxComponent.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/ExpFxTag.h"
#include "battle/world/ExpTag.h"
#include "battle/world/FenceTag.h"
#include "battle/world/FireTimeComponent.h"
#include "battle/world/FollowEntityTag.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "battle/world/FollowTag.h"
#include "battle/world/FollowTargetTag.h"
#include "battle/world/HasTargetComponent.h"
#include "battle/world/HealthTextComponent.h"
#include "battle/world/HeroTag.h"
#include "battle/world/ItemKind.h"
#include "battle/world/ItemTag.h"
#include "battle/world/LaserTag.h"
#include "battle/world/Lifetime.h"
#include "battle/world/LightingTag.h"
#include "battle/world/MainEntityTag.h"
#include "battle/world/MoveDiagonalComponent.h"
#include "battle/world/MoveForward.h"
#include "battle/world/OneTimeDmgTag.h"
#include "battle/world/PickleTag.h"
#include "battle/world/PoisonTag.h"
#include "battle/world/RocketTag.h"
#include "battle/world/RotComponent.h"
#include "battle/world/SlowdownComponent.h"
#include "battle/world/SpawnerDeadAni.h"
#include "battle/world/SpawnerExp.h"
#include "battle/world/SpawnerText.h"
#include "battle/world/Spawner_SpawnAndRemove.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "battle/world/TemplateTag.h"
#include "battle/world/TestComponent.h"
#include "battle/world/TestTag1.h"
#include "battle/world/TextTag.h"
#include "battle/world/TrapTag.h"
#include "battle/world/TurnableComponent.h"
#include "battle/world/WeaponComponent.h"

// Value components are copied by value through templates, snapshots and
// command buffers; tags have no fields; links to scene objects are managed.
static_assert(eng::kIsValue<WeaponComponent>);
// These checks run while the file compiles, so a component whose kind changes stops the test build
// and no test has to run to show it. The traits take the type itself, which is why each
// component's own header is included above.
static_assert(eng::kIsValue<AniFinishComponent>);
static_assert(eng::kIsValue<TurnableComponent>);
// Templates can carry this one: the card hit tests build a template with Lifetime{0.1f} beside its
// Prototype, and hits made from that template start from the same plain number.
static_assert(eng::kIsValue<Lifetime>);
// Test code takes whole copies of this component, as the world fixture's EC() does, and edits or
// compares them apart from the world. A copy goes stale once the world steps, so it has to be
// fetched again. A field that owns memory or points at a scene object would not suit such copying.
static_assert(eng::kIsValue<EnemyComponent>);
static_assert(eng::kIsValue<EnemyFxComponent>);
static_assert(eng::kIsValue<MoveForward>);
static_assert(eng::kIsValue<MoveDiagonalComponent>);
static_assert(eng::kIsValue<FireTimeComponent>);
// The fixtures build this from two entities, a digit template and a crit template. Entity handles
// are plain values, so a component can refer to other entities this way and still count as a
// value.
static_assert(eng::kIsValue<SpawnerText>);
static_assert(eng::kIsValue<SpawnerExp>);
static_assert(eng::kIsValue<SpawnerDeadAni>);
static_assert(eng::kIsValue<Spawner_SpawnAndRemove>);
// The name does not tell the kind. This type and many below end in Tag yet are checked as values,
// so go by the assertion, not by the suffix, when choosing how to add or read one.
static_assert(eng::kIsValue<EnemyDeadTag>);
static_assert(eng::kIsValue<BossComponent>);
static_assert(eng::kIsValue<BulletComponent>);
static_assert(eng::kIsValue<BossBulletTag>);
static_assert(eng::kIsValue<BladeTag>);
static_assert(eng::kIsValue<LaserTag>);
// This type, PickleTag and RocketTag are checked for their kind here but have no line in the
// converter list below.
static_assert(eng::kIsValue<OneTimeDmgTag>);
static_assert(eng::kIsValue<PickleTag>);
static_assert(eng::kIsValue<PoisonTag>);
static_assert(eng::kIsValue<RocketTag>);
static_assert(eng::kIsValue<TrapTag>);
static_assert(eng::kIsValue<ExpTag>);
static_assert(eng::kIsValue<ItemTag>);
static_assert(eng::kIsValue<CritTag>);
// The world fixture passes a default TextTag{} into the digit template, so the type must stay
// default-constructible as well as being a value.
static_assert(eng::kIsValue<TextTag>);
static_assert(eng::kIsValue<FollowTargetTag>);
static_assert(eng::kIsValue<SlowdownComponent>);
static_assert(eng::kIsValue<LightingTag>);
static_assert(eng::kIsValue<MainEntityTag>);
// The fixture's enemies carry this with a frame count and a flip, while the card tests check that
// a tornado's hit entity has none.
static_assert(eng::kIsValue<SpriteSheetAnimation_Data>);
// The reverse naming case: RotComponent, like TestComponent and HasTargetComponent below, is
// called a component but is checked as a tag. Giving one of them a field makes its line here fail,
// and the line then has to move to the group that fits.
static_assert(eng::kIsTag<RotComponent>);
// For a tag, being present is the whole message. The card tests rely on that: an entity with
// EnemyTag can be picked as the nearest enemy, and adding FenceTag to it makes the search pass it
// over.
static_assert(eng::kIsTag<EnemyTag>);
static_assert(eng::kIsTag<FenceTag>);
static_assert(eng::kIsTag<HeroTag>);
static_assert(eng::kIsTag<BulletTag>);
static_assert(eng::kIsTag<BulletEnemyTag>);
static_assert(eng::kIsTag<CoinTag>);
static_assert(eng::kIsTag<ExpFxTag>);
static_assert(eng::kIsTag<AniTag>);
static_assert(eng::kIsTag<FollowTag>);
static_assert(eng::kIsTag<TestTag1>);
static_assert(eng::kIsTag<TestComponent>);
static_assert(eng::kIsTag<HasTargetComponent>);
// From here on the types are managed, so they cannot be treated as the plain copies of the value
// group. Five of these seven names end in Tag.
static_assert(eng::kIsManaged<EntitySceneObjectComponent>);
static_assert(eng::kIsManaged<FollowSceneObjectTag>);
static_assert(eng::kIsManaged<FollowEntityTag>);
static_assert(eng::kIsManaged<TemplateTag>);
// BossTag is managed while BossComponent above is a value, so code written for one does not carry
// over to the other.
static_assert(eng::kIsManaged<BossTag>);
static_assert(eng::kIsManaged<EliteTag>);
// This managed type has no converter line below, and neither do HasTargetComponent and
// MainEntityTag from the groups above.
static_assert(eng::kIsManaged<HealthTextComponent>);

// Every editor converter compiles and is a converter.
static_assert(std::is_base_of_v<eng::EntityConverter, AniFinishComponentAuthoring>);
// std::is_base_of_v needs the derived class to be complete, so each line also proves that the
// converter's header compiles when included here. It says nothing about which components the
// converter puts on an entity, and it would hold for a private base too.
static_assert(std::is_base_of_v<eng::EntityConverter, AniTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, BladeTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, BossBulletTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, BossComponentAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, BossTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, BulletComponentAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, BulletEnemyTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, BulletTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, CoinTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, CritTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, EliteTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, EnemyComponentAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, EnemyDeadTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, EnemyFxComponentAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, EnemyTagAuthoring>);
// Converters for managed components derive from the same base as those for values and tags, so the
// kind of the component makes no difference to this check.
static_assert(std::is_base_of_v<eng::EntityConverter, EntitySceneObjectComponentAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, ExpFxTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, ExpTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, FenceTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, FireTimeComponentAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, FollowEntityTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, FollowSceneObjectTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, FollowTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, FollowTargetTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, HeroTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, ItemTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, LaserTagAuthoring>);
// Each converter is named after its component with Authoring added, and that component has its own
// kind check above. A new converter therefore needs two lines in this file, one in each list.
static_assert(std::is_base_of_v<eng::EntityConverter, LifetimeAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, LightingTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, MoveDiagonalComponentAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, MoveForwardAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, PoisonTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, RotComponentAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, SlowdownComponentAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, TemplateTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, TestComponentAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, TestTag1Authoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, TextTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, TrapTagAuthoring>);
static_assert(std::is_base_of_v<eng::EntityConverter, TurnableComponentAuthoring>);
// The converter list runs in alphabetical order, like the includes at the top, so a converter that
// was left out shows up when the two are read side by side.
static_assert(std::is_base_of_v<eng::EntityConverter, WeaponComponentAuthoring>);
