/*
 * Exercises the small helpers used across the game: random picks, list queries, conversions,
 * delayed actions, texture scaling and text effects. Many checks need no scene and compare plain
 * values, often at the ends of a range or with bad input. Those that take time run as routines on
 * a host object, so they advance with the simulated seconds and end when the host is destroyed.
 * Tests with bad input also collect the expected log messages.
 */
#include <map>

#include "entities/health/damageable.h"
#include "entities/weapons/weapon_rarity_type.h"
#include "framework/ui_toolkit/utils/utils_class.h"
#include "framework/utils/extensions.h"
#include "framework/utils/utils_class.h"
#include "platform/ui/text/font_material.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/text_input.h"
#include "support/game/game_test.h"

namespace duskar {
namespace {

namespace Toolkit = Varnis::Utils::UtilsClass;
using testing::ElementsAre;
using enum WeaponRarityType;

class HelpersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadSceneText("objects: []");
        host = Object::Create("Host")->AddComponent<Component>();
    }

    // Doubled braces come out of the formatting as single ones. The given components go on a
    // child, since the canvas belongs on the parent.
    Ref<Text> SpawnLabel(std::string_view components) {
        const std::string yaml =
            fmt::format("{{components: {{Canvas: {{}}}}, children: [{{components: {}}}]}}", components);
        return Spawn(yaml)->GetComponentInChildren<Text>();
    }

    Ref<Component> host;
};

TEST_F(HelpersTest, RaritiesRolledInOneFrameDifferAndStayInRange) {
    std::map<WeaponRarityType, int> ranged;
    std::map<WeaponRarityType, int> weighted;
    // No frame passes between these rolls, so a generator seeded by the frame or its time would
    // give the same rarity 6000 times.
    for (int i = 0; i < 6000; ++i) {
        ++ranged[UtilsClass::RandomEnum(Rare, Legendary)];
        ++weighted[UtilsClass::GetRandomEnumValue(Legendary)];
    }
    EXPECT_EQ(ranged[Common], 0);
    // Both ends are included, so three rarities share 6000 rolls. The tolerance of 150 is about
    // four standard deviations.
    for (const WeaponRarityType rarity : {Rare, Epic, Legendary}) EXPECT_NEAR(ranged[rarity], 2000, 150);
    // The counts fit weights of 4, 3, 2 and 1 from Common to Legendary: 4/10 and 1/10 of 6000.
    EXPECT_NEAR(weighted[Common], 2400, 150);
    EXPECT_NEAR(weighted[Legendary], 600, 150);

    EXPECT_THROW(UtilsClass::RandomEnum(Legendary, Rare), std::invalid_argument);
    EXPECT_THROW(UtilsClass::RandomEnum(Rare, static_cast<WeaponRarityType>(9)), std::invalid_argument);
}

TEST_F(HelpersTest, PicksAndIndicesHoldAtTheEndsOfAList) {
    const std::vector list{3, 4, 5};
    EXPECT_EQ(UtilsClass::PickRandom(list, [](int n) { return n % 2 == 0; }), 4);
    // When nothing matches, the result is a default value, 0 for an int, whereas an empty list
    // throws.
    EXPECT_EQ(UtilsClass::PickRandom(list, [](int n) { return n > 5; }), 0);
    EXPECT_THROW(UtilsClass::PickRandom(std::vector<int>()), std::out_of_range);
    EXPECT_EQ(UtilsClass::NextIndex(list, 2), 0);
    EXPECT_EQ(UtilsClass::PreviousIndex(list, 0), 2);
    // The index is included in the copy, so index 1 gives two elements and index 3 is already out
    // of range.
    EXPECT_THAT(UtilsClass::CopyUntilIndex(list, 1), ElementsAre(3, 4));
    EXPECT_THROW(UtilsClass::CopyUntilIndex(list, 3), std::out_of_range);
}

TEST_F(HelpersTest, CollectionQueriesKeepTheirOrder) {
    using Words = std::vector<std::string>;
    const Words words = Toolkit::SplitIntoWords(" axe  bow club mace axe");
    const auto length = [](const std::string& word) { return word.size(); };

    // Several words share the shortest and the longest length; the first in the list wins.
    EXPECT_EQ(Toolkit::MinBy(words, length), "axe");
    EXPECT_EQ(Toolkit::MaxBy(words, length), "club");
    EXPECT_EQ(Toolkit::IndexOfFirst(words, &std::string::empty), -1);
    // Items are compared by key, not by value: "whip" has four letters and so removes both "club"
    // and "mace". The repeated "axe" stays.
    EXPECT_EQ(Toolkit::JoinToString(Toolkit::ExceptBy(words, {"whip"}, length)), "axe, bow, axe");
    EXPECT_EQ(Toolkit::JoinToStringLine(Toolkit::FilterByProperty(words, length, 4u)), "club\nmace\n");
    // Length 4 occurs on both sides and drops out, which leaves lengths 3 and 5. "axe" and "bow"
    // share a length and both stay, but the second "axe" does not.
    EXPECT_THAT(Toolkit::SymmetricDifference(words, {"whip", "sword"}, length), ElementsAre("axe", "bow", "sword"));
    // A negative size works like its positive counterpart, with a shorter last chunk. Size 0 gives
    // the whole list as one chunk.
    EXPECT_THAT(Toolkit::Chunk(words, -2), ElementsAre(Words{"axe", "bow"}, Words{"club", "mace"}, Words{"axe"}));
    EXPECT_THAT(Toolkit::Chunk(words, 0), ElementsAre(words));
    // Several words have the same length, and a repeated key throws instead of overwriting.
    EXPECT_THROW(Toolkit::ToDictionarySafe(words, length), std::invalid_argument);
}

