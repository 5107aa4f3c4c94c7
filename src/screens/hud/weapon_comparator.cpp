/*
 * Fills a pop-up with a floor weapon's stats against those of the weapon held, and slides it in
 * and out with tweens. Compare stores the weapon, then either fills and shows the pop-up or slides
 * it out first and queues itself for the end of that slide. Filling counts the active rows through
 * their OnStatActive event, and that count sets the width. The pop-up state, written by the show
 * and hide methods and their tween callbacks, decides which step may run.
 */
#include "screens/hud/weapon_comparator.h"

#include "entities/weapons/melee_weapon_so.h"
#include "entities/weapons/player_gun_behaviour.h"
#include "entities/weapons/weapon_base_so.h"
#include "platform/assets/fields.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "progression/book/book_stat.h"

namespace duskar {
namespace {

/// The pop-up's width by its number of rows.
constexpr float NARROW_WIDTH = 619;
constexpr float MIDDLE_WIDTH = 800;
constexpr float WIDE_WIDTH = 969;

int Damage(const WeaponObject& weapon) { return weapon.Stats()->baseDamage + weapon.DamageIncreaser(); }

// A missing weapon or one without melee stats counts as 0, which leaves out the row for the shown
// weapon and serves as the baseline for the held one.
float DashLevel(const WeaponObject* weapon) {
    return weapon && weapon->StatsAs<MeleeWeaponSO>() ? weapon->Stats()->GetDashArgsLevel() : 0;
}

}  // namespace

void WeaponComparator::Describe(Fields<WeaponComparator>& fields) {
    fields.Required("damageStat", &WeaponComparator::_damageStat);
    fields.Required("manaCostStat", &WeaponComparator::_manaCostStat);
    fields.Required("cooldownStat", &WeaponComparator::_cooldownStat);
    fields.Required("knockbackStat", &WeaponComparator::_knockbackStat);
    fields.Required("dashForceStat", &WeaponComparator::_dashForceStat);
    fields.Required("holdDamageStat", &WeaponComparator::_holdDamageStat);
    fields.Required("showYPosition", &WeaponComparator::_showYPosition);
    fields.Optional("movEase", &WeaponComparator::_movEase);
    fields.Required("canvasHelperRect", &WeaponComparator::_canvasHelperRect);
}

void WeaponComparator::OnCreate() {
    Instance = this;
    _comparatorCanvas = GetObject().GetComponentInParent<Canvas>();
    _comparatorCanvas->SetEnabled(false);
}

// Start, OnDestroy and RefreshStats loop over this list, so a row left out of it would be neither
// counted nor switched off between weapons.
std::vector<Ref<BookStat>> WeaponComparator::Rows() const {
    return {_damageStat, _manaCostStat, _cooldownStat, _knockbackStat, _dashForceStat, _holdDamageStat};
}

void WeaponComparator::Start() {
    for (const Ref<BookStat>& row : Rows()) row->OnStatActive.Subscribe(this, &WeaponComparator::IncreaseActiveCounter);
    RefreshInitialPosition();
}

void WeaponComparator::OnDestroy() {
    for (const Ref<BookStat>& row : Rows()) {
        if (row) row->OnStatActive.UnsubscribeAll(this);
    }
}

void WeaponComparator::RefreshInitialPosition() {
    const float minAnchor = RectTransform::Of(*_canvasHelperRect).GetAnchors().min.y;
    // With a minimum anchor of 0.0275 the ratio to 0.055 is 0.5, so the start position is -118 and
    // the duration 0.3. The clamp keeps both within their limits.
    const float inset = std::clamp(minAnchor / _maxCanvasHelperMinYAnchor, 0.0f, 1.0f);
    _startYPosition = _minSafePosition + (_maxSafePosition - _minSafePosition) * inset;
    _movDuration = _minMovDuration + inset * (_maxMovDuration - _minMovDuration);
    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, _startYPosition});
}

void WeaponComparator::Compare(const WeaponObjectPtr& weapon) {
    // Set before the call to HideComparator, which ignores a weapon other than the one shown.
    _weaponShown = weapon;
    if (_popUpState == PopUpState::Hidden) {
        OnHidingPopUp = {};
        RefreshData();
        ShowComparator();
        return;
    }
    HideComparator(weapon);
    // Assigned after HideComparator, which empties this slot when a slide-out is already running.
    // There is one slot, so the latest weapon replaces one still waiting.
    OnHidingPopUp = [this, weapon] { Compare(weapon); };
}

