#include "dungeon/lobby/interactable_npc.h"
#include "entities/buffs/buff_so.h"
#include "entities/buffs/buffable_entity.h"
#include "entities/pet/player_pet.h"
#include "entities/player/player.h"
#include "entities/player/player_input.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_base_so.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/ui_toolkit/popup/message_popup_ui_base.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/button.h"
#include "progression/book/book_manager.h"
#include "progression/record/coins_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/shops/item_shop_so.h"
#include "screens/lobby/iap_shop_ui.h"
#include "screens/lobby/individual_shop_ui.h"
#include "screens/lobby/shop_lobby_ui.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

using Varnis::Mediator;
using Varnis::MessagePopupUIBase;

class LobbyShopsTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        EnterLobby();
    }

    /// Walks up to a stand and uses it with the interact key.
    void UseStand(std::string_view name) {
        const Ref<Object> stand = FindObject(name);
        ASSERT_TRUE(WalkTo(stand->Position() + Vec2(0, -1.2f))) << name;
        RunSeconds(0.3f);
        Press(Key::E);
        RunSeconds(1);
    }

    static PlayerData& Record() { return PlayerLoadedManager::Instance->GetPlayerData(); }
    static bool PlayerCanMove() { return !Game().GetPlayer()->GetComponent<PlayerInput>()->StopActions(); }
};

TEST_F(LobbyShopsTest, EveryStandOpensItsWindowAndLetsThePlayerGo) {
    for (const char* stand : {"Smith", "Alchemist", "Scholar", "Rowan Podium", "Pup Bed", "Closet"}) {
        UseStand(stand);
        EXPECT_TRUE(Mediator::Instance->UIActive()) << stand;
        EXPECT_FALSE(PlayerCanMove()) << stand;
        Press(Key::Escape);
        RunSeconds(1);
        EXPECT_FALSE(Mediator::Instance->UIActive()) << stand;
        EXPECT_TRUE(PlayerCanMove()) << stand;
    }
}

}  // namespace
}  // namespace duskar
