/*
 * Imitates the life of an ad without any server. A unit loads at once, and showing it hands its ad
 * to the network, which keeps it in `_shown` until the countdown or an early close ends it.
 * Listeners run on another thread while the caller waits for them, so a listener that waits for
 * the main thread would hang both.
 */
#include "platform/ads/placeholder_ad_network.h"

#include <cmath>
#include <thread>

#include "platform/assets/fields.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"

namespace duskar {
namespace {

constexpr const char* CONSENT_KEY = "AdConsent";

/// Calls back from another thread, as a real network would. Waiting for that thread ties the report to this frame, so
/// that the same input still gives the same run.
void CallBack(const std::function<void()>& callback) { std::thread(callback).join(); }

}  // namespace

// Good for one showing per load: `Load` makes it available and `Show` uses that up.
class PlaceholderAdNetwork::Unit : public AdUnit {
public:
    Unit(Ref<PlaceholderAdNetwork> network, Ad ad) : _network(std::move(network)), _ad(std::move(ad)) {}

    void Load() override {
        _isAvailable = true;
        _ad.Report(AdReport::Loaded);
    }

    bool IsAvailable() const override { return _isAvailable; }

    void Show() override {
        // The exchange comes first, so a unit is spent even when it is refused because another
        // ad's card is up.
        if (!std::exchange(_isAvailable, false) || _network->_card->IsActive()) {
            return _ad.Report(AdReport::FailedToShow);
        }
        // Passes a copy of the ad, so its reports reach the listener even if this unit is
        // destroyed meanwhile.
        _network->Show(_ad);
    }

private:
    Ref<PlaceholderAdNetwork> _network;
    Ad _ad;
    bool _isAvailable = false;
};

void PlaceholderAdNetwork::Ad::Report(AdReport report) const {
    CallBack([&] { listener(report); });
}

void PlaceholderAdNetwork::Describe(Fields<PlaceholderAdNetwork>& fields) {
    fields.Required("card", &PlaceholderAdNetwork::_card);
    fields.Required("countdown", &PlaceholderAdNetwork::_countdown);
    fields.Required("progress", &PlaceholderAdNetwork::_progress);
    fields.Required("consentForm", &PlaceholderAdNetwork::_consentForm);
    fields.Optional("seconds", &PlaceholderAdNetwork::_seconds);
    fields.Action("CloseEarly", &PlaceholderAdNetwork::CloseEarly);
    fields.Action("AnswerConsent", &PlaceholderAdNetwork::AnswerConsent);
}

void PlaceholderAdNetwork::Initialize(const std::string& /*appId*/, std::function<void()> onInitialized) {
    CallBack(onInitialized);
}

void PlaceholderAdNetwork::ShowConsentFormIfRequired(std::function<void()> onClosed) {
    // Any stored answer counts, so a refusal is not asked about again.
    if (Settings::Has(CONSENT_KEY)) return CallBack(onClosed);
    _onConsentClosed = std::move(onClosed);
    _consentForm->SetActive(true);
}

void PlaceholderAdNetwork::AnswerConsent(bool consents) {
    // Without an open question there is nobody to tell, as on a second press.
    if (!_onConsentClosed) return;
    Settings::SetInt(CONSENT_KEY, consents);
    _consentForm->SetActive(false);
    CallBack(std::exchange(_onConsentClosed, {}));
}

std::unique_ptr<AdUnit> PlaceholderAdNetwork::CreateUnit(AdKind kind, const std::string& /*unitId*/,
                                                         std::function<void(AdReport)> listener) {
    return std::make_unique<Unit>(this, Ad{kind, std::move(listener)});
}

void PlaceholderAdNetwork::Show(Ad ad) {
    _shown = std::move(ad);
    _card->SetActive(true);
    _counting = StartRoutine(ICountDown());
}

Routine PlaceholderAdNetwork::ICountDown() {
    // With 5 seconds and 4.2 left, the text is 5 and the bar is at 0.16. Rounding up keeps the
    // text from showing 0. If `_seconds` is 0 the loop is skipped, and with it the division.
    for (float left = _seconds; left > 0; left -= Time::RealDelta()) {
        _countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        _progress->SetFillAmount(1 - left / _seconds);
        co_await NextFrame();
    }
    Close(true);
}

void PlaceholderAdNetwork::CloseEarly() {
    if (!_counting.IsRunning()) return;
    // Left running, the countdown would later close the ad a second time and report a reward.
    _counting.Stop();
    Close(false);
}

void PlaceholderAdNetwork::Close(bool watchedToTheEnd) {
    // Hidden before the reports, since `Unit::Show` refuses while the card is active.
    _card->SetActive(false);
    if (_shown.kind == AdKind::Rewarded) _shown.Report(watchedToTheEnd ? AdReport::Rewarded : AdReport::NotRewarded);
    _shown.Report(AdReport::Dismissed);
}

}  // namespace duskar
