/*
 * Bakes small art sources in a scratch folder and compares the atlas pages and the index with
 * expected pictures. Tests add sources with Write, run Bake, then read a sprite back through
 * Picture, which finds its page and rectangle in the index and turns pixels into characters. The
 * fixture's palette makes this possible, since the blue channel of each colour holds its shade.
 */
#include "bake/art/art_baker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "bake/art/image.h"
#include "bake/common/files.h"
#include "bake/common/source_error.h"

namespace duskar::bake {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

/// Bakes sources in a scratch folder. The palette makes a pixel's shade readable from its colour.
class ArtBakerTest : public testing::Test {
protected:
    ArtBakerTest() {
        Write("palette.txt",
              "grey #000000 #000001 #000002 #000003 #000004 #000005 #000006 #000007\n"
              "red  #ff0000 #ff0001 #ff0002 #ff0003 #ff0004 #ff0005 #ff0006 #ff0007\n");
    }
    ~ArtBakerTest() override { fs::remove_all(_folder); }

    fs::path Source(const std::string& name) const { return _folder / "sources" / name; }
    void Write(const std::string& name, std::string_view text) { WriteFile(Source(name), text); }

    std::vector<std::string> Bake() {
        std::vector<std::string> written;
        for (const auto& file : BakeArt({_folder / "sources", _folder})) written.push_back(file.filename());
        return written;
    }

    nlohmann::json Entry(const std::string& sprite) const {
        // The parsed json is not const, so a missing sprite gives null and not an error.
        return nlohmann::json::parse(ReadFile(_folder / "art/index.json"))["sprites"][sprite];
    }

    /// A sprite as the game would cut it from its page: grey shades are digits, red ones letters.
    Rows Picture(const std::string& sprite, int around = 0) const {
        const nlohmann::json entry = Entry(sprite);
        const Image page = ReadPng(_folder / fmt::format("art/atlas_{}.png", entry.at("page").get<int>()));
        const auto [left, top, width, height] = entry.at("rect").get<std::array<int, 4>>();
        Rows rows;
        for (int y = top - around; y < top + height + around; ++y) {
            std::string& row = rows.emplace_back();
            for (int x = left - around; x < left + width + around; ++x) {
                const Rgba pixel = page.At(x, y);
                // The shade is added to a base character: grey4 gives '4', and red2, with blue 2,
                // gives 'c'. Only alpha 0 becomes a dot, so a half-transparent pixel still shows
                // its shade.
                row += pixel.a == 0 ? '.' : static_cast<char>((pixel.r ? 'a' : '0') + pixel.b);
            }
        }
        return rows;
    }

private:
    fs::path _folder = fs::temp_directory_path() / fmt::format("duskar-art-{}", getpid());
};

TEST_F(ArtBakerTest, DrawsWhatTheSourceSays) {
    // Shape operators work from left to right. In the third case the box and the pixel cover x 0
    // to 3, '&' cuts off x = 0 and '-' then removes (2, 0), which leaves "1.1" over "11.". In the
    // fourth, i runs from 0 to 2, two pixels apart, in red0, red2 and red4, and the list of two
    // heights wraps, so the last pixel is back at height 0.
    const std::pair<std::string, Rows> cases[] = {
        {"\n solid grey4 box 0 0 3 4 depth=1", {".000.", "05550", "05440", "05440", "03330", ".000."}},
        {"outline=off\n flat red4 box 0 0 2 3\n solid grey4 box 0 0 1 1", {"3e", "ce", "ee"}},
        {"outline=off\n flat grey1 box 0 0 3 2 + px 3 0 & box 1 0 9 9 - px 2 0", {"1.1", "11."}},
        {"outline=off\n repeat 3 2 0 : flat red(i*2) px 0 [0,1]@i", {"a...e", "..c.."}},
        {"outline=off\n use hook c=red flip", {"cb", ".b"}},
        {"outline=off\n use hook rot=90 swap=grey:red+1", {"cc", ".d"}},
        {"outline=off\n use hook zoom=2", {"1122", "1122", "11..", "11.."}},
        {"outline=off size=3,1 wrap\n flat grey2 box 2 0 2 1", {"2.2"}},
        {"margin=1\n flat red1/50 px 0 0", {"...", ".b.", "..."}},
    };
    std::string source;
    for (std::size_t i = 0; i < std::size(cases); ++i) source += fmt::format("sprite s{} {}\n", i, cases[i].first);
    Write("cases.art", source);
    // By default hook reads "12" over "1." in grey. Turned clockwise it is "11" over ".2", and the
    // swap to red+1 makes that "cc" over ".d".
    Write("parts.art", "part hook c=grey\n grid 0 0 a=$c1 b=$c2\n  ab\n  a.\n");
    Bake();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Picture(fmt::format("s{}", i)), cases[i].second) << cases[i].first;
    }
}

