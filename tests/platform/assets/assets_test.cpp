/*
 * Feeds small YAML texts to the asset loader and checks the records, objects and bound actions
 * that come of them, and the wording of its errors. Two record types describe their fields to the
 * loader, one deriving from the other, and probes stand in for components and write to a journal.
 * Defined data is loaded by path, while spawned text becomes objects in the scene at once.
 */
#include "support/probe.h"

namespace duskar {
namespace {

// The values are single bits that can be combined. Dusk lies far from the others, so the names
// must be found across a wide gap.
enum class Element { None = 0, Fire = 1, Ice = 2, Dusk = 1 << 20 };

}  // namespace

// Marks Element as a set of flags, so that a list such as [Fire, Dusk] is read as the two joined
// with |. The unnamed namespace is closed around it because a specialisation cannot be declared in
// a namespace nested inside the template's own.
template <>
inline constexpr bool IS_FLAGS<Element> = true;

namespace {

// A record without "cost" is refused. The other fields keep the defaults below when the data
// leaves them out.
struct Spell : Record {
    static void Describe(Fields<Spell>& fields) {
        fields.Required("cost", &Spell::cost);
        fields.Optional("elements", &Spell::elements);
        fields.Optional("next", &Spell::next);
        fields.Optional("effect", &Spell::effect);
    }

    int cost = 0;
    Element elements = Element::None;
    const Spell* next = nullptr;
    const Template* effect = nullptr;
};

// The virtual destructor gives this a hidden pointer, so as Curse's first base it takes up the
// start of the object and pushes Spell further in. Writing Spell's fields through an unadjusted
// address would then hit the wrong bytes.
struct Padding {
    virtual ~Padding() = default;
};

/// Its described base does not start where it does.
struct Curse : Padding, Spell {
    static void Describe(Fields<Curse>& fields) {
        // Takes over the base's keys, including the demand for "cost", before adding its own.
        Spell::Describe(fields);
        fields.Optional("tint", &Curse::tint);
    }

    Color tint;
};

class AssetsTest : public ProbeTest {
protected:
    void RegisterClasses(Registry& registry) override {
        ProbeTest::RegisterClasses(registry);
        registry.Add<Spell>();
        registry.Add<Curse>();
    }

    // Turns the outcome into text that can be compared. Only DataError is caught, so another
    // exception still fails the test, and a load that succeeds gives "no error", which matches
    // none of the expected messages.
    static std::string ErrorOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(AssetsTest, RecordsAreSharedAndMayUseAndReferToOneAnother) {
    // Spark and hex point at each other, so a record must be open to reference before it is fully
    // read. Hex starts from spark's data and replaces type, tint and next, which leaves it cost 2,
    // the elements and the effect. The spell inside chain gives no type and gets it from the
    // field.
    Assets::Define("records/spells", R"(
spark: {type: Spell, cost: 2, elements: [Fire, Dusk], next: records/spells/hex, effect: {name: Flash}}
hex: {use: records/spells/spark, type: Curse, tint: "#ff0000", next: records/spells/spark}
chain: {type: Spell, cost: 1, next: {cost: 9}})");

    const auto& spark = Assets::Load<Spell>("records/spells/spark");
    const auto& hex = Assets::Load<Curse>("records/spells/hex");
    // Compares addresses: a reference leads to the same object that Load() returns.
    EXPECT_EQ(spark.next, &hex);
    EXPECT_EQ(hex.next, &spark);
    EXPECT_EQ(hex.AssetName(), "hex");
    EXPECT_EQ(hex.cost, 2);
    EXPECT_EQ(hex.elements, Element::Fire | Element::Dusk);
    EXPECT_EQ(hex.tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(hex.effect->Instantiate()->Name(), "Flash");
    EXPECT_EQ(Assets::Load<Spell>("records/spells/chain").next->cost, 9);
    // The spell written inside chain has no name of its own and is not counted.
    EXPECT_EQ(Assets::ListRecords("records/spells").size(), 3);
    EXPECT_THAT(ErrorOf([] { Assets::Load<Curse>("records/spells/spark"); }), testing::HasSubstr("expected a Curse"));
}

TEST_F(AssetsTest, UseMergesComponentsAndChildrenAtAnyDepth) {
    Assets::Define("templates/window", R"(
name: Window
layer: UI
components: {Probe: {level: 1, other: Label}}
children:
  - {name: Frame, components: {Probe: {}}, children: [{name: Label, components: {Probe: {level: 2, other: ../..}}}]})");
    // Keys given here win over the template's and the rest is kept. "Frame/Label" reaches a
    // grandchild by path, "remove" takes away an inherited component, and the template is used
    // once more below itself.
    const Ref<Object> shop = Spawn(R"(
use: templates/window
name: Shop
components: {Probe: {level: 5}}
children:
  - {name: Frame, components: {Probe: remove}}
  - {name: Frame/Label, components: {Probe: {level: 6}}, children: [{use: templates/window}]})");

    const Ref<Probe> label = ProbeAt("Shop/Frame/Label");
    EXPECT_EQ(ProbeAt("Shop")->level, 5);
    // The inherited "other: Label" is looked up from the new root. A second Label lies deeper, in
    // the inner window, yet the outer one is found and the inner window finds its own.
    EXPECT_EQ(ProbeAt("Shop")->other, label);
    EXPECT_FALSE(ProbeAt("Shop/Frame"));
    EXPECT_EQ(label->level, 6);
    EXPECT_EQ(label->other, ProbeAt("Shop"));
    EXPECT_EQ(label->GetObject().GetLayer(), Layer::Named("UI"));
    EXPECT_EQ(ProbeAt("Shop/Frame/Label/Window")->other, ProbeAt("Shop/Frame/Label/Window/Frame/Label"));
}

TEST_F(AssetsTest, EventsCallTheActionsBoundToThem) {
    Spawn(R"yaml(
name: A
components: {Probe: {onLevel: ["B:SetLevel", "B:Probe.Note(hello: you.)", "SetLevel(3)"]}}
children: [{name: B, components: {Probe: {}}}])yaml");
    TakeJournal();
    // The first action has no argument and receives the event's 8. The others bring their own: the
    // text after the bracket may hold a colon, and 3 goes to A itself as no object is named.
    ProbeAt("A")->OnLevel.Raise(8);
    EXPECT_EQ(ProbeAt("A/B")->level, 8);
    EXPECT_EQ(ProbeAt("A")->level, 3);
    EXPECT_EQ(TakeJournal(), "B.hello: you.");
}

TEST_F(AssetsTest, MistakesNameFileLineAndFieldAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"colour: red", "colour: unknown key"},
        {"components: {Prob: {}}", "Prob: no component class has this name"},
        {"components: {Probe: {levl: 1}}", "levl: unknown key"},
        {"components: {Probe: {level: high}}", "level: expected a number"},
        {"components: {Probe: {other: ./Nobody}}", "other: no object is at"},
        {"components: {Probe: {other: Twin}}\nchildren: [{name: Twin}, {name: Twin}]", "other: could be"},
        {"components: {Probe: {other: C}}\nchildren: [{name: C}]", "other: /A/C has no Probe"},
        {"components: {Probe: {onLevel: Explode}}", "onLevel: /A has no action"},
        {"components: {Probe: {onLevel: Note}}", "onLevel: Note needs an argument"},
        {"children: [{name: No/Such}]", "name: no inherited child"},
        {"layer: Nowhere", "layer: no layer is named"},
        {"use: templates/nothing", "use: there is no data at"},
        {"name: B", "name: given twice"},
        {"position: [1, 2}", "did not find expected"},
    };
    for (const auto& [line, error] : cases) {
        // The binding is copied into a named capture because C++17 lambdas cannot capture
        // structured bindings directly.
        EXPECT_THAT(ErrorOf([&, line = line] { Spawn(std::string("name: A\n") + line); }),
                    testing::AllOf(testing::StartsWith("data/templates/"),
                                   testing::HasSubstr(std::string(".yaml:2: ") + error)));
    }
    // No half-built object may remain in the scene, and no probe may have written to the journal.
    EXPECT_TRUE(Scenes::Roots().empty());
    EXPECT_EQ(TakeJournal(), "");

