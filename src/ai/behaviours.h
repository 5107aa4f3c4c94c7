/*
 * One bit for each special attack, so that a single value can hold several of them for one entity
 * kind. The IS_FLAGS specialisation at the end marks the enum as a flag set for code that asks.
 */
#pragma once

#include "platform/core/enum.h"

namespace duskar {

/// The special attacks of an entity kind. Each member is named after the component that it adds.
enum class Behaviours {
    None = 0,
    // Each member needs a bit of its own: the first two together make 1 | 2 = 3, which no other
    // member equals. The shifts run without a gap up to 25.
    DashBehaviour = 1 << 0,
    FireBreathBehaviour = 1 << 1,
    AroundAttackBehaviour = 1 << 2,
    AirBulletsBehaviour = 1 << 3,
    AttackFrontBackBehaviour = 1 << 4,
    MageCombinationsBehaviour = 1 << 5,
    KnightInvocationBehaviour = 1 << 6,
    KamikazeBehaviour = 1 << 7,
    KnightCetroBehaviour = 1 << 8,
    WindBurstBehaviour = 1 << 9,
    CocoBoomBehaviour = 1 << 10,
    MonkaInvocationBehaviour = 1 << 11,
    MonkoBehaviour = 1 << 12,
    NigromanteInvocationBehaviour = 1 << 13,
    LaserBehaviour = 1 << 14,
    NigroCounterBehaviour = 1 << 15,
    MeleeBehaviour = 1 << 16,
    SpikesBurstBehaviour = 1 << 17,
    AttractionBehaviour = 1 << 18,
    ThrowingRockBehaviour = 1 << 19,
    ThrowingFireBehaviour = 1 << 20,
    CrossBulletBehaviour = 1 << 21,
    LaserFireballBehaviour = 1 << 22,
    FirePatternsBehaviour = 1 << 23,
    CounterBehaviour = 1 << 24,
    AbbadonCounterBehaviour = 1 << 25,
};

template <>
inline constexpr bool IS_FLAGS<Behaviours> = true;

}  // namespace duskar