TEST_F(HelpersTest, NumbersAndColoursConvert) {
    // Halves go to the even neighbour: 2.5 becomes 2, and 37.5 hundredths become 38.
    EXPECT_EQ(Toolkit::RoundToDecimal(2.5f, 0), 2);
    EXPECT_EQ(Toolkit::RoundToDecimal(0.375f, 2), 0.38f);
    EXPECT_EQ(Toolkit::Median({3, 1, 2, 4}), 2.5f);
    // 3725 s are 1 h 2 min 5 s. The hour is left out, not turned into 62 minutes.
    EXPECT_EQ(Toolkit::ToTimeFormat(3725), "02:05");
    // 0.5 x 255 = 127.5 is cut to 127, which is 7F.
    EXPECT_EQ(Toolkit::ToHex({1, 0.5f, 0}), "#FF7F00");
    EXPECT_EQ(UtilsClass::ToColor("FFA100"), UtilsClass::RarityColorUI(Legendary));
    // A value outside the enum still gets a colour.
    EXPECT_EQ(UtilsClass::RarityColorHex(static_cast<WeaponRarityType>(-1)), "#32CF3C");
    EXPECT_EQ(UtilsClass::PopUpDamageColor(DamageType::Shield), Color::FromBytes(0x03, 0x95, 0xB5));
    EXPECT_EQ(UtilsClass::GetCategoryDisplayName(StatsDebuffs::Poison, Language::SPANISH), "Veneno");
    // Spanish rarities agree with any weapon's name, and keep their accents.
    EXPECT_EQ(UtilsClass::GetCategoryDisplayName(WeaponRarityType::Common, Language::SPANISH), "Común");
    EXPECT_EQ(UtilsClass::GetCategoryDisplayName(WeaponRarityType::Legendary, Language::SPANISH), "De leyenda");
    EXPECT_EQ(UtilsClass::GetCategoryDisplayName(WeaponRarityType::Epic, Language::ENGLISH), "Epic");
    // Damage types keep their English name in Spanish too, unlike the debuffs above.
    EXPECT_EQ(UtilsClass::GetCategoryDisplayName(DamageType::Fire, Language::SPANISH), "Fire");
}

TEST_F(HelpersTest, BadInputGivesANeutralValueAndSaysSo) {
    EXPECT_FALSE(UtilsClass::ToBool(2));
    ExpectError("The int value is incorrect");

    // A wrong length is logged and gives a clear colour, but six characters with one that is not a
    // hex digit throw.
    EXPECT_EQ(UtilsClass::ToColor("#FFF"), Color::Clear());
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "Hex string must be 6 characters long."), 1);
    EXPECT_THROW(UtilsClass::ToColor("#FFFFFZ"), std::invalid_argument);

    // The text splits at the spaces into four pieces. "3" and "4,5,6" are not pairs, so they are
    // skipped with one message each.
    EXPECT_THAT(UtilsClass::ConvertToVector2List("1,2 3 4,5,6 -0.5,7"), ElementsAre(Vec2(1, 2), Vec2(-0.5f, 7)));
    EXPECT_EQ(TakeLogged(LogLevel::Info, "Error processing coordinate"), 2);

    EXPECT_FALSE(UtilsClass::TryGetComponentInChildren<Text>(*host));
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "el componente Text en los hijos de Host"), 1);

    const Ref<TextInput> input = SpawnLabel("{Text: {}, TextInput: {label: .}}")->GetComponent<TextInput>();
    EXPECT_EQ(UtilsClass::GetInt(*input, "12x"), 0);
    EXPECT_EQ(UtilsClass::GetFloat(*input, "-"), 0);
    // The failed parse also rewrites the field, so the player sees the 0 that is used.
    EXPECT_EQ(input->GetText(), "0");
}

TEST_F(HelpersTest, LootHopsInAnArcAndLandsOnItsMark) {
    const RoutineHandle hop = host->StartRoutine(UtilsClass::IBezierCurveMovement(&host->GetObject(), {-2, 0}, 1));
    RunSeconds(0.5f);
    EXPECT_GT(host->Position().y, 1);
    EXPECT_LT(host->Position().x, 0);
    RunSeconds(0.55f);
    EXPECT_FALSE(hop.IsRunning());
    // The landing is compared exactly: the move must end on the target itself, not on the last
    // point its curve reached.
    EXPECT_EQ(host->Position(), Vec2(-2, 0));
}

