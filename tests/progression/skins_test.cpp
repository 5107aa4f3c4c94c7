/*
 * Checks how custom skin files become skins in the game, from the bytes in the data folder to the
 * list the loader keeps. Tests write files first and then relaunch, since the loader picks them up
 * during a launch. The exporter is tested on its own for writing, reading, listing and deleting
 * single parts. The last test adds skins to the running loader and follows the index of the worn
 * one, which is stored in the settings.
 */
#include <fstream>

#include "entities/player/player_entity_profile.h"
#include "platform/render/atlas.h"
#include "platform/storage/gzip.h"
#include "platform/storage/settings.h"
#include "progression/skins/custom_skin_loader.h"
#include "progression/skins/skin_exporter.h"
#include "support/files.h"
#include "support/game/game_test.h"

namespace duskar {
namespace {

using testing::ElementsAre;

// A part is 36 pixels wide and 48 high, stored row by row, so pixel (x, y) is at y * 36 + x.
constexpr int PART_PIXELS = 36 * 48;
const Color RED{1, 0, 0, 1};
const Color GREEN{0, 1, 0, 1};

/// The skins in the data folder, as a launch reads them.
class SkinFilesTest : public GameTest {
protected:
    void Relaunch() {
        Launch();
        RunFrames(2);
    }

    // Writes one part in a single colour as a gzipped record. Another pixel count makes a file
    // that is well formed but does not fit a part.
    void WriteSkinFile(const std::string& name, Color color, int pixels = PART_PIXELS) {
        const SkinData data{name, std::vector(pixels, SerialColor::From(color))};
        WriteBytes(name + ".QVSkin", Gzip(WriteRecord(data)));
    }

    void WriteBytes(const std::string& fileName, ByteView bytes) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before a launch reads the file.
        std::ofstream(DataDir() / fileName, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static CustomSkinLoader& Loader() { return *CustomSkinLoader::Instance; }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& skin : Loader().CustomSkins()) names.push_back(skin->itemName);
        return names;
    }

    // The reference points into a skin the loader owns, so it should not be kept across an Add,
    // which can replace that skin.
    static const EntitySkinData& Skin(const std::string& name) {
        for (const auto& skin : Loader().CustomSkins()) {
            if (skin->itemName == name) return *skin;
        }
        throw std::runtime_error("no skin " + name);
    }

    static Color PixelOf(const SpritePtr& sprite, int x, int y) { return sprite->Pixels().At(x, y).ToColor(); }
};

// Of the six names written below besides BOB's, three make a skin: ANN, dan, which is listed as
// DAN, and CAT, although its part is neither body nor foot. XYZ has no underscore, FOX has 5
// pixels instead of 1728, and EVE cannot be read, so these are left out.
TEST_F(SkinFilesTest, EachNameBeforeItsFirstUnderscoreIsOneSkinInNameOrder) {
    // One part from another serializer, and one of ours.
    std::filesystem::copy_file(Fixture("records/BOB_body.QVSkin"), DataDir() / "BOB_body.QVSkin");
    WriteSkinFile("BOB_foot", RED);
    WriteSkinFile("ANN_foot", GREEN);
    WriteSkinFile("dan_body", RED);
    WriteSkinFile("CAT_hat", RED);
    WriteSkinFile("XYZ", RED);
    WriteSkinFile("FOX_body", RED, 5);
    WriteBytes("EVE_body.QVSkin", AsBytes("not a skin at all"));
    Relaunch();

    EXPECT_THAT(Names(), ElementsAre("ANN", "BOB", "CAT", "DAN"));
    // The player's own work: named in a warning, and kept as it is.
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "EVE_body.QVSkin"), 1) << "the damaged one";
    const ByteView kept = AsBytes("not a skin at all");
    EXPECT_EQ(ReadFileBytes(DataDir() / "EVE_body.QVSkin"), Bytes(kept.begin(), kept.end()));

    const EntitySkinData& bob = Skin("BOB");
    EXPECT_EQ(bob.entityBodySprite->name, "BOB_body");
    // The sample's red grows with the column and its green with the row, so swapped or flipped
    // axes would show. The expected colour goes through Pixel to be rounded like the stored one.
    EXPECT_EQ(PixelOf(bob.entityBodySprite, 7, 20), Pixel::From({7 / 35.0f, 20 / 47.0f, 0.5f, 1}).ToColor());
    EXPECT_EQ(PixelOf(bob.entityBodySprite, 1, 0).a, 0) << "transparent";
    EXPECT_EQ(PixelOf(bob.entityFootSprite, 35, 47), RED);
    EXPECT_EQ(bob.entityBodySprite->pivot, Loader().DefaultBodySprite()->pivot);

    EXPECT_EQ(Skin("ANN").entityBodySprite, Loader().DefaultBodySprite()) << "a part without a file";
    EXPECT_EQ(PixelOf(Skin("ANN").entityFootSprite, 0, 0), GREEN);
    EXPECT_EQ(Skin("CAT").entityBodySprite, Loader().DefaultBodySprite());
    EXPECT_EQ(Skin("CAT").entityFootSprite, Loader().DefaultFootSprite());
}

