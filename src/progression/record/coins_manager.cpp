/*
 * Keeps working copies of the coin balances, taken from the player's record at creation, and
 * redraws a label whenever its balance changes. Silver and gold change only in these copies until
 * SetCurrentSilverGoldCoins writes them back, while a premium change goes to the copy and the
 * record in the same call. PlayerLoadedManager therefore has to exist before this component is
 * created. The premium button is hidden at the start and follows the highlight calls.
 */
#include "progression/record/coins_manager.h"

#include <limits>

#include "dungeon/flow/dungeon_phase_manager.h"
#include "framework/ui_toolkit/tweeners/button_press.h"
#include "framework/utils/utils_class.h"
#include "platform/assets/fields.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/text_format.h"
#include "platform/ui/widgets/button.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/record/player_loaded_manager.h"
#include "progression/saturating.h"
#include "screens/lobby/iap_shop_ui.h"

namespace duskar {
namespace {

constexpr int SILVER_FOR_ACHIEVEMENT = 500;

/// What a gain is worth, rounded down. A payment is taken whole, so that it costs what the shop showed.
int Multiplied(int extraCoins, float multiplier) {
    // Zero and payments skip the factor: -100 stays -100 even while gains are multiplied by 1.5.
    if (extraCoins <= 0) return extraCoins;
    const double gain = multiplier * static_cast<float>(extraCoins);
    // The cap comes before the cast, because converting a double beyond the int range is
    // undefined. The cast drops the fraction, so 5 coins at 1.5 give 7.
    return static_cast<int>(std::min<double>(gain, std::numeric_limits<int>::max()));
}

// The sprite is looked up by the name of the enumeration member, so renaming a CoinType member
// also changes which sprite the label asks for.
void ShowBalance(Text& label, CoinType coinType, int balance) {
    label.SetText(FormatText("<sprite name={0}> {1:00}", EnumName(coinType), balance));
}

}  // namespace

void CoinsManager::Describe(Fields<CoinsManager>& fields) {
    fields.Required("silverCoinsText", &CoinsManager::_silverCoinsText);
    fields.Required("goldCoinsText", &CoinsManager::_goldCoinsText);
    fields.Required("premiumCoinsText", &CoinsManager::_premiumCoinsText);
    fields.Required("premiumButton", &CoinsManager::_premiumButton);
}

void CoinsManager::OnCreate() {
    // Not left to `Start`: a commit made before then would write zeros into the record.
    const PlayerData& record = PlayerLoadedManager::Instance->GetPlayerData();
    // The initial copies stay fixed as the baseline for the run's gain: starting with 120 silver
    // and holding 150 later gives 30.
    _silverCoins = _initialSilverCoins = record.SilverCoins();
    _goldCoins = _initialGoldCoins = record.GoldCoins();
    _premiumCoins = record.PremiumCoins();
    // Published last, so that whoever finds the instance also finds the loaded balances; a commit
    // through it writes them back.
    Instance = this;
}

void CoinsManager::Start() {
    UpdateSilverCoinsText();
    UpdateGoldCoinsText();
    UpdatePremiumCoinsText();
    _premiumCoinsText->GetObject().SetActive(DungeonPhaseManager::IsLobby());
    _premiumButton->GetObject().SetActive(false);
    _premiumButton->OnClick.Subscribe(this, &CoinsManager::IAPShop);
}

void CoinsManager::AddSilverCoins(int extraCoins, bool addRealInGameCoins) {
    // Multiplied once, and the same result goes into both the balance and the collected total: 100
    // at 1.5 adds 150 to each.
    const int gain = Multiplied(extraCoins, _silverCoinMultiplier);
    _silverCoins = SaturatingAdd(_silverCoins, gain);
    if (addRealInGameCoins) AddRealInGameSilverCoins(gain);
    UpdateSilverCoinsText();
}

void CoinsManager::AddRealInGameSilverCoins(int gain) {
    _realInGameSilverCoins = SaturatingAdd(_realInGameSilverCoins, gain);
    // The total belongs to this component and starts at 0, so silver brought in from the record
    // does not count. Further calls that leave it at 500 or more request the unlock again.
    if (_realInGameSilverCoins >= SILVER_FOR_ACHIEVEMENT) {
        AchievementManager::Instance->UnlockAchievement("500_SILVER_COINS", 1);
    }
}

void CoinsManager::AddGoldCoins(int extraCoins) {
    _goldCoins = SaturatingAdd(_goldCoins, Multiplied(extraCoins, _goldCoinMultiplier));
    UpdateGoldCoinsText();
}

void CoinsManager::AddPremiumCoins(int extraCoins) {
    _premiumCoins = SaturatingAdd(_premiumCoins, extraCoins);
    UpdatePremiumCoinsText();
    // The record receives the change, not the new balance, and applies its own limits to it. This
    // is also why the later commit leaves premium coins out.
    PlayerLoadedManager::Instance->AddCoins(extraCoins, CoinType::Premium);
}

// Both factors start at 1 and change together. An increase is undone by a call with the same
// multiplier and false: 1 becomes 1.5 and then 1 again.
void CoinsManager::IncreaseMultiplier(float multiplier, bool increase) {
    _silverCoinMultiplier = UtilsClass::IncreaseMultiplier(_silverCoinMultiplier, multiplier, increase);
    _goldCoinMultiplier = UtilsClass::IncreaseMultiplier(_goldCoinMultiplier, multiplier, increase);
}

// Writes whole balances rather than differences, so committing twice in a row does not add a gain
// twice.
void CoinsManager::SetCurrentSilverGoldCoins() const {
    PlayerLoadedManager::Instance->SetCoins(_silverCoins, CoinType::Silver);
    PlayerLoadedManager::Instance->SetCoins(_goldCoins, CoinType::Gold);
}

void CoinsManager::UpdateSilverCoinsText() const { ShowBalance(*_silverCoinsText, CoinType::Silver, _silverCoins); }
void CoinsManager::UpdateGoldCoinsText() const { ShowBalance(*_goldCoinsText, CoinType::Gold, _goldCoins); }
void CoinsManager::UpdatePremiumCoinsText() const { ShowBalance(*_premiumCoinsText, CoinType::Premium, _premiumCoins); }

void CoinsManager::OnHighlighted() {
    if (DungeonPhaseManager::IsLobby()) _premiumButton->GetObject().SetActive(true);
}

void CoinsManager::OnStopHighlighted() { _premiumButton->GetObject().SetActive(false); }

void CoinsManager::IAPShop() {
    Varnis::PressButton(*_premiumButton, [] {
        // The shop is looked up when the callback runs, and without one the press opens nothing.
        if (IAPShopUI::Instance) IAPShopUI::Instance->Show();
    });
}

}  // namespace duskar
