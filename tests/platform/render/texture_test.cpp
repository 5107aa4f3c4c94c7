/*
 * Checks bitmaps and textures on their way through PNG files, painting and the baked atlas, and
 * the errors for bad input. Unreadable bytes give an empty result from Decode(), while file, size
 * and name errors are thrown.
 */
#include "platform/render/sprite_renderer.h"
#include "render_test.h"

namespace duskar {
namespace {

using TextureTest = RenderTest;

TEST_F(TextureTest, PicturesSurviveAFileAndBadOnesAreRefused) {
    // The fill is nearly transparent, so the comparison also shows that colour survives under a
    // low alpha.
    Bitmap picture({3, 2}, {1, 2, 3, 4});
    picture.At(2, 0) = RED;
    picture.SavePng(DataDir() / "picture.png");
    EXPECT_EQ(Texture::FromFile(DataDir() / "picture.png")->Pixels(), picture);

    std::vector<uint8_t> png = picture.EncodePng();
    png.resize(png.size() / 2);
    EXPECT_FALSE(Bitmap::Decode(png));
    EXPECT_FALSE(Bitmap::Decode({}));
    EXPECT_THROW(Texture::FromFile(DataDir() / "none.png"), std::runtime_error);
    EXPECT_THROW(picture.SavePng(DataDir() / "no/folder.png"), std::runtime_error);
    // Three columns from x = 1 would need a fourth.
    EXPECT_THROW(picture.Paste(picture, {1, 0}), std::out_of_range);
}

TEST_F(TextureTest, PaintingShowsAtOnceAndLeavesTheOriginalAlone) {
    const SpritePtr copy = Atlas::GetSprite("red")->Detached();
    Spawn("components: {SpriteRenderer: {}}")->GetComponent<SpriteRenderer>()->SetSprite(copy);
    const Vec2 topLeft(-0.49f, 0.49f), bottomRight(0.49f, -0.49f);
    // This draws the texture once before it is painted, so the later checks need the change to
    // reach a texture already in use.
    EXPECT_EQ(SeenAt(topLeft), RED);

    // Row 0 is the bottom one, so (0, 31) is the top left pixel.
    copy->texture->SetPixel(0, 31, BLUE.ToColor());
    copy->texture->SetPixel(31, 0, GREEN.ToColor());
    // A pixel outside the texture is ignored, with no exception and no wrapping round.
    copy->texture->SetPixel(32, -1, GREEN.ToColor());
    EXPECT_EQ(SeenAt(topLeft), BLUE);
    EXPECT_EQ(SeenAt(bottomRight), GREEN);
    EXPECT_EQ(Atlas::GetSprite("red")->Pixels().At(0, 31), RED);
    EXPECT_THROW(copy->texture->SetPixels(std::vector<Color>(5)), std::invalid_argument);
}

TEST_F(TextureTest, BakedFramesFormSetsInNumberOrderAndStandUpright) {
    const SpriteSetPtr walls = Atlas::GetSet("tiles/plains/wall");
    // Number order only differs from text order from 10 on, where "10" would come before "2".
    ASSERT_GT(walls->frames.size(), 10u);
    EXPECT_EQ(walls->Frame(10)->name, "tiles/plains/wall/10");
    // A frame past the end gives the last one.
    EXPECT_EQ(walls->Frame(999), walls->frames.back());

    const SpritePtr hero = Atlas::GetSprite("heroes/rowan/body");
    EXPECT_LT(hero->pivot.y, hero->Size().y / 4) << "a figure's pivot is on the ground";
    EXPECT_THAT(hero->Pixels().Pixels(), testing::Contains(testing::Field(&Pixel::a, 255)));
}

TEST_F(TextureTest, UnknownNamesInDataAreErrorsThatNameTheField) {
    for (const std::string field : {"sprite", "spriteSet", "material", "sortingLayer"}) {
        EXPECT_THAT([&] { Spawn("components: {SpriteRenderer: {" + field + ": nonesuch}}"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(field + ": there is no")));
    }
}

}  // namespace
}  // namespace duskar
