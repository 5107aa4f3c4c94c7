#pragma once

#include <ostream>

#include "platform/render/atlas.h"
#include "platform/render/camera/camera.h"
#include "platform/render/render_system.h"
#include "support/harness.h"

namespace duskar {

inline void PrintTo(const Pixel& pixel, std::ostream* out) { *out << pixel.ToColor().ToHex(); }

/// Within rounding of a colour given as "#rrggbb".
MATCHER_P(Shows, hex, "") {
    const Pixel wanted = Pixel::From(*Color::FromHex(hex));
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 3;
}

/// A camera on a black background, and the one-tile sprites `red`, `green`, `blue` and `white`.
class RenderTest : public EngineTest {
protected:
    static constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};

    RenderTest() { options.size = Vec2Int(640, 360); }

    void Launch() override {
        EngineTest::Launch();
        camera = Spawn("components: {Camera: {}}")->GetComponent<Camera>();
        for (const auto& [name, color] : {std::pair{"red", RED}, {"green", GREEN}, {"blue", BLUE}, {"white", WHITE}})
            Atlas::Define(name, {Square(color)});
    }

    static SpritePtr Square(Pixel color) {
        return Sprite::Create(Texture::Create(Bitmap(Vec2Int(PIXELS_PER_UNIT), color)));
    }

    static Bitmap Screenshot() { return System::Get<RenderSystem>().Screenshot(); }
    static int DrawCalls() { return System::Get<RenderSystem>().Stats().drawCalls; }

    /// What the screen shows now at a point of the world.
    Pixel SeenAt(Vec2 world) const {
        const Vec2Int pixel = camera->WorldToScreen(world);
        return Screenshot().At(pixel.x, pixel.y);
    }

    Ref<Camera> camera;
};

}  // namespace duskar
