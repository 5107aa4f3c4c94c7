/*
 * Builds the weapon grid from the weapon list and the player's record, and shows the stats of the
 * selected weapon at the current rarity. The buttons are made one per frame once the record has
 * finished syncing; state changes that arrive meanwhile wait for _isBookCreated. Selecting a
 * button or stepping the rarity leads to SetBookWeaponStats, which refreshes the stat lines from
 * _currentBookWeapon and _currentRarity and then fits the layout to the number of lines left
 * showing. The buttons reach the window through BookManager::Instance, so it must be set before
 * they are initialised.
 */
#include "progression/book/book_manager.h"

#include "dungeon/flow/game_manager.h"
#include "entities/health/damageable.h"
#include "entities/player/player.h"
#include "entities/weapons/distance_weapon_so.h"
#include "entities/weapons/melee_weapon_so.h"
#include "entities/weapons/throwing_weapon_so.h"
#include "entities/weapons/weapon_base_so.h"
#include "entities/weapons/weapon_list.h"
#include "framework/localization/localization_system.h"
#include "framework/utils/colors.h"
#include "framework/utils/display_names.h"
#include "platform/assets/assets.h"
#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/grid_layout.h"
#include "platform/ui/text/text.h"
#include "platform/ui/ui.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "progression/book/book_stat.h"
#include "progression/record/player_loaded_manager.h"
#include "screens/widgets/new_button_base.h"

