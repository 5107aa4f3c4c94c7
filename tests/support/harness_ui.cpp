/*
 * Aims at UI objects as a player would: find the object, take its centre on the screen, check that
 * nothing covers it, then inject the click or touch. A failed check is recorded but the gesture
 * goes ahead, whereas a name that finds nothing throws.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui.h"
#include "support/harness.h"

namespace duskar {
namespace {

constexpr int DRAG_STEPS = 8;

void ExpectPointerReaches(const Ref<Object>& object, Vec2 point) {
    const Ref<Object> hit = UI::HitTest(point);
    // A hit below the object, such as a button's label, is as good as one on a parent that
    // contains it.
    EXPECT_TRUE(hit && (hit->IsUnder(*object) || object->IsUnder(*hit)))
        << "aiming at " << object->Path() << " hits " << (hit ? hit->Path() : "nothing");
}

}  // namespace

Vec2 EngineTest::ScreenPointOf(const Ref<Object>& object) {
    EXPECT_TRUE(object->IsActive()) << object->Path() << " is hidden";
    // The rectangle read next could otherwise predate the latest changes.
    UI::UpdateLayout();
    return RectTransform::Of(*object).ScreenRect().Center();
}

void EngineTest::Click(const Ref<Object>& object) {
    const Vec2 point = ScreenPointOf(object);
    ExpectPointerReaches(object, point);
    ClickAt(point);
}

void EngineTest::Tap(const Ref<Object>& object, int finger) {
    const Vec2 point = ScreenPointOf(object);
    ExpectPointerReaches(object, point);
    // Two sends, so the finger is down for one frame and up in the next.
    Send({TouchEvent{finger, TouchEvent::Phase::Down, point}});
    Send({TouchEvent{finger, TouchEvent::Phase::Up, point}});
}

void EngineTest::Drag(Vec2 from, Vec2 to) {
    MoveMouse(from);
    Hold(MouseButton::Left);
    // From (0, 0) to (80, 0) the pointer stops at 10, 20 and so on to 80, reaching `to` before the
    // release.
    for (int step = 1; step <= DRAG_STEPS; ++step) MoveMouse(Lerp(from, to, static_cast<float>(step) / DRAG_STEPS));
    Release(MouseButton::Left);
}

Ref<Object> EngineTest::FindObject(std::string_view name) {
    // "Pause/Resume" splits into "Pause" and "Resume". Without a slash, `npos` makes `substr` take
    // the whole name.
    const size_t slash = name.find('/');
    Ref<Object> object = Scenes::FindNamed(name.substr(0, slash));
    if (object && slash != std::string_view::npos) object = object->Find(name.substr(slash + 1));
    if (!object) throw std::runtime_error(fmt::format("no active object is called {}", name));
    return object;
}

std::vector<std::string> EngineTest::ShownTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : Scenes::FindComponents<Text>()) {
        const auto canvas = text->GetObject().GetComponentInParent<Canvas>();
        if (text->IsEnabled() && canvas && canvas->IsShown() && !text->GetText().empty()) {
            texts.push_back(text->GetText());
        }
    }
    return texts;
}

}  // namespace duskar
