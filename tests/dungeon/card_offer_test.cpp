/*
 * Plays the offer of buff cards in a running game, by mouse, keyboard and gamepad. Starting the
 * loading opens the offer, a choice or HideBuffs ends it, and the loading is over once the next
 * level has been asked for. The tests compare three lists: the cards offered, the row of held
 * buffs as the screen shows it, and the buffs the hero really has. A counter of generated levels
 * shows that each offer leads to exactly one.
 */
#include <set>

#include "dungeon/cards/buff_card.h"
#include "dungeon/cards/phase_buff_manager.h"
#include "dungeon/generation/loading_manager.h"
#include "entities/buffs/buff_so.h"
#include "entities/buffs/buffable_entity.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "support/game/run_test.h"

namespace duskar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Buffs = std::vector<const BuffSO*>;

class CardOfferTest : public RunTest {
protected:
    // The run must start first, since the subscription is tied to its hero. The counter is not
    // reset here, so a test that starts twice counts the levels of both runs.
    void Start() {
        StartRun();
        LoadingManager::Instance->OnGenerate.Subscribe(&Hero(), [this] { ++levels; });
    }

    /// Leaves only the first few buffs to offer.
    static void KeepBuffs(size_t count) {
        // Changes the loaded record itself. The pet's buff goes first, so that the count covers
        // only buffs that can be offered without a pet. The count must not exceed what is left, or
        // resize would fill up with null pointers.
        Buffs& buffs = Assets::Load<AllowedBuffsSO>("records/buffs/allowed").buffs;
        std::erase(buffs, &PetBuff());
        buffs.resize(count);
    }
    static const BuffSO& PetBuff() { return Assets::Load<BuffSO>("records/buffs/DamagePetBuff"); }

    // The default second is enough for all cards to be dealt; the tests pass less to act while the
    // dealing still goes on.
    void Open(float seconds = 1) {
        LoadingManager::Instance->StartLoading(true);
        RunSeconds(seconds);
    }
    void Choose(std::string_view name) {
        Click(name);
        RunSeconds(0.3f);
    }
    void WaitUntilClosed() {
        ASSERT_TRUE(RunUntil([] { return !LoadingManager::Instance->IsLoading(); }));
    }
    // Works only while the hero has a free slot, where one click ends the offer. With three buffs
    // held, a click merely chooses and the wait would fail.
    void Take(std::string_view name) {
        Open();
        Click(name);
        WaitUntilClosed();
    }

    template <class Card>
    static Buffs Shown() {
        Buffs buffs;
        for (const auto& card : Scenes::FindComponents<Card>()) buffs.push_back(card->GetBuffSO());
        return buffs;
    }
    static Buffs Offered() { return Shown<SelectableBuffCard>(); }
    static Buffs Row() { return Shown<OverrideBuffCard>(); }
    static const Buffs& Held() { return Hero().GetComponent<BuffableEntity>()->GetBuffSOList(); }

    int levels = 0;
};

TEST_F(CardOfferTest, ACardCanBeTakenOnceAllAreDealtAndOnlyOne) {
    Start();
    // After 0.2 s the cards are still being dealt, so neither the click nor Escape may have any
    // effect.
    Open(0.2f);
    Click("Card 1");
    Press(Key::Escape);
    RunSeconds(1);
    EXPECT_THAT(Held(), IsEmpty());
    EXPECT_THAT(Row(), IsEmpty());

    const Buffs offered = Offered();
    Click("Card 3");
    // Calls the handler of a card directly after Card 3 was clicked, so that a second choice
    // arrives while the offer is closing. It must add neither a buff nor a level.
    Scenes::FindComponent<SelectableBuffCard>()->OnCardClick();
    WaitUntilClosed();
    EXPECT_THAT(Held(), ElementsAre(offered.at(2)));
    EXPECT_EQ(levels, 1);
}

TEST_F(CardOfferTest, ClosingEndsTheDealingAndStartsOneLevel) {
    Start();
    Open(0.05f);
    for (int press = 0; press < 2; ++press) PhaseBuffManager::Instance->HideBuffs(false);
    RunSeconds(0.35f);
    // One card was out when the offer was closed, and 0.35 s later there is still just that one.
    EXPECT_THAT(Offered(), SizeIs(1));
    WaitUntilClosed();
    // Leaves time for a late card or a second level to show itself.
    RunSeconds(2);
    EXPECT_THAT(Offered(), IsEmpty());
    EXPECT_EQ(levels, 1);
}

