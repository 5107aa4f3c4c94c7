#pragma once

#include <functional>

#include "entities/weapons/weapon_object.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace duskar {

class BookStat;
class Canvas;
class PlayerGunBehaviour;

/// The pop-up that slides up from the bottom of the screen while the player stands at a weapon on the floor, and
/// marks each of its stats against those of the weapon in hand.
class WeaponComparator : public Component {
public:
    enum class PopUpState { Hidden, Showing, Hiding, Visible };

    static inline Ref<WeaponComparator> Instance;

    static void Describe(Fields<WeaponComparator>& fields);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    /// Compares a floor weapon whose highlight has begun.
    void Compare(const WeaponObjectPtr& weapon);
    /// Fills the rows again when the player holds another weapon than the one they were compared with.
    void RefreshData();
    /// Slides out, if that is the weapon shown.
    void HideComparator(const WeaponObjectPtr& weapon);

    PopUpState State() const { return _popUpState; }
    int ActiveStats() const { return _activeStats; }
    float StartYPosition() const { return _startYPosition; }
    float MovDuration() const { return _movDuration; }

    void RefreshInitialPosition();

private:
    void RefreshStats(const WeaponObjectPtr& current);
    void FitStatsInLayout();
    void ShowComparator();
    void IncreaseActiveCounter() { ++_activeStats; }
    std::vector<Ref<BookStat>> Rows() const;

    Ref<BookStat> _damageStat;
    Ref<BookStat> _manaCostStat;
    Ref<BookStat> _cooldownStat;
    Ref<BookStat> _knockbackStat;
    Ref<BookStat> _dashForceStat;
    Ref<BookStat> _holdDamageStat;
    float _showYPosition = 0;
    Ease _movEase = Ease::OutQuad;
    Ref<Object> _canvasHelperRect;
    float _maxCanvasHelperMinYAnchor = 0.055f;
    float _minSafePosition = -94;
    float _maxSafePosition = -142;
    float _minMovDuration = 0.24f;
    float _maxMovDuration = 0.36f;
    float _movDuration = 0.24f;

    Ref<Canvas> _comparatorCanvas;
    WeaponObjectPtr _weaponShown;
    float _startYPosition = -94;
    int _activeStats = 0;
    Tween _showingTween;
    Tween _hidingTween;
    std::function<void()> OnHidingPopUp;
    PopUpState _popUpState = PopUpState::Hidden;
};

}  // namespace duskar
