#pragma once

#include <array>
#include <map>
#include <string>

#include "entities/weapons/weapon_rarity_type.h"
#include "platform/core/color.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "progression/record/player_data.h"
#include "screens/widgets/modal_window.h"

namespace duskar {

class BookStat;
class Button;
class GridLayout;
class Image;
class NewButtonBase;
class ScrollView;
class Template;
class Text;
class WeaponBaseSO;
class WeaponList;

/// One weapon of the book's grid: a placeholder until the player meets it, a shadow of it once seen, and the weapon
/// itself, which can be looked into, once held.
class BookWeaponBtn : public Component {
public:
    static void Describe(Fields<BookWeaponBtn>& fields);

    void Initialise(const WeaponBaseSO* weapon, BookWeaponType type);
    void SetBookWeaponType(BookWeaponType type);
    void SetMaterial(MaterialPtr material);

    const WeaponBaseSO* GetWeaponBaseSO() const { return _weaponBaseSO; }
    BookWeaponType GetBookWeaponType() const { return _bookWeaponType; }
    NewButtonBase& GetButton() const { return *_button; }

private:
    void ButtonBase_OnSelectAction();

    Ref<Image> _weaponImage;
    Ref<NewButtonBase> _button;
    const WeaponBaseSO* _weaponBaseSO = nullptr;
    BookWeaponType _bookWeaponType = BookWeaponType::Unknown;
};

/// The weapon book: every weapon of the game in a grid, and the stats of the one selected at each rarity.
class BookManager : public ModalWindow {
public:
    /// The stat lines, by their place in `bookStats`.
    enum class EBookStat {
        Damage,
        WeaponWeight,
        Cooldown,
        Knockback,
        HoldDamage,
        HoldDuration,
        Effect,
        HoldBulletSpeed,
        ManaCost,
        MaxProjectiles,
        BulletSpeed,
        Recoil,
        DashForce,
        Count
    };

    static inline Ref<BookManager> Instance;

    static void Describe(Fields<BookManager>& fields);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    void ExitBook();
    void HideUIElement() override;
    Ref<Object> GetSelectedButtonJoystick() override;

    /// Shows a state that the record has just given a weapon.
    void SetBookWeaponState(const std::string& weaponKey, BookWeaponType type);
    /// The first entry of that very record, or none.
    Ref<BookWeaponBtn> FindBookByWeaponBaseSO(const WeaponBaseSO* weapon) const;
    bool IsBookCreated() const { return _isBookCreated; }

    void OnBookWeaponSelect(BookWeaponBtn& button);
    void OnClick_PreviousRarity();
    void OnClick_NextRarity();
    void IncreaseActiveBookStats() { ++_activeBookStats; }
    BookStat& Stat(EBookStat stat) const { return *_bookStats[static_cast<int>(stat)]; }
    WeaponRarityType CurrentRarity() const { return _currentRarity; }

    const SpritePtr& UnknownWeaponSprite() const { return _unknownWeaponSprite; }
    Color UnknownWeaponColor() const { return _unknownWeaponColor; }
    const MaterialPtr& KnownBookWeaponMaterial() const { return _knownBookWeaponMaterial; }

private:
    void SetBookWeapons();
    Routine IWaitSetBookWeapons();
    Routine SetBookWeaponsRoutine();
    Routine IWaitSetBookWeaponState(std::string weaponKey, BookWeaponType type);

    void SetBookWeaponStats();
    void ShowMeleeStats();
    void ShowDistanceStats();
    void ShowThrowingStats();
    void DeactivateMelee();
    void DeactiveDistance();
    void DeactivateThrowing();
    void DeactiveHoldOptional();
    void UpdateRarityUI(bool moveSelection);
    void ChangeRarity(int step);

    Ref<ScrollView> _weaponsScrollRect;
    const WeaponList* _weaponListSO = nullptr;
    const Template* _weaponBtnPrefab = nullptr;
    Ref<Object> _weaponBtnsContainer;
    SpritePtr _unknownWeaponSprite;
    Color _unknownWeaponColor = Color::White();
    MaterialPtr _knownBookWeaponMaterial;
    Ref<Text> _weaponNameTextMesh;
    Ref<Image> _weaponImage;
    std::vector<Ref<BookStat>> _bookStats;
    /// Its spacing and columns follow the number of lines shown.
    Ref<GridLayout> _statsLayoutGroup;
    /// The columns of the stat lines as the scene sets them, for a few lines.
    int _statsFixedColumns = 0;
    Ref<Button> _exitButton;
    Ref<Text> _weaponRarityTextMesh;
    Ref<Button> _previousRarityBtn;
    Ref<Button> _nextRarityBtn;
    Ref<Image> _prevRarityArrow;
    Ref<Image> _nextRarityArrow;

    int _activeBookStats = 0;
    std::map<std::string, Ref<BookWeaponBtn>> _bookWeaponBtnDictionary;
    Ref<Object> _lastActiveBookWeaponBtn;
    WeaponRarityType _currentRarity = WeaponRarityType::Common;
    const WeaponBaseSO* _currentBookWeapon = nullptr;
    bool _isBookCreated = false;
};

}  // namespace duskar
