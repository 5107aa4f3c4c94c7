#pragma once

#include "platform/scene/component.h"

namespace duskar {

class Image;
class NewButtonBase;
class Text;

/// One currency of the coins gained: the gain and the offer button beside it.
class CoinIncreaser : public Component {
public:
    static void Describe(Fields<CoinIncreaser>& fields);

    const Ref<Text>& ValueText() const { return _valueText; }
    const Ref<NewButtonBase>& Button() const { return _button; }

    /// "+ amount".
    void SetValueText(int amount);
    /// The button's object on or off; `show` draws it, and a button that is active but not shown takes no room.
    void ActiveButton(bool active, bool show);

private:
    Ref<Text> _valueText;
    Ref<NewButtonBase> _button;
    Ref<Image> _buttonBackground;
    Ref<Object> _buttonContent;
};

/// The coins gained in this scene, shared by the death window and the summary of a run, with the one rewarded offer
/// a scene has that adds the gain once more.
class IncreaseCoinsLayout : public Component {
public:
    static void Describe(Fields<IncreaseCoinsLayout>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// `forceShowCoins` shows a currency that nothing was gained of; `showButtons` offers the ad.
    void Show(bool forceShowCoins, bool showButtons);
    void Hide();
    /// The offer once the summary is all shown.
    void ShowEndCongratsButtons();
    /// Asks for an ad, whose reward adds the gain once more. Paid once a scene, however often it is asked for.
    void RewardCoins();

private:
    void PayReward();

    Ref<CoinIncreaser> _silverCoinLayout;
    Ref<CoinIncreaser> _goldCoinLayout;
    /// The heading over the cells, shown only while a cell is.
    Ref<Object> _caption;
};

}  // namespace duskar