TEST_F(HelpersTest, DeferredActionsKeepToTheirClockAndEndWithTheirHost) {
    Time::SetScale(0);
    std::string heard;
    Extensions::DelayedAction(*host, 0.1f, [&] { heard += "scaled "; });
    Extensions::DelayedAction(
        *host, 0.1f, [&] { heard += "real "; }, true);
    Extensions::ExecuteInNextFrame(*host, [&] { heard += "next "; });
    RunSeconds(1);
    // With time stopped, the scaled action stays pending while the real-time one and the
    // next-frame one run.
    EXPECT_EQ(heard, "next real ");

    host->GetObject().Destroy();
    // Time runs again, so the pending action would come due if it had not ended with its host.
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(heard, "next real ");
}

TEST_F(HelpersTest, AnUpscaledSkinRepeatsEachPixelEvenly) {
    Bitmap skin({36, 48});
    const Pixel red{255, 0, 0, 255};
    skin.At(7, 11) = red;
    const Bitmap large = Extensions::UpscaleTexture(*Texture::Create(skin), 720, 720)->Pixels();
    // A pixel grows to 720 / 36 = 20 by 720 / 48 = 15. The count shows that no red lies elsewhere,
    // and the crop that the block sits at (140, 165).
    EXPECT_EQ(std::ranges::count(large.Pixels(), red), 20 * 15);
    EXPECT_EQ(large.Cropped({7 * 20, 11 * 15}, {20, 15}), Bitmap({20, 15}, red));
}

TEST_F(HelpersTest, TheTypewriterTypesWholeLetters) {
    const Ref<Text> label = SpawnLabel("{Text: {text: old}}");
    host->StartRoutine(Toolkit::TypeWriterEffect(label, "¡Ñu!", 0.1f));
    RunSeconds(0.15f);
    // The first letter appears at once and the second after 0.1 s. Both take two bytes in UTF-8,
    // so typing byte by byte would show only the first by now.
    EXPECT_EQ(label->GetText(), "¡Ñ");
}

TEST_F(HelpersTest, AShadowEffectDarkensAndBoldensEveryLabelOfTheFontAndWidensItsOwnMargins) {
    const Ref<Text> label = SpawnLabel("{Text: {text: Ab, outlineWidth: 0, margin: [1, 2, 3, 4]}}");
    const Ref<Text> other = SpawnLabel("{Text: {text: Ab, outlineWidth: 0}}");
    const Ref<Text> red = SpawnLabel("{Text: {text: Ab, outlineWidth: 0, shadowColor: \"#ff0000\"}}");
    RunFrames();
    const auto width = [](const MeshQuad& quad) { return quad.vertices[2].position.x - quad.vertices[0].position.x; };
    ASSERT_EQ(other->Mesh().size(), 2u) << "two faces, no shadow";
    const float faceWidth = std::abs(width(other->Mesh()[0]));

    // The effect changes the material shared by the labels, so the others change as well. The
    // margins belong to this label alone: left 1 + 3 and top 2 + 4, with right and bottom as they
    // were.
    Toolkit::AddShadowEffect(*label, Color::Black(), {3, 4, 0, 0});
    EXPECT_EQ(Text::SharedMaterial().UnderlayColor(), Color::Black());
    EXPECT_EQ(Text::SharedMaterial().FaceDilate(), 1) << "the length of (3, 4), 5, as far as a face dilates";
    const Margins margins = label->GetMargins();
    EXPECT_EQ(Vec4(margins.left, margins.top, margins.right, margins.bottom), Vec4(4, 6, 3, 4));

    RunFrames();
    ASSERT_EQ(other->Mesh().size(), 4u) << "a shadow under each face";
    // Shadows come first in the mesh, so quads 0 and 1 are shadows and 2 and 3 are the faces above
    // them.
    EXPECT_EQ(other->Mesh()[0].vertices[0].color, Color::Black());
    // A tenth of the font size, 40, on either side.
    EXPECT_NEAR(std::abs(width(other->Mesh()[2])), faceWidth + 8, 1.5f);
    EXPECT_EQ(red->Mesh()[0].vertices[0].color, Color::FromBytes(0xff, 0, 0)) << "a label's own shadow stays";
}

TEST_F(HelpersTest, RipplingLettersDoNotDrift) {
    const Ref<Text> label = SpawnLabel("{Text: {text: Wave}, LetterAnimation: {label: .}}");
    float lowest = 1000;
    float highest = -1000;
    // If each frame added its offset to the moved position instead of the resting one, the range
    // over 400 frames would not stay at 20.
    for (int frame = 0; frame < 400; ++frame) {
        RunFrames();
        lowest = std::min(lowest, label->EditCharacter(1)[0].position.y);
        highest = std::max(highest, label->EditCharacter(1)[0].position.y);
    }
    EXPECT_NEAR(highest - lowest, 20, 0.1f);
}

}  // namespace
}  // namespace duskar
