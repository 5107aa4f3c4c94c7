#include "platform/ui/events/selection.h"

#include "platform/core/guarded.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets/selectable.h"

namespace duskar {
namespace {

constexpr float MOVE_THRESHOLD = 0.5f;
constexpr float FIRST_REPEAT_SECONDS = 0.4f;
constexpr float REPEAT_SECONDS = 0.12f;

// A neighbour that is out of line counts as this much further away; among those in line, the best centred one wins.
constexpr float OUT_OF_LINE_WEIGHT = 3;
constexpr float OFF_CENTRE_WEIGHT = 0.05f;

std::optional<MoveDirection> PushedDirection() {
    const Vec2 push(Input::Axis("UIHorizontal"), Input::Axis("UIVertical"));
    if (Length(push) < MOVE_THRESHOLD) return std::nullopt;
    if (std::abs(push.x) > std::abs(push.y)) return push.x < 0 ? MoveDirection::Left : MoveDirection::Right;
    return push.y < 0 ? MoveDirection::Down : MoveDirection::Up;
}

/// Empty when `to` does not lie in that direction.
std::optional<float> DistanceTowards(const Rect& from, const Rect& to, Vec2 direction) {
    const int along = direction.x != 0 ? X_AXIS : Y_AXIS;
    const int across = 1 - along;
    const Vec2 offset = to.Center() - from.Center();
    if (glm::dot(offset, direction) <= std::max(from.Size()[along], to.Size()[along]) / 2) return std::nullopt;
    const Vec2 gap = glm::max(glm::abs(offset) - (from.Size() + to.Size()) / 2.0f, 0.0f);
    return gap[along] + gap[across] * OUT_OF_LINE_WEIGHT + std::abs(offset[across]) * OFF_CENTRE_WEIGHT;
}

}  // namespace

Vec2 ToVector(MoveDirection direction) {
    constexpr Vec2 VECTORS[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    return VECTORS[static_cast<int>(direction)];
}

void Selection::Select(const Ref<Object>& object) {
    if (object == _selected) return;
    // The stick that was walking the hero must not run on through a window that has just opened.
    if (!_isMoving) _untilRepeat.reset();

    const auto notify = [](const Ref<Object>& target, void (Selectable::*method)()) {
        Selectable* control = target ? target->GetComponent<Selectable>().Get() : nullptr;
        if (control && control->IsActiveAndEnabled()) Guarded(control, [&] { (control->*method)(); });
    };
    const auto tell = [](const Ref<Object>& target, void (ISelectHandler::*method)()) {
        if (!target) return;
        for (const Ref<ISelectHandler>& handler : target->GetComponents<ISelectHandler>()) {
            const auto component = handler.As<Component>();
            if (component->IsActiveAndEnabled()) Guarded(component.Get(), [&] { (*handler.*method)(); });
        }
    };
    // A copy, for the handlers below may change what `object` refers to.
    const Ref<Object> next = object;  // NOLINT(performance-unnecessary-copy-initialization)
    const Ref<Object> previous = std::exchange(_selected, next);
    notify(previous, &Selectable::OnDeselect);
    tell(previous, &ISelectHandler::OnDeselected);
    if (_selected == next) {
        notify(next, &Selectable::OnSelect);
        tell(next, &ISelectHandler::OnSelected);
    }
}

void Selection::Update() {
    if (const auto move = TakeMove()) {
        _isMoving = true;
        if (Selectable* control = Control()) Guarded(control, [&] { control->OnMove(*move); });
        _isMoving = false;
    }
    if (_selected && Input::Action("Submit").pressed) {
        if (Selectable* control = Control()) Guarded(control, [&] { control->OnSubmit(); });
    }
}

std::optional<MoveDirection> Selection::TakeMove() {
    const auto pushed = PushedDirection();
    if (std::exchange(_held, pushed) != pushed) {
        _untilRepeat = FIRST_REPEAT_SECONDS;
        return pushed;
    }
    if (!_untilRepeat || (*_untilRepeat -= Time::RealDelta()) > 0) return std::nullopt;
    _untilRepeat = REPEAT_SECONDS;
    return pushed;
}

Selectable* Selection::Control() const {
    Selectable* control = _selected ? _selected->GetComponent<Selectable>().Get() : nullptr;
    return control && control->IsEnabled() && System::Get<UISystem>().IsReachable(*_selected) ? control : nullptr;
}

Selectable* FindNeighbour(const Selectable& from, MoveDirection direction) {
    const auto canvas = from.GetObject().GetComponentInParent<Canvas>();
    if (!canvas) return nullptr;
    const auto ownMask = from.GetObject().GetComponentInParent<RectMask>();
    const Rect origin = from.GetRectTransform().ScreenRect();

    Selectable* best = nullptr;
    std::pair<bool, float> bestRank;
    for (Selectable* candidate : canvas->Tree().Selectables()) {
        if (candidate == &from || !candidate->IsNavigable()) continue;
        const Rect area = candidate->GetRectTransform().ScreenRect();
        const auto distance = DistanceTowards(origin, area, ToVector(direction));
        if (!distance) continue;

        // A list is walked to its end before it is left, and entered only where it shows.
        const auto mask = candidate->GetObject().GetComponentInParent<RectMask>();
        if (mask && mask != ownMask && !mask->GetRectTransform().ScreenRect().Overlaps(area)) continue;
        const std::pair rank(ownMask && mask != ownMask, *distance);
        if ((!best || rank < bestRank) && System::Get<UISystem>().IsReachable(candidate->GetObject())) {
            best = candidate;
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace duskar