    Assets::Define("records/bad",
                   "free: {type: Spell}\nloop: {use: records/bad/loop}\nodd: {type: Spell, cost: 1, elements: Mud}");
    EXPECT_EQ(ErrorOf([] { Assets::LoadRecord("records/bad/free"); }),
              "data/records/bad.yaml:1: free: \"cost\" is missing");
    EXPECT_THAT(ErrorOf([] { Assets::LoadRecord("records/bad/loop"); }), testing::HasSubstr("using itself"));
    EXPECT_THAT(ErrorOf([] { Assets::LoadRecord("records/bad/odd"); }), testing::HasSubstr("None Fire Ice Dusk"));
}

TEST_F(AssetsTest, ACollectorHearsEveryMistakeOnceAndTheRecordStillFails) {
    Assets::Define("records/slips", R"(
list: {type: Spell, cost: 1, next: {costs: 2, elements: Mud}}
first: {type: Spell, cots: 1, next: records/slips/list, elements: [Fire, Mist]}
after: {type: Spell, cost: 1, next: records/slips/first})");
    std::vector<std::string> heard;
    {
        // While this object lives, mistakes go to the callback and reading continues. The load
        // still throws at the end, with the first mistake heard.
        const DataErrorCollector collector([&heard](const DataError& mistake) { heard.emplace_back(mistake.what()); });
        EXPECT_EQ(ErrorOf([] { Assets::LoadRecord("records/slips/after"); }),
                  "data/records/slips.yaml:3: cots: unknown key");
    }
    // The order follows the reading: a reference is followed when its key is met, so list's
    // mistakes fall between those of first. A missing key is noticed once the record's other keys
    // are done.
    EXPECT_THAT(heard, testing::ElementsAre("data/records/slips.yaml:3: cots: unknown key",
                                            "data/records/slips.yaml:2: costs: unknown key",
                                            testing::HasSubstr("slips.yaml:2: elements: \"Mud\" is none of"),
                                            "data/records/slips.yaml:2: next: \"cost\" is missing",
                                            testing::HasSubstr("slips.yaml:3: elements: \"Mist\" is none of"),
                                            testing::HasSubstr("slips.yaml:3: first: \"cost\" is missing")));
    // Closed, the first mistake stops the reading as before.
    EXPECT_EQ(ErrorOf([] { Assets::LoadRecord("records/slips/first"); }),
              "data/records/slips.yaml:3: cots: unknown key");
}

}  // namespace
}  // namespace duskar
