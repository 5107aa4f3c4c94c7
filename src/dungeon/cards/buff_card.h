#pragma once

#include "platform/scene/component.h"

namespace duskar {

class BuffSO;
class Button;
class CanvasGroup;
class Image;
class Text;

/// A buff as a card that can be clicked: its picture, its name and what it does. Times are scaled seconds.
class BuffCard : public Component {
public:
    static void Describe(Fields<BuffCard>& fields);

    void OnCreate() override;

    const BuffSO* GetBuffSO() const { return _buffSO; }
    /// Does nothing for null.
    virtual void SetBuffCard(const BuffSO* buff);
    /// A disabled card is dimmed as well.
    virtual void EnableBuffCard(bool enable);
    virtual void OnCardClick() = 0;

    bool IsInteractable() const;
    void EnableInteractable();
    void DisableInteractable();

    void ShowBuffCard(float time);
    void HideBuffCard(float time);
    void ResetCardScale(float time);
    void HighLightCard(float time);
    void UnHighLightCard(float time);

private:
    Ref<Image> _cardImage;
    Ref<Text> _cardTitle;
    Ref<Text> _cardText;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _cardButton;
    const BuffSO* _buffSO = nullptr;
};

/// One of the cards on offer.
class SelectableBuffCard : public BuffCard {
public:
    static void Describe(Fields<SelectableBuffCard>& fields);

    void OnCardClick() override;
};

/// One of the buffs held, which may be given up for a card on offer.
class OverrideBuffCard : public BuffCard {
public:
    static void Describe(Fields<OverrideBuffCard>& fields);

    void OnCardClick() override;
    /// It shows a replacement that is yet to be confirmed.
    bool WasOverride() const { return _wasOverride; }

private:
    bool _wasOverride = false;
};

}  // namespace duskar