TEST_F(CardOfferTest, NoBuffComesAgainBeforeTheOthersNorThePetsWithoutAPet) {
    Start();
    // One less than the list, because the pet's buff is in it but must not be offered.
    const size_t offerable = Assets::Load<AllowedBuffsSO>("records/buffs/allowed").buffs.size() - 1;
    std::set<const BuffSO*> seen;
    for (size_t offer = 1; offer <= offerable; ++offer) {
        Open(0.5f);
        for (const BuffSO* buff : Offered()) seen.insert(buff);
        PhaseBuffManager::Instance->HideBuffs(true);
        // Up to here each offer must bring three new buffs: with ten, say, 3, 6 and 9 after three
        // offers. Later offers have to repeat some, and serve only to look for the pet's buff.
        if (offer <= offerable / 3) {
            EXPECT_THAT(seen, SizeIs(3 * offer));
        }
    }
    EXPECT_FALSE(seen.contains(&PetBuff()));
}

TEST_F(CardOfferTest, TooFewBuffsDealNothingAndNoneSkipTheOffer) {
    KeepBuffs(3);
    Start();
    Take("Card 1");
    // One of the three buffs is now held, and the two left are too few for three cards.
    Open();
    EXPECT_THAT(Offered(), IsEmpty());
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "No hay suficientes buffs para mostrar las 3 cartas"), 1);
    Click("Footer/Continue");
    WaitUntilClosed();

    KeepBuffs(0);
    Start();
    Open(0);
    WaitUntilClosed();
    // One level each from the card taken, the Continue button and the offer that closed by itself.
    EXPECT_EQ(levels, 3);
}

TEST_F(CardOfferTest, AFourthBuffTakesThePlaceOfOneHeldWhichCanBeOfferedAgain) {
    // With three of six held, each offer must consist of exactly the other three, which makes the
    // next offer predictable.
    KeepBuffs(6);
    Start();
    for (int i = 0; i < 3; ++i) Take("Card 1");
    const Buffs before = Held();
    Open();
    const Buffs offered = Offered();
    EXPECT_EQ(Row(), before);

    Choose("Card 1");
    // The row shows the exchange before it is made; the hero's own buffs change only when it is
    // confirmed.
    Choose("Held 3");
    EXPECT_THAT(Row(), ElementsAre(before[0], before[1], offered[0]));
    Choose("Held 3");
    EXPECT_EQ(Row(), before) << "a second click takes the choice back";

    // The gamepad's focus follows each step.
    Press(PadButton::Right);
    ASSERT_EQ(UI::Selected()->Name(), "Card 2");
    // The presses take Card 2, then the held buff in focus, then confirm. The check before each
    // press shows that the first two have changed nothing yet.
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(Held(), before);
        Press(PadButton::South);
        RunSeconds(0.3f);
    }
    WaitUntilClosed();
    EXPECT_THAT(Held(), ElementsAre(offered[1], before[1], before[2]));

    Open();
    EXPECT_EQ(Row(), Held());
    EXPECT_THAT(Offered(), testing::UnorderedElementsAre(offered[0], offered[2], before[0]));
}

TEST_F(CardOfferTest, TheOfferFillsASquarerScreenAsItDoesAWideOne) {
    KeepBuffs(6);
    Start();
    // Fills the held row, so that its cards have to fit on the screen too.
    for (int i = 0; i < 3; ++i) Take("Card 1");
    for (Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1600, 720)}) {
        Screen::SetResolution(size);
        Open();
        const Rect screen{Vec2(0), size};
        for (const char* name : {"Card 1", "Card 3", "Held 1", "Held 3", "Footer/Continue"}) {
            const Rect shown = RectTransform::Of(*FindObject(name)).ScreenRect();
            EXPECT_TRUE(screen.Contains(shown.min) && screen.Contains(shown.max)) << name << " at " << size.x;
        }
        const float cardHeight = RectTransform::Of(*FindObject("Card 1")).ScreenRect().Size().y;
        // On the 1024 x 768 screen a card must be taller than about 346 pixels, so shrinking
        // everything until it fits is no way to pass.
        EXPECT_GT(cardHeight / size.y, 0.45f) << "at " << size.x << " x " << size.y;
        PhaseBuffManager::Instance->HideBuffs(true);
    }
}

TEST_F(CardOfferTest, ALostBuffLeavesTheRowAndFreesItsSlot) {
    Start();
    for (int i = 0; i < 3; ++i) Take("Card 1");
    Hero().GetComponent<BuffableEntity>()->RemoveBuff(Held().front(), true);
    // A single click is enough again only if the removal has really freed a slot; otherwise this
    // would wait for an exchange.
    Take("Card 2");
    Open();
    EXPECT_THAT(Row(), SizeIs(3));
    EXPECT_EQ(Row(), Held());
}

}  // namespace
}  // namespace duskar