void WeaponComparator::RefreshData() {
    // During a slide-out _weaponShown may already be the next weapon, whose numbers must not
    // appear in the pop-up that is leaving.
    if (_popUpState == PopUpState::Hiding) return;
    const Ref<PlayerGunBehaviour> holder = Scenes::FindComponent<PlayerGunBehaviour>();
    const WeaponObjectPtr current = holder ? holder->GetWeaponObject() : nullptr;
    if (current == _weaponShown) return;
    RefreshStats(current);
    FitStatsInLayout();
}

void WeaponComparator::RefreshStats(const WeaponObjectPtr& current) {
    // The event handler only adds to the count, so it has to restart from zero before the rows are
    // filled.
    _activeStats = 0;
    for (const Ref<BookStat>& row : Rows()) row->GetObject().SetActive(false);
    if (!_weaponShown || !_weaponShown->HasStats()) return;

    const WeaponObject& shown = *_weaponShown;
    const WeaponBaseSO& record = *shown.Stats();
    const WeaponObject* held = current && current->HasStats() ? current.get() : nullptr;

    _damageStat->SetCompareText(Damage(shown), held ? Damage(*held) : 0, false, "");
    _cooldownStat->SetCompareDecimalText(shown.FireRate(), held ? held->FireRate() : 0, "s", true);
    if (record.manaCost > 0) {
        _manaCostStat->SetCompareText(shown.ManaToUse(), held ? held->ManaToUse() : 0, true, "");
    }
    // The shown weapon alone decides whether an optional row is filled: a held weapon with push 3
    // gets no knockback row against one with push 0.
    if (const float push = record.GetPushDistance(); push > 0) {
        _knockbackStat->SetCompareDecimalText(push, held ? held->Stats()->GetPushDistance() : 0, "", false);
    }
    if (const float dash = DashLevel(&shown); dash > 0) {
        _dashForceStat->SetCompareDecimalText(dash, DashLevel(held), "", false);
    }
    if (record.extraChargeDamage > 0) {
        _holdDamageStat->SetCompareText(record.extraChargeDamage, held ? held->Stats()->extraChargeDamage : 0, false,
                                        "+");
    }
}

void WeaponComparator::FitStatsInLayout() {
    // Three rows give 619, four give 800 and five or six give 969, so RefreshStats must have run
    // first.
    const float width = _activeStats < 4 ? NARROW_WIDTH : _activeStats == 4 ? MIDDLE_WIDTH : WIDE_WIDTH;
    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetSizeAlong(0, width);
}

void WeaponComparator::ShowComparator() {
    _popUpState = PopUpState::Showing;
    _comparatorCanvas->SetEnabled(true);
    RectTransform& rect = RectTransform::Of(GetObject());
    _showingTween =
        Tweens::To(
            GetObject(), [&rect] { return rect.AnchoredPosition(); },
            [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, Vec2(0, _showYPosition), _movDuration)
            .SetEase(_movEase)
            .OnComplete([this] {
                _showingTween = {};
                _popUpState = PopUpState::Visible;
            });
}

void WeaponComparator::HideComparator(const WeaponObjectPtr& weapon) {
    if (weapon != _weaponShown) return;
    if (_popUpState == PopUpState::Hiding) {
        // Hiding the weapon that is still queued cancels its turn, while the slide-out itself goes
        // on.
        OnHidingPopUp = {};
        return;
    }
    if (_popUpState == PopUpState::Hidden) return;
    _showingTween.Kill();
    _showingTween = {};
    _popUpState = PopUpState::Hiding;
    RectTransform& rect = RectTransform::Of(GetObject());
    _hidingTween =
        Tweens::To(
            GetObject(), [&rect] { return rect.AnchoredPosition(); },
            [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, Vec2(0, _startYPosition), _movDuration)
            .SetEase(_movEase)
            .OnComplete([this] {
                _popUpState = PopUpState::Hidden;
                _comparatorCanvas->SetEnabled(false);
                _hidingTween = {};
                // The callback is moved out of the member before it runs, because Compare assigns
                // to that member and would otherwise destroy the function being executed. The
                // state is Hidden by now, so Compare shows the queued weapon directly.
                if (const auto queued = std::exchange(OnHidingPopUp, {})) queued();
            });
}

}  // namespace duskar
