/*
 * Checks that an entity takes its looks, stats, sounds and arms from the profile assigned to it,
 * and that the choice survives a scene load. Player cases store a choice in the profile, the
 * player data or the settings, load the arena again and read the body sprite. Enemy cases spawn
 * from one template with overrides and look at the outcome of phase, hard mode, pooling and death.
 * Settings must be written before the load, because the reload is what applies them here.
 */
#include "dungeon/flow/dungeon_phase_manager.h"
#include "dungeon/flow/dungeon_phase_so.h"
#include "dungeon/flow/game_manager.h"
#include "entities/player/player_entity_profile.h"
#include "entities/player/player_mana_system.h"
#include "entities/profile/entity_skin.h"
#include "entities/profile/reference_so.h"
#include "entities/weapons/gun_behaviour.h"
#include "entities/weapons/weapon_object.h"
#include "platform/audio/audio_source.h"
#include "platform/render/atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/settings.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/shops/item_shop_so.h"
#include "progression/skins/custom_skin_loader.h"
#include "support/game/arena_test.h"

namespace duskar {
namespace {

class ProfileTest : public ArenaTest {
protected:
    std::string WornBody() const {
        return GetPlayer()
            ->GetObject()
            .Find("Graphics/Figure/SPR_Body")
            ->GetComponent<SpriteRenderer>()
            ->GetSprite()
            ->name;
    }

    /// How many of the entity's cries of pain are sounding.
    static int Crying(const Entity& entity) {
        const auto& cries = entity.GetEntityProfile()->GetEntityProfileSO()->damageClip;
        // With no clips to look for, the count would be 0 whatever happened, and the checks for
        // silence would mean nothing.
        EXPECT_FALSE(cries.empty());
        return static_cast<int>(
            std::ranges::count_if(Scenes::FindComponents<AudioSource>(), [&](const Ref<AudioSource>& source) {
                // Matches by clip over the whole scene and not by owner, so a second entity with
                // the same clips would be counted too.
                return source->IsPlaying() && std::ranges::find(cries, source->Clip()) != cries.end();
            }));
    }

