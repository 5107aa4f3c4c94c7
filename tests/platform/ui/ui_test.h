#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "support/harness.h"

namespace duskar {

/// An engine whose screen is 1920x1080, so that a UI unit is a pixel.
class UITest : public EngineTest {
protected:
    UITest() { options.size = Vec2Int(1920, 1080); }

    /// Puts a list of objects on a canvas, and runs a frame.
    Ref<Object> Show(std::string_view children, int order = 0) {
        auto canvas =
            Spawn(fmt::format("name: Canvas\ncomponents: {{Canvas: {{order: {}}}}}\nchildren:{}", order, children));
        RunFrames();
        return canvas;
    }

    template <class T>
    Ref<T> Get(std::string_view name) {
        return FindObject(name)->GetComponent<T>();
    }

    /// Left, bottom, width and height in whole pixels.
    using Box = std::array<int, 4>;
    Box BoxOf(std::string_view name) {
        const Rect rect = Get<RectTransform>(name)->ScreenRect();
        const Vec2Int corner = glm::round(rect.min);
        const Vec2Int size = glm::round(rect.Size());
        return {corner.x, corner.y, size.x, size.y};
    }
};

}  // namespace duskar
