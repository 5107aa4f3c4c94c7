/*
 * Offers buff cards, gives the chosen buff to `_buffableEntity` and starts generating the dungeon
 * once the panel has closed. The buffs on offer come from two pools, unshown and shown; a held
 * buff is taken out of both. `_state` goes from Dealing to Dealt, Closing and Closed, and clicks
 * on cards count only in Dealt. With a free slot a click takes the buff and closes; with a full
 * row it enters replace mode, where a swap is only shown on the cards and reaches the entity when
 * the panel closes without force.
 */
#include "dungeon/cards/phase_buff_manager.h"

#include "dungeon/cards/buff_card.h"
#include "dungeon/generation/loading_manager.h"
#include "entities/buffs/buff_so.h"
#include "entities/buffs/buffable_entity.h"
#include "entities/pet/player_pet.h"
#include "framework/localization/localization_system.h"
#include "framework/ui_toolkit/focus/mediator.h"
#include "framework/utils/chance.h"
#include "platform/assets/fields.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/text/text.h"
#include "platform/ui/widgets/button.h"

namespace duskar {
namespace {

using Varnis::Mediator;

constexpr float APPEARING_SCALE = 0.5f;

void PopIn(Object& object, float seconds) {
    // Also ends the endless pulse that `EnterReplaceMode` puts on the instruction, as `ScaleTo`
    // does.
    Tweens::KillAll(object);
    object.SetActive(true);
    object.SetLocalScale(Vec3(APPEARING_SCALE));
    Tweens::Scale(object, Vec3(1), seconds).SetEase(Ease::OutBack);
}

void ScaleTo(Object& object, float scale, float seconds) {
    Tweens::KillAll(object);
    Tweens::Scale(object, Vec3(scale), seconds);
}

}  // namespace

void PhaseBuffManager::Describe(Fields<PhaseBuffManager>& fields) {
    fields.Required("buffCards", &PhaseBuffManager::_buffCards);
    fields.Required("buffsContainer", &PhaseBuffManager::_buffsContainer);
    fields.Required("buffsLayout", &PhaseBuffManager::_buffsLayout);
    fields.Required("selectBuffText", &PhaseBuffManager::_selectBuffText);
    fields.Required("overrideBuffCards", &PhaseBuffManager::_overrideBuffCards);
    fields.Required("buffOverrideContainer", &PhaseBuffManager::_buffOverrideContainer);
    fields.Required("continueButtonObject", &PhaseBuffManager::_continueButtonObject);
    fields.Required("allowedBuffs", &PhaseBuffManager::_allowedBuffs);
    fields.Optional("petCard", &PhaseBuffManager::_petCard);
    fields.Required("buffableEntity", &PhaseBuffManager::_buffableEntity);
    fields.Optional("timeToScaleDefault", &PhaseBuffManager::_timeToScaleDefault);
    fields.Required("timeBetweenCard", &PhaseBuffManager::_timeBetweenCard);
    fields.Required("colorBuffTextSelection", &PhaseBuffManager::_colorBuffTextSelection);
    fields.Required("scaleBuffTextSelection", &PhaseBuffManager::_scaleBuffTextSelection);
    fields.Required("durationBuffTextSelection", &PhaseBuffManager::_durationBuffTextSelection);
    fields.Required("buffLayoutScaleSelection", &PhaseBuffManager::_buffLayoutScaleSelection);
    fields.Required("containerScaleSelection", &PhaseBuffManager::_containerScaleSelection);
    fields.Required("selectBuffHeightSelection", &PhaseBuffManager::_selectBuffHeightSelection);
    fields.Action("HideBuffs", &PhaseBuffManager::HideBuffs);
}

void PhaseBuffManager::OnCreate() {
    Instance = this;
    _loadingManager = GetComponent<LoadingManager>();
    _unshowedBuffs = _allowedBuffs->buffs;
    // Read before a tween has moved the text; `OnBackOverrideBuffInitialise` returns it to this
    // height.
    _startSelectBuffHeight = _selectBuffText->GetRectTransform().AnchoredPosition().y;
}

void PhaseBuffManager::Start() {
    // Without a saved pet the pet card leaves the pools and so is not drawn.
    if (!PlayerPet::Instance || !PlayerPet::Instance->HasPetSaved()) TakeFromPools(_petCard);
}

// The pools and the row

std::vector<const BuffSO*> PhaseBuffManager::DrawBuffs() {
    const size_t wanted = _buffCards.size();
    // Shown buffs come back only when the unshown ones cannot fill the row. With 3 cards, 2
    // unshown buffs and 5 shown, all 7 are merged and drawn from alike.
    if (_unshowedBuffs.size() < wanted) {
        _unshowedBuffs.insert(_unshowedBuffs.end(), _showedBuffs.begin(), _showedBuffs.end());
        _showedBuffs.clear();
    }
    // Too few even after the merge. The pool then holds whatever is left, which `ShowBuffs` looks
    // at to tell a short supply from none.
    if (_unshowedBuffs.size() < wanted) {
        Log::Warning("No hay suficientes buffs para mostrar las 3 cartas");
        return {};
    }
    std::vector<const BuffSO*> drawn;
    while (drawn.size() < wanted) {
        drawn.push_back(UtilsClass::PickRandom(_unshowedBuffs));
        // Takes the buff out of the pool being drawn from, so a hand has no duplicates.
        AddShowedBuffs(drawn.back());
    }
    return drawn;
}

void PhaseBuffManager::TakeFromPools(const BuffSO* buff) {
    std::erase(_unshowedBuffs, buff);
    std::erase(_showedBuffs, buff);
}

void PhaseBuffManager::AddShowedBuffs(const BuffSO* buff) {
    TakeFromPools(buff);
    _showedBuffs.push_back(buff);
}

void PhaseBuffManager::Hold(const BuffSO* buff) {
    // Leaves the pools even when the row is full, so that it is not offered again. Slots below
    // `_currentSelectedBuffs` are the filled ones, and the buff takes the next.
    TakeFromPools(buff);
    if (!MaxBuffsReached()) _overrideBuffCards[_currentSelectedBuffs++]->SetBuffCard(buff);
}

void PhaseBuffManager::AddPlayerBuffs(const BuffableEntity& entity) {
    for (const BuffSO* buff : entity.GetBuffSOList()) Hold(buff);
}

void PhaseBuffManager::RemoveBuff(const BuffSO* buff) {
    int slot = 0;
    while (slot < _currentSelectedBuffs && _overrideBuffCards[slot]->GetBuffSO() != buff) ++slot;
    if (slot == _currentSelectedBuffs) return;
    // Closes the gap by moving the later buffs one slot down. Removing B from A, B, C makes the
    // count 2 and puts C in slot 1; slot 2 still shows C, but lies past the count.
    --_currentSelectedBuffs;
    for (; slot < _currentSelectedBuffs; ++slot) {
        _overrideBuffCards[slot]->SetBuffCard(_overrideBuffCards[slot + 1]->GetBuffSO());
    }
}

// Opening

void PhaseBuffManager::ShowBuffs() {
    // A closing routine left running would hide this panel and start the dungeon.
    StopAllRoutines();
    // Has to come before the state is set to Dealing, because it sets Closed.
    HidePanels();
    ClearReplacement();
    _state = State::Dealing;
    _buffsContainer->SetActive(true);
    ShowContinueButton();
    ResetInstruction();

    std::vector<const BuffSO*> buffs = DrawBuffs();
    // With nothing left to offer the panel closes again, by the routine that starts the dungeon.
    // With some buffs left but too few for a hand, no card is dealt and the panel stays open with
    // its continue button.
    if (buffs.empty() && _unshowedBuffs.empty()) return HideBuffs(false);

    _defaultCardSelection = buffs.empty() ? &_continueButtonObject->GetObject() : &_buffCards.front()->GetObject();
    if (!buffs.empty()) StartRoutine(IDealCards(std::move(buffs)));
    // Held buffs are shown only when the row is full, since only then must one be given up.
    if (MaxBuffsReached()) StartRoutine(IShowHeldCards());
    Mediator::Instance->AddActiveElement(this);
}

// The list is taken by value so that it lives on in the coroutine after `ShowBuffs` has returned.
// It has one buff for each card, as `DrawBuffs` returns a full hand or none.
Routine PhaseBuffManager::IDealCards(std::vector<const BuffSO*> buffs) {
    for (size_t i = 0; i < buffs.size(); ++i) {
        _buffCards[i]->EnableBuffCard(true);
        _buffCards[i]->SetBuffCard(buffs[i]);
        _buffCards[i]->ShowBuffCard(_timeToScaleDefault);
        co_await Seconds(_timeBetweenCard);
    }
    _state = State::Dealt;
}

Routine PhaseBuffManager::IShowHeldCards() {
    EnableBuffCards(false, _overrideBuffCards);
    _buffOverrideContainer->SetActive(true);
    for (const Ref<BuffCard>& card : _overrideBuffCards) {
        card->ShowBuffCard(_timeToScaleDefault);
        co_await Seconds(_timeBetweenCard);
    }
}

// Choosing

void PhaseBuffManager::ClickCard(SelectableBuffCard& card, const BuffSO* buff) {
    if (_state != State::Dealt) return;
    if (MaxBuffsReached()) return EnterReplaceMode(card);
    Hold(buff);
    _buffableEntity->AddBuff(buff);
    HideBuffs(false);
}

void PhaseBuffManager::EnterReplaceMode(SelectableBuffCard& card) {
    _selectedBuffCard = &card;
    EnableBuffCards(false, _buffCards);
    // Enabling also moves the focus to the first held card.
    EnableBuffCards(true, _overrideBuffCards);
    HighLightCards(_buffCards, card);
    Arrange(_containerScaleSelection, _buffLayoutScaleSelection, _selectBuffHeightSelection);
    HideContinueButton();

    _selectBuffText->SetColor(_colorBuffTextSelection);
    _selectBuffText->SetText(LocalizationSystem::GetLocalizedText("_REPLACEBUFF"));
    Tweens::Scale(_selectBuffText->GetObject(), Vec3(_scaleBuffTextSelection), _durationBuffTextSelection)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

bool PhaseBuffManager::OverrideCardClicked(OverrideBuffCard& card) {
    if (_state != State::Dealt || !_selectedBuffCard) return false;
    // A swap is already on show. Clicking the card that carries it takes it back; a click on
    // another held card does nothing.
    if (_newBuffToPut) {
        if (card.WasOverride()) UndoReplacement(card);
        return false;
    }
    // Read before `SetBuffCard` puts the new buff on the card, or the old one would be lost.
    _overridedBuff = card.GetBuffSO();
    _newBuffToPut = _selectedBuffCard->GetBuffSO();
    card.SetBuffCard(_newBuffToPut);
    _selectedBuffCard->HideBuffCard(_timeToScaleDefault);
    // The clicked card stays enabled, so a second click can undo the swap.
    EnableBuffCards(false, _overrideBuffCards, &card);
    HighLightCards(_overrideBuffCards, card);
    HideInstruction();
    ShowContinueButton();
    Focus(_continueButtonObject->GetObject());
    return true;
}

void PhaseBuffManager::UndoReplacement(OverrideBuffCard& card) {
    // Must precede `ClearReplacement`: afterwards `_overridedBuff` is null, which `SetBuffCard`
    // ignores, and the card would keep the new buff.
    card.SetBuffCard(_overridedBuff);
    ClearReplacement();
    EnableBuffCards(false, _overrideBuffCards);
    EnableBuffCards(true, _buffCards);
    // Also brings back the chosen card, which was shrunk to 0.
    ResetScaleCards(_buffCards);
    ResetScaleCards(_overrideBuffCards);
    OnBackOverrideBuffInitialise();
    ResetInstruction();
}

void PhaseBuffManager::ApplyReplacement() {
    if (_newBuffToPut) {
        _buffableEntity->OverrideResetBuff(_overridedBuff, _newBuffToPut);
        // The new buff has been in the shown pool since it was drawn. If X replaces A, A goes into
        // that pool and can be offered again after a refill, while X leaves it.
        AddShowedBuffs(_overridedBuff);
        TakeFromPools(_newBuffToPut);
    }
    ClearReplacement();
}

void PhaseBuffManager::ClearReplacement() {
    _selectedBuffCard = nullptr;
    _overridedBuff = nullptr;
    _newBuffToPut = nullptr;
}

// Closing

void PhaseBuffManager::HideBuffs(bool forceClose) {
    if (!forceClose && !IsOpen()) return;
    // Cards that are still to be dealt stay in the pack.
    StopAllRoutines();
    if (Mediator::Instance) Mediator::Instance->RemoveActiveElement(this);
    HideContinueButton();
    HideInstruction();
    // A forced close does not apply a pending swap or start the dungeon; the next `ShowBuffs`
    // clears the swap.
    if (forceClose) {
        HidePanels();
    } else {
        StartRoutine(IHideCards());
    }
}

Routine PhaseBuffManager::IHideCards() {
    _state = State::Closing;
    // Done before the first wait, so the swap reaches the entity before the dungeon is generated.
    ApplyReplacement();
    EnableBuffCards(false, _overrideBuffCards);
    OnBackOverrideBuffInitialise();
    for (size_t i = 0; i < _buffCards.size(); ++i) {
        _buffCards[i]->DisableInteractable();
        _buffCards[i]->HideBuffCard(_timeToScaleDefault);
        // With a full row there must be at least as many held cards as cards on offer, or `at`
        // throws.
        if (MaxBuffsReached()) _overrideBuffCards.at(i)->HideBuffCard(_timeToScaleDefault);
        co_await NextFrame();
    }
    // The last card needs one scaling time to shrink; the panels are switched off only after two.
    co_await Seconds(2 * _timeToScaleDefault);

    HidePanels();
    _loadingManager->StartGenerateDungeon();
}

void PhaseBuffManager::HidePanels() {
    for (const Ref<BuffCard>& card : _buffCards) card->GetObject().SetActive(false);
    for (const Ref<BuffCard>& card : _overrideBuffCards) card->GetObject().SetActive(false);
    _buffOverrideContainer->SetActive(false);
    _buffsContainer->SetActive(false);
    _state = State::Closed;
}

// The panel

void PhaseBuffManager::OnBackOverrideBuffInitialise() { Arrange(1, 1, _startSelectBuffHeight); }

void PhaseBuffManager::Arrange(float containerScale, float layoutScale, float textHeight) {
    ScaleTo(*_buffOverrideContainer, containerScale, _timeToScaleDefault);
    ScaleTo(*_buffsLayout, layoutScale, _timeToScaleDefault);
    RectTransform& text = _selectBuffText->GetRectTransform();
    Tweens::KillAll(text);
    Tweens::Property(text, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                     Vec2(text.AnchoredPosition().x, textHeight), _timeToScaleDefault);
}

void PhaseBuffManager::ResetInstruction() {
    _selectBuffText->SetColor(Color::White());
    _selectBuffText->SetText(LocalizationSystem::GetLocalizedText("_SELECTBUFF"));
    PopIn(_selectBuffText->GetObject(), _timeToScaleDefault);
}

void PhaseBuffManager::HideInstruction() { ScaleTo(_selectBuffText->GetObject(), 0, _timeToScaleDefault); }

void PhaseBuffManager::ShowContinueButton() {
    _continueButtonObject->SetInteractable(true);
    PopIn(_continueButtonObject->GetObject(), _timeToScaleDefault);
}

void PhaseBuffManager::HideContinueButton() {
    // Switched off at once, so a click while the button shrinks does nothing.
    _continueButtonObject->SetInteractable(false);
    ScaleTo(_continueButtonObject->GetObject(), 0, _timeToScaleDefault);
}

void PhaseBuffManager::Focus(Object& object) {
    _defaultCardSelection = &object;
    Mediator::Instance->SelectActiveElement();
}

// A null `except` spares no card. Enabling needs a row that is not empty, as the focus goes to its
// first card.
void PhaseBuffManager::EnableBuffCards(bool enable, const Cards& cards, const BuffCard* except) {
    for (const Ref<BuffCard>& card : cards) {
        if (card != except) card->EnableBuffCard(enable);
    }
    if (enable) Focus(cards.front()->GetObject());
}

void PhaseBuffManager::HighLightCards(const Cards& cards, const BuffCard& chosen) {
    for (const Ref<BuffCard>& card : cards) {
        if (card == &chosen) {
            card->HighLightCard(_timeToScaleDefault);
        } else {
            card->UnHighLightCard(_timeToScaleDefault);
        }
    }
}

void PhaseBuffManager::ResetScaleCards(const Cards& cards) {
    for (const Ref<BuffCard>& card : cards) card->ResetCardScale(_timeToScaleDefault);
}

}  // namespace duskar