    // The components text is pasted into the record as it stands, so it must be a complete map,
    // with {} for no overrides. The frames run before returning let the enemy set itself up.
    Ref<Entity> PlaceEnemy(const std::string& components = "{}") {
        const auto enemy = Spawn("{use: templates/entities/enemy, position: [8, 4], components: " + components + "}");
        RunFrames();
        return enemy->GetComponent<Entity>();
    }
};

TEST_F(ProfileTest, EveryLookCanBeWornAndIsWornAgainInTheNextScene) {
    const auto& list = Assets::Load<PlayerSkinListSO>("records/characters/list");
    for (int index = 0; index < std::ssize(list.itemShopList); ++index) {
        const auto& item = *list.ItemAt<PlayerItemShopSO>(index);
        SCOPED_TRACE(item.playerNameKey);
        EXPECT_NE(item.ItemName(), item.playerNameKey);
        // At the start only the first look may be equipped. The line after it sets each one
        // regardless, so the locked looks are tried as well.
        EXPECT_EQ(PlayerPart<PlayerEntityProfile>()->CanEquipPlayerSkin(item), index == 0);
        PlayerPart<PlayerEntityProfile>()->SetPlayerEntityProfileSO(item, false);

        LoadArena();
        // Read after the load, so sprite, health, mana and speed all have to come from the look
        // chosen in the previous scene.
        const EntityProfileSO& kind = *item.playerEntityProfileSO;
        EXPECT_EQ(WornBody(), item.playerSkinSO->entityBodySprite->name);
        EXPECT_EQ(PlayerPart<HealthSystem>()->Health(), kind.entityStats->maxHealth);
        EXPECT_EQ(PlayerPart<PlayerManaSystem>()->Mana(), kind.entityStats->maxMana);
        EXPECT_EQ(GetPlayer()->SpeedMovement(), kind.Speed());
    }
}

TEST_F(ProfileTest, AReferenceIsFetchedAsTheTypeAskedFor) {
    const EntityProfile& profile = *GetPlayer()->GetEntityProfile();
    MaterialPtr material;
    // The call both fills the variable passed in and returns the same value. The other form names
    // the type instead, and accepts the profile or its record.
    const MaterialPtr returned = UtilsClass::GetReference(material, profile, 0);
    ASSERT_TRUE(material);
    EXPECT_EQ(returned, material);
    EXPECT_EQ(material, UtilsClass::GetReference<MaterialPtr>(*profile.GetEntityProfileSO(), 0));
    EXPECT_NE(material, UtilsClass::GetReference<MaterialPtr>(profile, 1));

    // Starts out as a real sound, so the null afterwards must have been written by the call. A
    // wrong type yields null, while an index without an entry throws.
    const AudioClip* clip = profile.GetEntityProfileSO()->damageClip.at(0);
    ASSERT_TRUE(clip);
    EXPECT_EQ(UtilsClass::GetReference(clip, profile, 1), nullptr) << "a material is no sound";
    EXPECT_EQ(clip, nullptr);
    EXPECT_THROW(UtilsClass::GetReference(material, profile, 2), std::exception);
}

TEST_F(ProfileTest, ACharacterIndexOutsideTheListGivesTheFirst) {
    for (const int index : {-3, 99}) {
        PlayerLoadedManager::Instance->GetPlayerData().SetCharacter(index);
        LoadArena();
        EXPECT_EQ(WornBody(), "heroes/rowan/body");
    }
}

TEST_F(ProfileTest, APaintedSkinIsWornWhenChosenWhateverIndexIsStored) {
    // The custom skin is switched on before this test has added one, which must fall back to the
    // hero's own body.
    Settings::SetInt("IsCustomSkin", 1);
    LoadArena();
    EXPECT_EQ(WornBody(), "heroes/rowan/body");

    if (!CustomSkinLoader::Instance) Object::Create("Skins")->AddComponent<CustomSkinLoader>();
    for (const auto& [hero, name] : {std::pair{"heroes/wren", "MINE"}, {"heroes/sage", "OURS"}}) {
        CustomSkinLoader::Instance->Add(std::make_shared<EntitySkinData>(EntitySkinData{
            Atlas::GetSprite(std::string(hero) + "/body"), Atlas::GetSprite(std::string(hero) + "/foot"), name}));
    }
    struct Case {
        int isCustom, index;
        const char* body;
    };
    // Two skins are loaded by now. Index -1 gives the first and 7 the last, so a stale index still
    // finds a skin. A flag of 2 does not count as switched on, even with a valid index.
    for (const Case& c : {Case{1, -1, "heroes/wren/body"}, {1, 7, "heroes/sage/body"}, {2, 0, "heroes/rowan/body"}}) {
        Settings::SetInt("IsCustomSkin", c.isCustom);
        Settings::SetInt("CustomSkinIndex", c.index);
        LoadArena();
        EXPECT_EQ(WornBody(), c.body);
    }
}

TEST_F(ProfileTest, AnEnemyTakesAKindOfWhicheverPhaseIsCurrent) {
    const auto enemy = PlaceEnemy();
    EXPECT_THAT(enemy->GetEntityProfile()->GetEntityProfileSO()->AssetPath(), testing::HasSubstr("/plains/"));

    // The enemy already stands in the arena, so the change of phase has to reach living enemies.
    // No frame is run before its new kind, health and speed are read.
    DungeonPhaseManager::Instance->SetDungeonPhase(DungeonPhase::Phase_2);
    const EntityProfileSO& kind = *enemy->GetEntityProfile()->GetEntityProfileSO();
    EXPECT_THAT(kind.AssetPath(), testing::HasSubstr("/castle/"));
    EXPECT_EQ(enemy->GetHealthSystem()->Health(), kind.entityStats->maxHealth);
    EXPECT_EQ(enemy->SpeedMovement(), kind.Speed());
}

TEST_F(ProfileTest, HardModeArmsEnemiesBetterAndToughensBosses) {
    GameManager::HardModeActive = true;
    // Rarity may differ from one enemy to the next, so ten are armed to give a Common one the
    // chance to turn up.
    for (int i = 0; i < 10; ++i) {
        EXPECT_NE(PlaceEnemy()->GetGunBehaviour()->GetWeaponObject()->GetWeaponRarityType(), WeaponRarityType::Common);
    }
    const auto boss = PlaceEnemy(
        "{EntityProfile: {entityType: Boss, entityProfileSO: "
        "{setEntityAtStart: false, entityStats: {maxHealth: 33, maxShield: 20}}}}");
    // Hard mode gives bosses half as much again, with the fraction dropped: 33 becomes 49.5 and
    // then 49, and 20 becomes 30.
    EXPECT_EQ(boss->GetHealthSystem()->Health(), 49);
    EXPECT_EQ(boss->GetHealthSystem()->Shield(), 30);
}

TEST_F(ProfileTest, APooledEnemyCriesOutOnceForEachHitHoweverOftenItComesBack) {
    const auto enemy = PlaceEnemy();
    // If each return from the pool subscribed to the damage event again without letting go of the
    // old subscription, a single hit would set off several cries.
    for (int life = 0; life < 3; ++life) {
        enemy->GetObject().SetActive(false);
        enemy->GetObject().SetActive(true);
    }
    EXPECT_EQ(Crying(*enemy), 0);
    enemy->GetHealthSystem()->Damage(1, {});
    EXPECT_EQ(Crying(*enemy), 1);
}

TEST_F(ProfileTest, TheHeroCriesOutWhenAHitLandsAndNotWhenItIsRefused) {
    Entity& hero = *GetPlayer();
    EXPECT_EQ(Crying(hero), 0);
    hero.GetHealthSystem()->Damage(1, {});
    EXPECT_EQ(Crying(hero), 1);
    hero.GetHealthSystem()->Damage(1, {});  // too soon after the first
    EXPECT_EQ(Crying(hero), 1);
}

TEST_F(ProfileTest, AnEnemyIsGoneAtOnceButABossBlowsUpFirst) {
    const auto enemy = PlaceEnemy();
    const auto boss = PlaceEnemy(
        "{DestroyOnDead: remove, BossDestroyOnDead: {}, EntityProfile: {entityType: Boss, entityProfileSO: "
        "{type: BossProfileSO, setEntityAtStart: false, entityStats: {maxHealth: 5}, explosionDeathSO: {}}}}");
    enemy->GetHealthSystem()->Damage(999, {});
    boss->GetHealthSystem()->Damage(999, {});
    // Long enough for the enemy to be removed, which turns its Ref false, and for the flash of the
    // boss's fatal hit to fade before flashes are counted.
    RunSeconds(0.3f);
    EXPECT_FALSE(enemy);

    const Vec2 fell = boss->Position();
    // Held as a shared pointer, so the loop can go on reading the material after the boss and its
    // renderer are gone.
    const MaterialPtr look =
        boss->GetObject().Find("Graphics/Figure/SPR_Body")->GetComponent<SpriteRenderer>()->GetMaterial();
    int flashes = 0;
    // Ends when 1.6 s pass without a flash, by which time the boss must have vanished. The pause
    // inside lets a flash fade, since otherwise the next wait would count the same one twice.
    while (RunUntil([&] { return look->white; }, 1.6f)) {
        ++flashes;
        EXPECT_EQ(boss->Position(), fell);
        RunSeconds(0.25f);
    }
    EXPECT_EQ(flashes, 7);
    EXPECT_FALSE(boss);
}

}  // namespace
}  // namespace duskar
