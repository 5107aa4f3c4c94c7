/*
 * Shows a buff on a card and animates the card by scaling it. The base class hooks the button
 * once, on creation, and a click reaches the `OnCardClick` of the subclass, which passes it to
 * `PhaseBuffManager`; the card itself decides nothing. The manager in turn sets the card's buff,
 * whether it is enabled and its scale.
 */
#include "dungeon/cards/buff_card.h"

#include "dungeon/cards/phase_buff_manager.h"
#include "entities/buffs/buff_so.h"
#include "framework/localization/localization_system.h"
#include "platform/assets/fields.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/button.h"

namespace duskar {
namespace {

constexpr float DISABLED_ALPHA = 0.75f;
constexpr float APPEARING_SCALE = 0.5f;
constexpr float HIGHLIGHTED_SCALE = 1.2f;
constexpr float UNHIGHLIGHTED_SCALE = 0.9f;

void ScaleTo(Object& card, float scale, float time, Ease ease) {
    // Two tweens on one scale would pull against each other, so the running ones go first.
    Tweens::KillAll(card);
    Tweens::Scale(card, Vec3(scale), time).SetEase(ease);
}

}  // namespace

void BuffCard::Describe(Fields<BuffCard>& fields) {
    fields.Required("cardImage", &BuffCard::_cardImage);
    fields.Required("cardTitle", &BuffCard::_cardTitle);
    fields.Required("cardText", &BuffCard::_cardText);
    fields.Required("canvasGroup", &BuffCard::_canvasGroup);
    fields.Required("cardButton", &BuffCard::_cardButton);
}

void BuffCard::OnCreate() { _cardButton->OnClick.Subscribe(this, &BuffCard::OnCardClick); }

void BuffCard::SetBuffCard(const BuffSO* buff) {
    if (!buff) return;
    // Only the pointer is kept, so the buff has to outlive its use here.
    _buffSO = buff;
    _cardImage->SetSprite(buff->VisualizeSprite());
    _cardTitle->SetText(LocalizationSystem::GetLocalizedText(buff->BuffName()));
    _cardText->SetText(LocalizationSystem::GetLocalizedText(buff->BuffDescription()));
}

void BuffCard::EnableBuffCard(bool enable) {
    _cardButton->SetInteractable(enable);
    _canvasGroup->SetAlpha(enable ? 1 : DISABLED_ALPHA);
}

bool BuffCard::IsInteractable() const { return _cardButton->IsInteractable(); }
// These two leave the alpha alone, so a card dimmed by `EnableBuffCard` stays dimmed.
void BuffCard::EnableInteractable() { _cardButton->SetInteractable(true); }
void BuffCard::DisableInteractable() { _cardButton->SetInteractable(false); }

void BuffCard::ShowBuffCard(float time) {
    GetObject().SetActive(true);
    GetObject().SetLocalScale(Vec3(APPEARING_SCALE));
    ResetCardScale(time);
}

// The object stays active at scale 0; the manager switches it off in `HidePanels`.
void BuffCard::HideBuffCard(float time) { ScaleTo(GetObject(), 0, time, Ease::InBack); }
void BuffCard::ResetCardScale(float time) { ScaleTo(GetObject(), 1, time, Ease::OutBack); }

void BuffCard::HighLightCard(float time) {
    // Starts from full size, even if the card was hidden or still growing.
    GetObject().SetLocalScale(Vec3(1));
    ScaleTo(GetObject(), HIGHLIGHTED_SCALE, time, Ease::InBack);
}

void BuffCard::UnHighLightCard(float time) {
    GetObject().SetLocalScale(Vec3(1));
    ScaleTo(GetObject(), UNHIGHLIGHTED_SCALE, time, Ease::InBack);
}

void SelectableBuffCard::Describe(Fields<SelectableBuffCard>& fields) { BuffCard::Describe(fields); }
void SelectableBuffCard::OnCardClick() { PhaseBuffManager::Instance->ClickCard(*this, GetBuffSO()); }

void OverrideBuffCard::Describe(Fields<OverrideBuffCard>& fields) { BuffCard::Describe(fields); }
// True when this click put the new buff on the card, false when it took the buff back or was
// ignored.
void OverrideBuffCard::OnCardClick() { _wasOverride = PhaseBuffManager::Instance->OverrideCardClicked(*this); }

}  // namespace duskar
