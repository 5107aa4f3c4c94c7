/*
 * Show fills the counter lines while they are still switched off and starts the routine
 * IShowStats, which reveals the sections one by one through Pop and enables the continue button
 * last. SetExchangeWeapon has to come before the routine reaches the score, because the score adds
 * the coins of the exchange slots. OnContinue pays those same coins, then hands GoToLobby to the
 * cloud transition. The slots' exchange coins are thus the state that the score and the payment
 * share.
 */
#include "screens/windows/congratulations_layout_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "dungeon/flow/game_manager.h"
#include "entities/weapons/weapon_base_so.h"
#include "entities/weapons/weapon_object.h"
#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/utils/colors.h"
#include "platform/assets/fields.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/routine.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/utf8.h"
#include "platform/ui/widgets/button.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/record/coins_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/statistics/statistics_manager.h"
#include "screens/widgets/cloud_transition_manager.h"
#include "screens/windows/increase_coins_layout.h"

namespace duskar {
namespace {

using Varnis::Mediator;

constexpr float STAT_VOLUME = 0.75f;

/// The score with its thousands grouped as the language writes them.
std::string GroupedDigits(uint32_t value) {
    const char separator = LocalizationSystem::GetCurrentLang() == Language::SPANISH ? '.' : ',';
    std::string digits = std::to_string(value);
    // Walks from the right, so an inserted separator never shifts a position still to come:
    // 1234567 gets one at 4 and then at 1, giving 1,234,567. Three digits or fewer start at 0 or
    // below and stay as they are.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, 1, separator);
    return digits;
}

// Cuts the fraction off and turns a negative product into 0, since converting a negative double to
// an unsigned type is not defined. A weight of 1.5 on 3 makes 4.5, hence 4. Each term is cut by
// itself, so two halves add up to 0, not 1.
uint32_t Weighted(float weight, int amount) {
    const double product = std::trunc(static_cast<double>(weight) * amount);
    return product <= 0 ? 0 : static_cast<uint32_t>(product);
}

}  // namespace

// A weapon's exchange

void ItemExchangeGroup::Describe(Fields<ItemExchangeGroup>& fields) {
    fields.Required("weaponRenderer", &ItemExchangeGroup::_weaponRenderer);
    fields.Required("weaponText", &ItemExchangeGroup::_weaponText);
    fields.Required("exchangeText", &ItemExchangeGroup::_exchangeText);
    fields.Optional("outlineShader", &ItemExchangeGroup::_outlineShader);
}

int ItemExchangeGroup::ExchangeFor(WeaponRarityType rarity) {
    switch (rarity) {
        case WeaponRarityType::Common: return 15;
        case WeaponRarityType::Rare: return 25;
        case WeaponRarityType::Epic: return 35;
        case WeaponRarityType::Legendary: return 50;
    }
    // Reached by a value outside the four cases, which is then worth nothing.
    return 0;
}

void ItemExchangeGroup::SetWeaponObject(WeaponObjectPtr weapon) {
    _weaponObject = std::move(weapon);
    const bool has = _weaponObject != nullptr;
    _weaponRenderer->GetObject().SetActive(has);
    _weaponText->GetObject().SetActive(has);
    _exchangeText->GetObject().SetActive(has);
    if (!has) return;

    const WeaponBaseSO& stats = *_weaponObject->Stats();
    const WeaponRarityType rarity = _weaponObject->GetWeaponRarityType();
    _weaponRenderer->SetSprite(stats.weaponSprite);
    _weaponText->SetText(fmt::format("<color={}>{}</color>", UtilsClass::RarityColorUI(rarity).ToHex(),
                                     LocalizationSystem::GetLocalizedText(stats.weaponNameKey)));
    SetImageOutline(*_weaponObject);
    CalculateExchange();
}

void ItemExchangeGroup::SetImageOutline(const WeaponObject& weapon) {
    // A copy of its own, so that the colour of one slot does not reach the shared outline material
    // or the other slot. Without an outline material it starts from a default one.
    auto material = std::make_shared<Material>(_outlineShader ? *_outlineShader : Material{});
    material->SetColor("_OutlineColor", UtilsClass::RarityColor(weapon.GetWeaponRarityType()));
    material->EnableKeyword("_OUTLINE_ON");
    _weaponRenderer->SetMaterial(std::move(material));
}

void ItemExchangeGroup::CalculateExchange() {
    if (!_weaponObject) return;
    _exchangeCoins = ExchangeFor(_weaponObject->GetWeaponRarityType());
    _exchangeText->SetText(fmt::format("<sprite name=Silver> +{:02}", _exchangeCoins));
}

// The summary

void CongratulationsLayoutManager::Describe(Fields<CongratulationsLayoutManager>& fields) {
    fields.Required("continueButton", &CongratulationsLayoutManager::_continueButton);
    fields.Required("congratulationsText", &CongratulationsLayoutManager::_congratulationsText);
    fields.Required("enemiesKilledText", &CongratulationsLayoutManager::_enemiesKilledText);
    fields.Required("roomsClenedText", &CongratulationsLayoutManager::_roomsClenedText);
    fields.Required("obstaclesDestroyedText", &CongratulationsLayoutManager::_obstaclesDestroyedText);
    fields.Required("coinsObjectGroup", &CongratulationsLayoutManager::_coinsObjectGroup);
    fields.Required("increaseCoinsLayout", &CongratulationsLayoutManager::_increaseCoinsLayout);
    fields.Required("itemExchangeGroup", &CongratulationsLayoutManager::_itemExchangeGroup);
    fields.Required("equippedWeaponsGroup", &CongratulationsLayoutManager::_equippedWeaponsGroup);
    fields.Required("scoreText", &CongratulationsLayoutManager::_scoreText);
    fields.Optional("showMaxScoreAudioClip", &CongratulationsLayoutManager::_showMaxScoreAudioClip);
    fields.Optional("timeBtwnSections", &CongratulationsLayoutManager::_timeBtwnSections);
    fields.Optional("timeBtwnCongratsCharacter", &CongratulationsLayoutManager::_timeBtwnCongratsCharacter);
    fields.Optional("timeUntilNextStat", &CongratulationsLayoutManager::_timeUntilNextStat);
    fields.Optional("timeUntilShowButtons", &CongratulationsLayoutManager::_timeUntilShowButtons);
    fields.Optional("scaleUpStatDuration", &CongratulationsLayoutManager::_scaleUpStatDuration);
    fields.Optional("scaleDownStatDuration", &CongratulationsLayoutManager::_scaleDownStatDuration);
    fields.Optional("scaleUpStatTween", &CongratulationsLayoutManager::_scaleUpStatTween);
    fields.Optional("scaleDownStatTween", &CongratulationsLayoutManager::_scaleDownStatTween);
    fields.Optional("scaleStatSize", &CongratulationsLayoutManager::_scaleStatSize);
    fields.Optional("enemiesKilledWeight", &CongratulationsLayoutManager::_enemiesKilledWeight);
    fields.Optional("roomsCleanedWeight", &CongratulationsLayoutManager::_roomsCleanedWeight);
    fields.Optional("obstaclesDestroyedWeight", &CongratulationsLayoutManager::_obstaclesDestroyedWeight);
    fields.Optional("silverCoinsWeight", &CongratulationsLayoutManager::_silverCoinsWeight);
    fields.Optional("goldCoinsWeight", &CongratulationsLayoutManager::_goldCoinsWeight);
}

void CongratulationsLayoutManager::OnDestroy() {
    _continueButton->OnClick.UnsubscribeAll(this);
    // Another window may have taken over Instance in its OnCreate, and that reference must stay.
    if (Instance == this) Instance = nullptr;
}

Ref<Object> CongratulationsLayoutManager::GetSelectedButtonJoystick() { return &_continueButton->GetObject(); }

// Returns the window itself, so that both weapons and Show can be chained in one expression. A
// slot the list does not have is skipped, and its weapon is dropped.
CongratulationsLayoutManager& CongratulationsLayoutManager::SetExchangeWeapon(WeaponObjectPtr weapon,
                                                                              bool activeWeapon) {
    const size_t slot = activeWeapon ? 0 : 1;
    if (slot < _itemExchangeGroup.size()) _itemExchangeGroup[slot]->SetWeaponObject(std::move(weapon));
    return *this;
}

void CongratulationsLayoutManager::Show() {
    GetObject().SetActive(true);
    const StatisticsManager& statistics = *StatisticsManager::Instance;
    const auto line = [](std::string_view key, int count) {
        return fmt::format("{} ...... {}", LocalizationSystem::GetLocalizedText(key), count);
    };
    // Set while the lines are still hidden; one reads like "label ...... 12" when the routine pops
    // it up. The counts are those at this call, whereas the score is computed later in the
    // routine.
    _enemiesKilledText->SetText(line("_END_ENEMYKILLED", statistics.InGameEnemiesKilled()));
    _roomsClenedText->SetText(line("_END_ROOMCLEANED", statistics.InGameRoomsCompleted()));
    _obstaclesDestroyedText->SetText(line("_END_OBSTACLEDESTROYED", statistics.InGameObjectsDestroyed()));
    StartRoutine(IShowStats());
}

Routine CongratulationsLayoutManager::IShowStats() {
    co_await Until([] { return AchievementManager::Instance->HasNotPopUps(); });
    Wait section = Seconds(_timeBtwnSections);
    Wait character = Seconds(_timeBtwnCongratsCharacter);
    Wait stat = Seconds(_timeUntilNextStat);
    co_await section;

    // Typed by characters, so that an accent is never cut in two.
    std::u32string typed;
    for (const char32_t letter : Utf8::Decode(LocalizationSystem::GetLocalizedText("_CONGRATS"))) {
        typed.push_back(letter);
        _congratulationsText->SetText(Utf8::Encode(typed));
        AudioManager::PlaySound(ActionType::TextCharacter, {.withPitch = false, .volume = STAT_VOLUME});
        co_await character;
    }
    co_await section;

    for (const Ref<Text>& line : {_enemiesKilledText, _roomsClenedText, _obstaclesDestroyedText}) {
        // Pop switches the line on and plays its sound. The default 0.3 seconds between lines
        // equals the 0.15 up and 0.15 down of one pop, so a line settles before the next appears.
        Pop(line->GetObject(), ActionType::Hit);
        co_await stat;
    }
    co_await section;

    Pop(*_coinsObjectGroup, ActionType::SpawnEnemies);
    // True shows both currencies even when nothing was gained; false holds the offer back until
    // ShowEndCongratsButtons below.
    _increaseCoinsLayout->Show(true, false);
    AudioManager::PlaySound(ActionType::BuyItem);
    co_await section;

    Pop(*_equippedWeaponsGroup, ActionType::SpawnEnemies);
    AudioManager::PlaySound(ActionType::OpenChest);
    co_await section;

    Pop(_scoreText->GetObject(), ActionType::SpawnEnemies);
    AudioManager::PlaySound(_showMaxScoreAudioClip, {.withPitch = false, .volume = STAT_VOLUME});
    uint32_t score = 0;
    // Taken before the offer button appears, so coins gained by accepting it do not raise the
    // score shown.
    GetGameTotalScore(score);
    _scoreText->SetText(LocalizationSystem::GetLocalizedText("_END_SCORE") + ": " + GroupedDigits(score));
    co_await Seconds(_timeUntilShowButtons);

    _increaseCoinsLayout->ShowEndCongratsButtons();
    _continueButton->GetObject().SetActive(true);
    _continueButton->SetInteractable(true);
    // Clearing first leaves one subscription when the window is shown again, instead of
    // registering OnContinue a second time.
    _continueButton->OnClick.UnsubscribeAll(this);
    _continueButton->OnClick.Subscribe(this, &CongratulationsLayoutManager::OnContinue);
    AudioManager::PlaySound(ActionType::MoveUI, {.withPitch = false});
    Mediator::Instance->AddActiveElement(this);
    Mediator::Instance->SelectActiveElement();
}

void CongratulationsLayoutManager::Pop(Object& item, ActionType sound) {
    item.SetActive(true);
    AudioManager::PlaySound(sound, {.volume = STAT_VOLUME});
    // Starts from nothing, so with the default size the item grows from 0 to 1.2 and falls back to
    // 1. The last step ends at 1 whatever the peak is.
    item.SetLocalScale(Vec3(0));
    Tweens::Sequence(item)
        .Append(Tweens::Scale(item, Vec3(_scaleStatSize), _scaleUpStatDuration).SetEase(_scaleUpStatTween))
        .Append(Tweens::Scale(item, Vec3(1), _scaleDownStatDuration).SetEase(_scaleDownStatTween));
}

// Overwrites score instead of adding to it. With weights of 1, 40 enemies, 10 obstacles, 5 rooms,
// 30 silver and 2 gold make 87, and slots worth 50 and 15 bring it to 152.
void CongratulationsLayoutManager::GetGameTotalScore(uint32_t& score) const {
    const StatisticsManager& statistics = *StatisticsManager::Instance;
    const CoinsManager& coins = *CoinsManager::Instance;
    score = Weighted(_enemiesKilledWeight, statistics.InGameEnemiesKilled()) +
            Weighted(_obstaclesDestroyedWeight, statistics.InGameObjectsDestroyed()) +
            Weighted(_roomsCleanedWeight, statistics.InGameRoomsCompleted()) +
            Weighted(_silverCoinsWeight, coins.GetSilverInGame()) + Weighted(_goldCoinsWeight, coins.GetGoldInGame());
    // The exchange is paid only in OnContinue, so the silver count above does not hold it yet. The
    // slots' coins weigh as much as silver.
    for (const Ref<ItemExchangeGroup>& slot : _itemExchangeGroup)
        score += Weighted(_silverCoinsWeight, slot->ExchangeCoins());
}

void CongratulationsLayoutManager::OnContinue() {
    // Both steps come before the payment, so a second click cannot pay the exchange again while
    // the clouds close.
    _continueButton->SetInteractable(false);
    _continueButton->OnClick.UnsubscribeAll(this);
    int exchange = 0;
    for (const Ref<ItemExchangeGroup>& slot : _itemExchangeGroup) exchange += slot->ExchangeCoins();
    CoinsManager::Instance->AddSilverCoins(exchange, false);
    PlayerLoadedManager::Instance->SetTemporaryVariables();
    AudioManager::PlaySound(ActionType::BuyItem);
    // The callback may come after the window is gone, so it holds a Ref and tests it before use.
    CloudTransitionManager::Instance->ShowClouds(true, false, [self = Ref<CongratulationsLayoutManager>(this)] {
        if (self) self->GoToLobby();
    });
}

void CongratulationsLayoutManager::GoToLobby() {
    Hide();
    // Hide leaves the coins layout alone, so it is switched off separately before the scene is
    // left.
    _increaseCoinsLayout->Hide();
    GameManager::Instance->Lobby();
}

// Also sets the starting state, as Start calls it; the mediator is then asked to remove an element
// that was not added yet.
void CongratulationsLayoutManager::Hide() {
    Mediator::Instance->RemoveActiveElement(this);
    // Emptied rather than switched off, because the routine types into it without activating its
    // object.
    _congratulationsText->SetText("");
    for (const Ref<Text>& line : {_enemiesKilledText, _roomsClenedText, _obstaclesDestroyedText})
        line->GetObject().SetActive(false);
    _coinsObjectGroup->SetActive(false);
    _equippedWeaponsGroup->SetActive(false);
    _scoreText->GetObject().SetActive(false);
    _continueButton->GetObject().SetActive(false);
    GetObject().SetActive(false);
}

}  // namespace duskar
