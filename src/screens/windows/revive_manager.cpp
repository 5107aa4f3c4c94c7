/*
 * Runs the death window from opening to way out. Start wires the two buttons and leaves the window
 * closed; Show works out from the platform, the run and the totem what to offer, then opens it. A
 * revive goes through AdsManagement and comes back as the ad's reward, while the way to the lobby
 * closes the window and hands over to the cloud transition. The buttons answer only from the
 * callback given to Open until the next ForceHide.
 */
#include "screens/windows/revive_manager.h"

#include "dungeon/flow/game_manager.h"
#include "framework/display/game_platform.h"
#include "framework/localization/localization_system.h"
#include "framework/localization/localized_text.h"
#include "platform/assets/fields.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/button.h"
#include "progression/record/coins_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "screens/widgets/cloud_transition_manager.h"
#include "screens/windows/increase_coins_layout.h"
#include "services/ads/ads_management.h"

namespace duskar {

void ReviveManager::Describe(Fields<ReviveManager>& fields) {
    ModalWindow::Describe(fields);
    fields.Required("lobbyButton", &ReviveManager::_lobbyButton);
    fields.Required("reviveButton", &ReviveManager::_reviveButton);
    fields.Required("reviveTitle", &ReviveManager::_reviveTitle);
    fields.Required("adLayout", &ReviveManager::_adLayout);
    fields.Required("increaseCoinsLayout", &ReviveManager::_increaseCoinsLayout);
}

void ReviveManager::Start() {
    SetButtonsInteractable(false);
    _lobbyButton->OnClick.Subscribe(this, &ReviveManager::Lobby);
    _reviveButton->OnClick.Subscribe(this, &ReviveManager::Revive);
    _reviveTitle->SetText(LocalizationSystem::GetLocalizedText("_REVIVE"));
    _adLayout->SetActive(GamePlatform::IsMobile());
    ForceHide();
}

void ReviveManager::OnDestroy() {
    _lobbyButton->OnClick.UnsubscribeAll(this);
    _reviveButton->OnClick.UnsubscribeAll(this);
    // A newer window may have taken Instance over in its OnCreate, so it is cleared only while it
    // still names this one.
    if (Instance == this) Instance = nullptr;
}

Ref<Object> ReviveManager::GetSelectedButtonJoystick() {
    const bool totem = PlayerLoadedManager::Instance->GetPlayerData().HasTotem();
    // With a totem the revive button is sure to be shown, since Show then offers a revive on every
    // platform. Without one the focus goes to the lobby button, even on a phone that still offers
    // the first revive.
    return totem ? &_reviveButton->GetObject() : &_lobbyButton->GetObject();
}

void ReviveManager::Show() {
    // A second death on a phone without a totem gives (true and not true) or false, so the button
    // is hidden and the title says _YOUDIED. Off the phone only the totem brings the offer.
    const bool offersRevive = (GamePlatform::IsMobile() && !GameManager::Instance->HasRevivedOnce()) ||
                              PlayerLoadedManager::Instance->GetPlayerData().HasTotem();
    _reviveButton->GetObject().SetActive(offersRevive);
    _reviveTitle->SetText(LocalizationSystem::GetLocalizedText(offersRevive ? "_REVIVE" : "_YOUDIED"));
    Open([this] { SetButtonsInteractable(true); });
    _increaseCoinsLayout->Show(false, true);
    // The note on ads speaks of what an ad gives here, the revive, the coins once more or both, and goes when it gives
    // neither.
    const CoinsManager& coins = *CoinsManager::Instance;
    const bool offersCoins = (coins.HasGetSilverInGame() || coins.HasGetGoldInGame()) && !coins.HasClaimedCoins();
    _adLayout->SetActive(GamePlatform::IsMobile() && (offersRevive || offersCoins));
    // With neither offer the coins key is still set, but the layout has just been switched off, so
    // the text is not seen.
    if (const auto note = _adLayout->GetComponent<LocalizedText>()) {
        note->ChangeKeyOnRuntime(offersRevive && offersCoins ? "_DEATH_AD_NOTE"
                                 : offersRevive              ? "_DEATH_AD_NOTE_REVIVE"
                                                             : "_DEATH_AD_NOTE_COINS");
    }
}

void ReviveManager::Revive() {
    // The end action is left empty: the revive hangs on the reward alone, and a view that earns
    // nothing leaves the window as it is.
    AdsManagement::ShowRewardedAd([this] { ReviveAndHide(); }, {});
}

void ReviveManager::ReviveAndHide() {
    GameManager::Instance->Revive();
    // The reward can arrive when the layout is no longer active. The player is revived all the
    // same, and only the closing is skipped.
    if (!_layout->IsActive()) return;
    _increaseCoinsLayout->Hide();
    Close(nullptr, [this] {
        ForceHide();
        _reviveButton->GetObject().SetActive(false);
    });
}

void ReviveManager::Lobby() {
    _increaseCoinsLayout->Hide();
    Close(_lobbyButton, [this] {
        CloudTransitionManager::Instance->ShowClouds(true, false, [] { GameManager::Instance->Lobby(); });
        ForceHide();
    });
}

// Disabling the buttons here makes the next Show start with dead buttons, which come alive only
// through its opening callback.
void ReviveManager::ForceHide() {
    CloseAtOnce();
    SetButtonsInteractable(false);
}

void ReviveManager::SetButtonsInteractable(bool interactable) {
    _lobbyButton->SetInteractable(interactable);
    _reviveButton->SetInteractable(interactable);
}

}  // namespace duskar