TEST_F(SkinFilesTest, APartIsWrittenWholeInPlaceOfTheOldAndNeverOutsideTheFolder) {
    Relaunch();
    const SpritePtr part = Loader().DefaultFootSprite()->Detached();
    // The same name is exported twice. One listed file with the green pixel proves that the second
    // export replaced the first.
    for (const Color color : {RED, GREEN}) {
        part->texture->SetPixel(3, 4, color);
        EXPECT_TRUE(SkinExporter::ExportToInternal(*part, "BOB_foot"));
    }
    EXPECT_THAT(SkinExporter::GetInternalSkins(), ElementsAre("BOB_foot"));
    const std::optional<SkinData> read = SkinExporter::ImportFromInternal("BOB_foot");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "BOB_foot");
    ASSERT_EQ(read->pixels.size(), PART_PIXELS);
    // Column 3 of row 4 is at 4 * 36 + 3 = 147.
    EXPECT_EQ(read->pixels[4 * 36 + 3].ToColor(), GREEN);

    // Names with either kind of slash are refused, whether they lead up or down. A refused export
    // logs an error, a refused import only an information line.
    for (const std::string name : {"../BOB_foot", "a/b", "..\\BOB_foot"}) {
        EXPECT_FALSE(SkinExporter::ExportToInternal(*part, name)) << name;
        ExpectError("Error exporting skin: ");
        EXPECT_FALSE(SkinExporter::ImportFromInternal(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(DataDir().parent_path() / "BOB_foot.QVSkin"));
    EXPECT_FALSE(SkinExporter::ImportFromInternal("NOBODY_foot"));
    // Three refused names and the missing NOBODY_foot make four.
    EXPECT_EQ(TakeLogged(LogLevel::Info, "Error importing skin: "), 4);

    EXPECT_EQ(SkinExporter::ImportAllInternalSkins(Loader().DefaultFootSprite()).size(), 1u);
    EXPECT_THAT(SkinExporter::DeleteAllInternalSkins(), ElementsAre((DataDir() / "BOB_foot.QVSkin").string()));
    EXPECT_THAT(SkinExporter::GetInternalSkins(), testing::IsEmpty());
}

TEST_F(SkinFilesTest, ASavedSkinTakesItsPlaceByNameAndTheWornOneStaysWorn) {
    WriteSkinFile("ANN_body", RED);
    WriteSkinFile("CAT_body", RED);
    Relaunch();
    Settings::SetInt(PlayerEntityProfile::IS_CUSTOM_SKIN, 1);
    // With ANN and CAT loaded, index 1 is CAT.
    Settings::SetInt(PlayerEntityProfile::CUSTOM_SKIN_INDEX, 1);
    const auto made = [this](const char* name) {
        return std::make_shared<EntitySkinData>(
            EntitySkinData{Loader().DefaultBodySprite(), Loader().DefaultFootSprite(), name});
    };

    const auto bob = made("BOB");
    Loader().Add(bob);
    // Adding the same name again replaces the entry. A second insertion would list BOB twice and
    // push the index on to 3.
    Loader().Add(bob);
    EXPECT_THAT(Names(), ElementsAre("ANN", "BOB", "CAT"));
    EXPECT_EQ(Settings::GetInt(PlayerEntityProfile::CUSTOM_SKIN_INDEX), 2) << "still CAT";

    const auto newCat = made("CAT");
    // The new CAT takes over slot 2 and ZED goes in behind it, so neither moves the worn index.
    Loader().Add(newCat);
    Loader().Add(made("ZED"));
    EXPECT_THAT(Names(), ElementsAre("ANN", "BOB", "CAT", "ZED"));
    EXPECT_EQ(Loader().CustomSkins()[2], newCat);
    EXPECT_EQ(Settings::GetInt(PlayerEntityProfile::CUSTOM_SKIN_INDEX), 2);
}

}  // namespace
}  // namespace duskar