namespace duskar {
namespace {

using Line = BookManager::EBookStat;

/// Below this many visible stat lines, the grid keeps the columns of the scene; from it on, a row takes as many lines
/// as fit.
constexpr int FLEXIBLE_FROM_LINES = 7;
/// From this many on, the rows draw closer.
constexpr int TIGHT_FROM_LINES = 10;
constexpr float COLUMN_SPACING = 31.15f;
constexpr float ROW_SPACING = 83.85f;
constexpr float TIGHT_ROW_SPACING = 58.19f;

// The rarity's colour marks a value that the rarity alters; white means it is the weapon's own.
Color Highlight(bool changed, WeaponRarityType rarity) {
    return changed ? UtilsClass::RarityColor(rarity) : Color::White();
}

}  // namespace

// A weapon of the grid

void BookWeaponBtn::Describe(Fields<BookWeaponBtn>& fields) {
    fields.Required("weaponImage", &BookWeaponBtn::_weaponImage);
    fields.Required("button", &BookWeaponBtn::_button);
}

void BookWeaponBtn::Initialise(const WeaponBaseSO* weapon, BookWeaponType type) {
    // Stored before the state is applied, because the Known and Equipped states read the weapon's
    // sprite.
    _weaponBaseSO = weapon;
    SetBookWeaponType(type);
}

void BookWeaponBtn::SetBookWeaponType(BookWeaponType type) {
    const BookManager& book = *BookManager::Instance;
    _bookWeaponType = type;
    // Both handlers are removed whatever the old state was. Applying Equipped twice therefore does
    // not select twice, and a button that leaves Equipped no longer reacts.
    _button->OnSelectAction.Unsubscribe(this, &BookWeaponBtn::ButtonBase_OnSelectAction);
    _button->OnClick.Unsubscribe(this, &BookWeaponBtn::ButtonBase_OnSelectAction);
    switch (type) {
        case BookWeaponType::Unknown:
            _weaponImage->SetSprite(book.UnknownWeaponSprite());
            _weaponImage->SetColor(book.UnknownWeaponColor());
            // Cleared explicitly, since the button may carry the Known material from an earlier
            // state.
            SetMaterial(nullptr);
            _button->SetInteractable(false);
            break;
        case BookWeaponType::Known:
            _weaponImage->SetSprite(_weaponBaseSO->VisualizeSprite());
            _weaponImage->SetColor(Color::White());
            SetMaterial(book.KnownBookWeaponMaterial());
            // A weapon that is only known cannot be selected, so GetSelectedButtonJoystick passes
            // over it as well.
            _button->SetInteractable(false);
            break;
        case BookWeaponType::Equipped:
            _weaponImage->SetSprite(_weaponBaseSO->VisualizeSprite());
            _weaponImage->SetColor(Color::White());
            SetMaterial(nullptr);
            _button->OnSelectAction.Subscribe(this, &BookWeaponBtn::ButtonBase_OnSelectAction);
            // A click or a tap selects it too, on any device.
            _button->OnClick.Subscribe(this, &BookWeaponBtn::ButtonBase_OnSelectAction);
            _button->SetInteractable(true);
            break;
    }
}

void BookWeaponBtn::SetMaterial(MaterialPtr material) { _weaponImage->SetMaterial(std::move(material)); }

void BookWeaponBtn::ButtonBase_OnSelectAction() { BookManager::Instance->OnBookWeaponSelect(*this); }

// The window

void BookManager::Describe(Fields<BookManager>& fields) {
    ModalWindow::Describe(fields);
    fields.Required("weaponListSO", &BookManager::_weaponListSO);
    fields.Required("weaponBtnPrefab", &BookManager::_weaponBtnPrefab);
    fields.Required("weaponBtnsContainer", &BookManager::_weaponBtnsContainer);
    fields.Required("weaponsScrollRect", &BookManager::_weaponsScrollRect);
    fields.Required("unknownWeaponSprite", &BookManager::_unknownWeaponSprite);
    fields.Required("unknownWeaponColor", &BookManager::_unknownWeaponColor);
    fields.Required("knownBookWeaponMaterial", &BookManager::_knownBookWeaponMaterial);
    fields.Required("weaponNameTextMesh", &BookManager::_weaponNameTextMesh);
    fields.Required("weaponImage", &BookManager::_weaponImage);
    fields.Required("bookStats", &BookManager::_bookStats);
    fields.Required("statsLayoutGroup", &BookManager::_statsLayoutGroup);
    fields.Required("exitButton", &BookManager::_exitButton);
    fields.Required("weaponRarityTextMesh", &BookManager::_weaponRarityTextMesh);
    fields.Required("previousRarityBtn", &BookManager::_previousRarityBtn);
    fields.Required("nextRarityBtn", &BookManager::_nextRarityBtn);
    fields.Required("prevRarityArrow", &BookManager::_prevRarityArrow);
    fields.Required("nextRarityArrow", &BookManager::_nextRarityArrow);
    fields.Action("ExitBook", &BookManager::ExitBook);
}

void BookManager::OnCreate() {
    // Set first, as the buttons created later read their sprites, colour and material through it.
    Instance = this;
    _previousRarityBtn->OnClick.Subscribe(this, &BookManager::OnClick_PreviousRarity);
    _nextRarityBtn->OnClick.Subscribe(this, &BookManager::OnClick_NextRarity);
    // Stat() indexes the list by the enum without a bounds check, so a scene with any number of
    // lines other than Count, here 13, is refused at once.
    if (std::ssize(_bookStats) != static_cast<int>(Line::Count)) {
        throw std::runtime_error("the weapon book needs " + std::to_string(static_cast<int>(Line::Count)) +
                                 " stat lines");
    }
}

void BookManager::Start() {
    // Must be read before the first stats are shown: SetBookWeaponStats may set the columns to 0,
    // and the scene's own number would then be lost.
    _statsFixedColumns = _statsLayoutGroup->Columns();
    _exitButton->OnClick.Subscribe(this, &BookManager::ExitBook);
    SetBookWeapons();
    CloseAtOnce();
}

void BookManager::OnDestroy() {
    for (const Ref<BookStat>& stat : _bookStats) {
        // A line may already be gone by the time the window is destroyed, hence the test.
        if (stat) stat->OnStatActive.UnsubscribeAll(this);
    }
}

// The grid

void BookManager::SetBookWeapons() {
    // The state of each button comes from the record, so building waits until the syncing is over.
    // The waiting routine calls this method again, which repeats the test.
    if (PlayerLoadedManager::Instance->IsSyncingPlayerBook()) {
        StartRoutine(IWaitSetBookWeapons());
        return;
    }
    StartRoutine(SetBookWeaponsRoutine());
}

Routine BookManager::IWaitSetBookWeapons() {
    co_await Until([] { return !PlayerLoadedManager::Instance->IsSyncingPlayerBook(); });
    SetBookWeapons();
}

Routine BookManager::SetBookWeaponsRoutine() {
    // Lowered for the whole build, so that SetBookWeaponState does not look for buttons that are
    // yet to be made.
    _isBookCreated = false;
    _bookWeaponBtnDictionary.clear();
    for (const WeaponBaseSO* weapon : _weaponListSO->GetItemList()) {
        const Ref<Object> copy = _weaponBtnPrefab->Instantiate({.parent = _weaponBtnsContainer});
        const Ref<BookWeaponBtn> button = copy->GetComponent<BookWeaponBtn>();
        // Two weapons with the same key both get a button, but the map keeps the later one, and
        // only that one receives state changes.
        _bookWeaponBtnDictionary[weapon->weaponNameKey] = button;
        button->Initialise(weapon, PlayerLoadedManager::Instance->GetBookWeaponType(weapon->weaponNameKey));
        // One button per frame spreads the cost of the copies: 60 weapons take 60 frames. The
        // record may change in the meantime, which is why updates wait for the end.
        co_await NextFrame();
    }

    for (const Ref<BookStat>& stat : _bookStats) {
        stat->OnStatActive.Subscribe(this, &BookManager::IncreaseActiveBookStats);
    }
    // With an empty grid no weapon is selected; _currentBookWeapon stays null and
    // SetBookWeaponStats returns early.
    if (!_weaponBtnsContainer->Children().empty()) {
        OnBookWeaponSelect(*_weaponBtnsContainer->Children().front()->GetComponent<BookWeaponBtn>());
    }
    // The selection stays where it is, because this is a first fill and not the player's step
    // through the rarities.
    UpdateRarityUI(false);
    _isBookCreated = true;
}

// A key without a button is ignored. A change that comes during the build is put off and applied
// afterwards through this same method.
void BookManager::SetBookWeaponState(const std::string& weaponKey, BookWeaponType type) {
    if (!_isBookCreated) {
        StartRoutine(IWaitSetBookWeaponState(weaponKey, type));
        return;
    }
    const auto found = _bookWeaponBtnDictionary.find(weaponKey);
    if (found == _bookWeaponBtnDictionary.end() || !found->second) return;
    Log::Warning("key: {} | bookweapontype: {}", weaponKey, EnumName(type));
    found->second->SetBookWeaponType(type);
}

// The key is taken by value because the routine goes on after the caller has returned, when a
// reference could dangle.
Routine BookManager::IWaitSetBookWeaponState(std::string weaponKey, BookWeaponType type) {
    co_await Until([this] { return _isBookCreated; });
    SetBookWeaponState(weaponKey, type);
}

// Compares the record's address and walks the container, not the map, so weapons that share a key
// can still be told apart.
Ref<BookWeaponBtn> BookManager::FindBookByWeaponBaseSO(const WeaponBaseSO* weapon) const {
    for (const Ref<Object>& child : _weaponBtnsContainer->Children()) {
        const Ref<BookWeaponBtn> button = child->GetComponent<BookWeaponBtn>();
        if (button && button->GetWeaponBaseSO() == weapon) return button;
    }
    return {};
}

// The detail panel

void BookManager::OnBookWeaponSelect(BookWeaponBtn& button) {
    // Remembered so that GetSelectedButtonJoystick can return to this entry.
    _lastActiveBookWeaponBtn = &button.GetObject();
    _currentBookWeapon = button.GetWeaponBaseSO();
    _weaponNameTextMesh->SetText(_currentBookWeapon->ToString());
    _weaponImage->SetSprite(_currentBookWeapon->VisualizeSprite());
    SetBookWeaponStats();
}

// Works from the two current fields alone, so it serves both a new weapon and a new rarity. Each
// line has to be either given a value or switched off for the weapon's kind; a line left out would
// go on showing the previous weapon's value.
void BookManager::SetBookWeaponStats() {
    if (!_currentBookWeapon) return;
    const WeaponBaseSO& weapon = *_currentBookWeapon;
    const RarityChanges changes = weapon.GetStatsRarityChanges(_currentRarity);
    _activeBookStats = 0;

    Stat(Line::Damage)
        .SetText(weapon.baseDamage + changes.damageIncreaser)
        .SetColor(Highlight(changes.damageIncreaser > 0, _currentRarity));
    if (weapon.weaponWeight != 0) {
        Stat(Line::WeaponWeight).SetText(weapon.weaponWeight, "");
    } else {
        Stat(Line::WeaponWeight).SetActive(false);
    }
    // The rarity shortens the cooldown, so its change is subtracted: a fireRate of 0.5 with a
    // fireRateReducer of 0.25 shows 0.25.
    Stat(Line::Cooldown)
        .SetText(weapon.fireRate - changes.fireRateReducer, "s")
        .SetColor(Highlight(changes.fireRateReducer > 0, _currentRarity));
    // Only exactly zero hides the line; a negative push would still be shown.
    if (const float push = weapon.GetPushDistance(); push != 0) {
        Stat(Line::Knockback).SetText(push, "");
    } else {
        Stat(Line::Knockback).SetActive(false);
    }

    // The kind decides which group of lines is filled, and each branch switches off the lines of
    // the other kinds. The casts in the methods below rely on this test.
    if (dynamic_cast<const MeleeWeaponSO*>(&weapon)) {
        ShowMeleeStats();
    } else if (dynamic_cast<const DistanceWeaponSO*>(&weapon)) {
        ShowDistanceStats();
    } else if (dynamic_cast<const ThrowingWeaponSO*>(&weapon)) {
        ShowThrowingStats();
    }

    // Both hold lines depend on the charge time: without one, extraChargeDamage is not shown even
    // if it is set.
    if (weapon.chargeTime > 0) {
        Stat(Line::HoldDamage).SetText("+" + std::to_string(weapon.extraChargeDamage));
        Stat(Line::HoldDuration).SetText(weapon.chargeTime, "s");
    } else {
        DeactiveHoldOptional();
    }

    if (changes.statsDebuffs != StatsDebuffs::None) {
        Stat(Line::Effect)
            .SetText(UtilsClass::GetCategoryDisplayName(changes.statsDebuffs, LocalizationSystem::GetCurrentLang()));
    } else {
        Stat(Line::Effect).SetActive(false);
    }
    // A line that is coloured after its value says so twice.
    _activeBookStats = static_cast<int>(
        std::ranges::count_if(_bookStats, [](const Ref<BookStat>& stat) { return stat->GetObject().IsSwitchedOn(); }));
    // A melee weapon with weight, push and lunge but no charge or effect has 5 lines: the scene's
    // columns and the wide spacing. Charge and effect make it 8, with flexible columns and still
    // the wide spacing. A distance weapon that fills all its lines has 12 and gets the tight
    // spacing.
    const float rowSpacing = _activeBookStats >= TIGHT_FROM_LINES ? TIGHT_ROW_SPACING : ROW_SPACING;
    _statsLayoutGroup->SetCells(_statsLayoutGroup->CellSize(), {COLUMN_SPACING, rowSpacing},
                                _activeBookStats < FLEXIBLE_FROM_LINES ? _statsFixedColumns : 0);
}

void BookManager::ShowMeleeStats() {
    DeactiveDistance();
    DeactivateThrowing();
    if (const float lunge = _currentBookWeapon->GetDashArgsLevel(); lunge > 0) {
        Stat(Line::DashForce).SetText(lunge, "");
    } else {
        Stat(Line::DashForce).SetActive(false);
    }
}

void BookManager::ShowDistanceStats() {
    DeactivateMelee();
    DeactivateThrowing();
    // Valid only after the type test in SetBookWeaponStats, since static_cast checks nothing at
    // run time.
    const auto& weapon = static_cast<const DistanceWeaponSO&>(*_currentBookWeapon);
    const RarityChanges changes = weapon.GetStatsRarityChanges(_currentRarity);
    Stat(Line::ManaCost)
        .SetText(weapon.manaCost - changes.orbCostDecreaser)
        .SetColor(Highlight(changes.orbCostDecreaser > 0, _currentRarity));
    Stat(Line::MaxProjectiles)
        .SetText(weapon.maxProjectile + changes.addProjectiles)
        .SetColor(Highlight(changes.addProjectiles > 0, _currentRarity));
    Stat(Line::BulletSpeed).SetText(weapon.speed, "");
    // The same getter supplies the lunge of melee weapons, but there only a value above zero is
    // shown; here a negative one is shown too.
    if (const float recoil = weapon.GetDashArgsLevel(); recoil != 0) {
        Stat(Line::Recoil).SetText(recoil, "");
    } else {
        Stat(Line::Recoil).SetActive(false);
    }
    if (weapon.extraChargeSpeed > 0) {
        Stat(Line::HoldBulletSpeed).SetText("+" + std::to_string(weapon.extraChargeSpeed));
    } else {
        Stat(Line::HoldBulletSpeed).SetActive(false);
    }
}

void BookManager::ShowThrowingStats() {
    DeactivateMelee();
    // Has to come before the speed is set, because it also switches off BulletSpeed, the line that
    // throwing weapons borrow.
    DeactiveDistance();
    Stat(Line::BulletSpeed).SetText(static_cast<const ThrowingWeaponSO&>(*_currentBookWeapon).throwSpeed, "");
}

void BookManager::DeactivateMelee() { Stat(Line::DashForce).SetActive(false); }

void BookManager::DeactiveDistance() {
    // A new line that only distance weapons use belongs in this list too, or it would stay visible
    // after a switch to another kind.
    for (Line stat : {Line::ManaCost, Line::MaxProjectiles, Line::BulletSpeed, Line::HoldBulletSpeed, Line::Recoil}) {
        Stat(stat).SetActive(false);
    }
}

// Throwing weapons have no line of their own: their speed is shown in that of the projectiles.
void BookManager::DeactivateThrowing() {}

void BookManager::DeactiveHoldOptional() {
    Stat(Line::HoldDamage).SetActive(false);
    Stat(Line::HoldDuration).SetActive(false);
}

// Rarities

void BookManager::UpdateRarityUI(bool moveSelection) {
    _weaponRarityTextMesh->SetColor(UtilsClass::RarityColor(_currentRarity));
    _weaponRarityTextMesh->SetText(
        UtilsClass::GetCategoryDisplayName(_currentRarity, LocalizationSystem::GetCurrentLang()));

    const bool atFirst = _currentRarity == WeaponRarityType::Common;
    const bool atLast = _currentRarity == WeaponRarityType::Legendary;
    _previousRarityBtn->SetInteractable(!atFirst);
    // The arrow at the end of the range takes the colour of the unknown weapons to look disabled.
    _prevRarityArrow->SetColor(atFirst ? _unknownWeaponColor : Color::White());
    _nextRarityBtn->SetInteractable(!atLast);
    _nextRarityArrow->SetColor(atLast ? _unknownWeaponColor : Color::White());
    // The button just pressed has become non-interactable at the end of the range, so the
    // selection goes to the opposite one, which still works.
    if (moveSelection && atFirst) _nextRarityBtn->Select();
    if (moveSelection && atLast) _previousRarityBtn->Select();
}

void BookManager::ChangeRarity(int step) {
    // The clamp keeps the step inside the enum: one step up from Legendary stays at Legendary.
    const int rarity =
        std::clamp(static_cast<int>(_currentRarity) + step, 0, static_cast<int>(WeaponRarityType::Legendary));
    _currentRarity = static_cast<WeaponRarityType>(rarity);
    // Both refreshes read _currentRarity, so it is stored before them.
    UpdateRarityUI(true);
    SetBookWeaponStats();
}

void BookManager::OnClick_PreviousRarity() { ChangeRarity(-1); }

void BookManager::OnClick_NextRarity() { ChangeRarity(1); }

// Opening and closing

Ref<Object> BookManager::GetSelectedButtonJoystick() {
    // The remembered entry can be one that is not interactable, because the build selects the
    // first of the grid whatever its state. The search then takes the first usable entry, and the
    // exit button if there is none, so a gamepad always has a target.
    if (_lastActiveBookWeaponBtn && _lastActiveBookWeaponBtn->GetComponent<Button>()->IsInteractable()) {
        return _lastActiveBookWeaponBtn;
    }
    for (const Ref<Object>& child : _weaponBtnsContainer->Children()) {
        if (child->GetComponent<Button>()->IsInteractable()) return child;
    }
    return &_exitButton->GetObject();
}

void BookManager::Show() {
    // Scrolling is off during the opening and comes back in the callback handed to Open.
    _weaponsScrollRect->SetEnabled(false);
    Open([this] { _weaponsScrollRect->SetEnabled(true); });
}

void BookManager::ExitBook() { Close(_exitButton); }

void BookManager::HideUIElement() {
    // The player's actions are stopped only if CloseAtOnce returns true. Start calls CloseAtOnce
    // directly, so that first closing does not touch the player.
    if (CloseAtOnce()) GameManager::Instance->GetPlayer()->StopActions(false);
}

}  // namespace duskar
