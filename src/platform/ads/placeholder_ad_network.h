#pragma once

#include "platform/ads/ad_network.h"

namespace duskar {

class Image;
class Text;

/// Stands where a real network would. Every ad is the same `card`, which counts down `seconds` of real time and then
/// pays; closing it sooner pays nothing. Its `consentForm` asks once and keeps the answer in the settings.
class PlaceholderAdNetwork : public AdNetwork {
public:
    static void Describe(Fields<PlaceholderAdNetwork>& fields);

    /// The card suits every audience.
    void SetPolicy(AdPolicy) override {}
    void Initialize(const std::string& appId, std::function<void()> onInitialized) override;
    void ShowConsentFormIfRequired(std::function<void()> onClosed) override;
    std::unique_ptr<AdUnit> CreateUnit(AdKind kind, const std::string& unitId,
                                       std::function<void(AdReport)> listener) override;

    void CloseEarly();
    void AnswerConsent(bool consents);

private:
    struct Ad {
        AdKind kind = AdKind::Rewarded;
        std::function<void(AdReport)> listener;

        void Report(AdReport report) const;
    };
    class Unit;

    void Show(Ad ad);
    Routine ICountDown();
    void Close(bool watchedToTheEnd);

    Ref<Object> _card;
    Ref<Text> _countdown;
    Ref<Image> _progress;
    Ref<Object> _consentForm;
    float _seconds = 5;

    Ad _shown;
    RoutineHandle _counting;
    std::function<void()> _onConsentClosed;
};

}  // namespace duskar