TEST_F(ArtBakerTest, IndexesFramesPivotsBordersAndPages) {
    Write("a.art",
          "sprite walk frames=2 outline=off : flat grey3 px f*2-1 -1\n"
          "sprite panel size=8,6 border=1,2,3,4 : flat red1 all\n"
          "sprite slide large : flat red1 box 0 0 4 4\n"
          "sprite mockup preview : use slide\n");
    Bake();
    // Frames share one canvas: the pixel is at x = -1 in frame 0 and x = 1 in frame 1, so both are
    // 3 wide, and the origin, which is the pivot, lies at (1, 1).
    EXPECT_EQ(Picture("walk/0"), Rows{"3.."});
    EXPECT_EQ(Picture("walk/1", 1), (Rows{"...33", "...33", "...33"})) << "the edge is extruded";
    EXPECT_EQ(Entry("walk/1")["pivot"], nlohmann::json({1, 1}));
    EXPECT_EQ(Entry("panel")["pivot"], nlohmann::json({4, 3}));
    EXPECT_EQ(Entry("panel")["border"], nlohmann::json({1, 2, 3, 4}));
    EXPECT_EQ(Entry("panel")["page"], 0);
    EXPECT_EQ(Entry("slide")["page"], 1);
    EXPECT_TRUE(Entry("mockup").is_null());
}

TEST_F(ArtBakerTest, APngReplacesTheDrawnSprite) {
    Write("a.art", "sprite props/box outline=off : flat grey3 box -1 -2 2 2\n");
    WritePng(Source("props/box.png"), Image(4, 1, {255, 0, 2, 255}));
    Bake();
    EXPECT_EQ(Picture("props/box"), Rows{"cccc"});
    // The drawn box is 2 by 2 with its origin at (1, 2), the middle of the bottom edge; on a
    // picture of 4 by 1 that point is (2, 1).
    EXPECT_EQ(Entry("props/box")["pivot"], nlohmann::json({2, 1}));
}

TEST_F(ArtBakerTest, RewritesOnlyWhatChanged) {
    Write("dots.art", "sprite dots : scatter 9 0 0 20 20 : flat red(irand(1,7)) px 0 0\n");
    Write("box.art", "sprite box : flat red1 box 0 0 2 2\n");
    Bake();
    // The dots are drawn with random numbers, so this also needs them to come out the same in both
    // bakes.
    EXPECT_THAT(Bake(), testing::IsEmpty());
    Write("box.art", "sprite box : flat red2 box 0 0 2 2\n");
    // The index is not rewritten, as the new shade moves nothing.
    EXPECT_THAT(Bake(), testing::UnorderedElementsAre("box.png", "atlas_0.png"));
}

TEST_F(ArtBakerTest, AMistakeNamesItsFileAndLine) {
    // A mistake inside a part is reported where the part is written, not where it is used; one
    // about the sprite as a whole names the line that opens it.
    const std::pair<std::string, std::string> cases[] = {
        {"sprite s\n\n flat pink3 px 0 0", "bad.art:3: error: unknown colour ramp 'pink'"},
        {"sprite s\n flat red3 box 0 0 1", "bad.art:2: error: 'box' takes"},
        {"sprite s\n flat red3 px 0 1/0", "bad.art:2: error: '1/0' is not a number"},
        {"sprite s\n solid red3 px 0 0 dept=1", "bad.art:2: error: unknown option 'dept'"},
        {"sprite s\n use nothing", "bad.art:2: error: there is no part or sprite"},
        {"sprite s\n use s", "bad.art:2: error: 's' uses itself"},
        {"sprite s\n use broken", "parts.art:2: error: unknown variable 'x'"},
        {"sprite s", "bad.art:1: error: the sprite draws nothing"},
        {"sprite s size=99999,99999\n flat red3 px 0 0", "bad.art:1: error: the canvas is larger than an atlas page"},
        {"sprite s frames=100000\n flat red3 px 0 0", "bad.art:1: error: 'frames' is 100000"},
        {"part broken", "parts.art:1: error: 'broken' is already defined"},
    };
    Write("parts.art", "part broken\n flat red3 px x 0\n");
    for (const auto& [source, message] : cases) {
        Write("bad.art", source);
        EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr(message))) << source;
    }
}

}  // namespace
}  // namespace duskar::bake
