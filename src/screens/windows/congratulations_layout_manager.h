#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/audio/action_type.h"
#include "framework/ui_toolkit/focus/ui_element.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace duskar {

class AudioClip;
class Button;
class Image;
class IncreaseCoinsLayout;
class Text;
class WeaponObject;
using WeaponObjectPtr = std::shared_ptr<WeaponObject>;
enum class WeaponRarityType;

/// One weapon that the player carried out of the last boss, and the silver it is exchanged for.
class ItemExchangeGroup : public Component {
public:
    static void Describe(Fields<ItemExchangeGroup>& fields);

    /// Silver for a weapon of that rarity.
    static int ExchangeFor(WeaponRarityType rarity);

    int ExchangeCoins() const { return _exchangeCoins; }

    /// Without a weapon the slot shows nothing and keeps its value.
    void SetWeaponObject(WeaponObjectPtr weapon);
    void SetImageOutline(const WeaponObject& weapon);
    void CalculateExchange();

private:
    Ref<Image> _weaponRenderer;
    Ref<Text> _weaponText;
    Ref<Text> _exchangeText;
    MaterialPtr _outlineShader;
    WeaponObjectPtr _weaponObject;
    int _exchangeCoins = 0;
};

/// The summary of a run won: the counters of the run, the coins gained with the offer to add them once more, the two
/// weapons exchanged for silver and a score, shown one after the other. Continuing pays and goes to the lobby.
class CongratulationsLayoutManager : public Component, public Varnis::IUIElement {
public:
    static inline Ref<CongratulationsLayoutManager> Instance;

    static void Describe(Fields<CongratulationsLayoutManager>& fields);

    void OnCreate() override { Instance = this; }
    void Start() override { Hide(); }
    void OnDestroy() override;

    /// Slot 0 for the weapon in hand, 1 for the other.
    CongratulationsLayoutManager& SetExchangeWeapon(WeaponObjectPtr weapon, bool activeWeapon);
    void Show();
    void Hide();

    Ref<Object> GetSelectedButtonJoystick() override;
    /// The back action never closes it.
    void HideUIElement() override {}

    void GetGameTotalScore(uint32_t& score) const;
    bool IsShown() const { return GetObject().IsSwitchedOn(); }

private:
    Routine IShowStats();
    /// Shows the item with a little pop and its sound.
    void Pop(Object& item, ActionType sound);
    void OnContinue();
    void GoToLobby();

    Ref<Button> _continueButton;
    Ref<Text> _congratulationsText;
    Ref<Text> _enemiesKilledText;
    Ref<Text> _roomsClenedText;
    Ref<Text> _obstaclesDestroyedText;
    Ref<Object> _coinsObjectGroup;
    Ref<IncreaseCoinsLayout> _increaseCoinsLayout;
    /// Slot 0 for the weapon in hand, 1 for the other.
    std::vector<Ref<ItemExchangeGroup>> _itemExchangeGroup;
    Ref<Object> _equippedWeaponsGroup;
    Ref<Text> _scoreText;
    const AudioClip* _showMaxScoreAudioClip = nullptr;
    float _timeBtwnSections = 0.5f;
    float _timeBtwnCongratsCharacter = 0.05f;
    float _timeUntilNextStat = 0.3f;
    float _timeUntilShowButtons = 0.5f;
    float _scaleUpStatDuration = 0.15f;
    float _scaleDownStatDuration = 0.15f;
    Ease _scaleUpStatTween = Ease::OutQuad;
    Ease _scaleDownStatTween = Ease::InQuad;
    float _scaleStatSize = 1.2f;
    float _enemiesKilledWeight = 1;
    float _roomsCleanedWeight = 1;
    float _obstaclesDestroyedWeight = 1;
    float _silverCoinsWeight = 1;
    float _goldCoinsWeight = 1;
};

}  // namespace duskar
