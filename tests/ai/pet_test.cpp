/*
 * Tests the player's pet in a wide arena: how it follows, fights and matches the player's speed,
 * and how the choice of pet is saved. SpawnPet gives the player a pet, PlayerPet keeps track of
 * it, and the saved index in PlayerData decides which one returns when an arena loads.
 */
#include "ai/bodies/bot_pet.h"
#include "ai/pet_ai.h"
#include "dungeon/flow/game_manager.h"
#include "entities/pet/player_pet.h"
#include "entities/profile/entity_profile.h"
#include "probe_behaviour.h"
#include "progression/record/player_loaded_manager.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

class PetTest : public ArenaTest {
protected:
    PetTest() {
        // Set in the constructor, which runs before SetUp, and wide enough for the player to stand
        // at x = 12.
        arenaSize = {30, 10};
        arenaCover = {{-4, -1}, {-4, 0}, {-4, 1}};
    }

    // Tests compare these pointers, so loading one path twice must give the same object.
    static const EntityProfileSO* Kind(const std::string& name) {
        return &Assets::Load<EntityProfileSO>("records/pets/" + name);
    }
    static PlayerData& Saved() { return PlayerLoadedManager::Instance->GetPlayerData(); }
};

TEST_F(PetTest, FollowsRoundCoverAndCatchesUpFromAfar) {
    const Ref<PetAI> pet = SpawnPet("pup");
    GetPlayer()->GetObject().SetPosition({-7, 0});
    RunSeconds(2.5f);
    EXPECT_LT(pet->Distance(), 1.5f);

    // From x = -7 to 12 is 19 units, too far to walk in two frames, so the pet must jump to the
    // player.
    GetPlayer()->GetObject().SetPosition({12, 0});
    RunFrames(2);
    EXPECT_LT(pet->Distance(), 1.5f);
    Hold(Key::A);
    RunSeconds(1.5f);
    EXPECT_LT(pet->Distance(), 2.5f);
}

TEST_F(PetTest, EveryPetKillsAnEnemyAndSparesThePlayerInTheWay) {
    for (const char* kind : {"pup", "cat", "owl", "whelp"}) {
        SpawnPet(kind)->TeleportPosition({-1, -0.1f});
        const auto target = SpawnTarget({.health = 8, .position = {1.5f, 0}});
        EXPECT_TRUE(RunUntil([&] { return target->IsDead(); }, 15)) << kind;
        const auto& health = *GetPlayer()->GetHealthSystem();
        EXPECT_EQ(health.Health() + health.Shield(), health.MaxHealth() + health.MaxShield()) << kind;
        target->GetObject().Destroy();
    }
}

TEST_F(PetTest, IsAsFastAsThePlayer) {
    const Ref<Bot> pet = SpawnPet("cat")->GetBot();
    RunFrames();
    EXPECT_EQ(pet->SpeedMovement(), GetPlayer()->CurrentSpeed());
    // Changed after the spawn, to show that the pet follows the current speed and not a copy taken
    // at the start.
    GetPlayer()->IncreaseVelocityAdditional(0.5f, true);
    EXPECT_EQ(pet->SpeedMovement(), GetPlayer()->CurrentSpeed());
}

TEST_F(PetTest, StartsSpecialAttacksAgainAfterAFreezeCutOneShort) {
    const Ref<PetAI> pet = SpawnPet("pup");
    RunFrames();
    // The probe never ends by itself, so a second start proves that the freeze ended the first.
    const auto probe = ProbeBehaviour::AddTo(*pet, 10);
    pet->SetChances(1);
    SpawnTarget();
    ASSERT_TRUE(RunUntil([&] { return probe->starts == 1; }));

    GameManager::Instance->StopGameLogic(true);
    RunSeconds(0.5f);
    GameManager::Instance->StopGameLogic(false);
    EXPECT_TRUE(RunUntil([&] { return probe->starts == 2; }));
}

TEST_F(PetTest, TheLatestPetReplacesTheFirstAndComesBackAtTheNextLaunch) {
    const Ref<PetAI> first = SpawnPet("pup");
    // The same PetAI comes back with the new kind, so refs to it stay valid.
    EXPECT_EQ(SpawnPet("owl"), first);

    Launch();
    LoadArena();
    PlayerPet& pets = *PlayerPet::Instance;
    ASSERT_TRUE(RunUntil([&] { return pets.HasAlreadyAPet(); }));
    EXPECT_EQ(pets.GetBotPet()->GetEntityProfile()->GetEntityProfileSO(), Kind("owl"));
    EXPECT_TRUE(pets.IsPetEquipped(Kind("owl")));
    EXPECT_FALSE(pets.IsPetEquipped(Kind("pup")));
    EXPECT_TRUE(pets.CanEquipPet(Kind("pup")));
    EXPECT_FALSE(pets.CanEquipPet(Kind("cat")));

    // Forgets the saved choice but leaves the pet that is already out.
    pets.RestartPet();
    EXPECT_FALSE(pets.HasPetSaved());
    EXPECT_TRUE(pets.HasAlreadyAPet());
}

TEST_F(PetTest, ASavedIndexThatNamesNoPetBringsNone) {
    Saved().SetPet(99);
    LoadArena();
    RunSeconds(0.5f);
    EXPECT_FALSE(PlayerPet::Instance->HasPetSaved());
    EXPECT_FALSE(PlayerPet::Instance->HasAlreadyAPet());
}

TEST_F(PetTest, APetsIndexCountsOnlyThePetsOfTheShopList) {
    PlayerPet::Instance->GetObject().Destroy();
    RunFrames();
    Spawn(R"(
components:
  PlayerPet:
    petTemplate: templates/entities/pet
    itemShopListSO:
      itemShopList:
        - {type: AllyItemShopSO, allyProfileSO: records/pets/pup, playerNameKey: _PET_PUP, fullAllySprite: pets/pup/figure}
        - {type: BuffsItemShopSO, buffSO: records/buffs/DamageBuff}
        - {type: AllyItemShopSO, allyProfileSO: records/pets/owl, playerNameKey: _PET_OWL, fullAllySprite: pets/owl/figure}
)");
    // The owl is third in the list, but the buff before it is not counted, so its index is 1 and
    // not 2.
    SpawnPet("owl");
    EXPECT_EQ(Saved().GetPetIndex(), 1);
}

}  // namespace
}  // namespace duskar
