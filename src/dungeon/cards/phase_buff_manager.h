#pragma once

#include <vector>

#include "framework/ui_toolkit/focus/ui_element.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace duskar {

class AllowedBuffsSO;
class BuffCard;
class BuffSO;
class BuffableEntity;
class Button;
class LoadingManager;
class OverrideBuffCard;
class SelectableBuffCard;
class Text;

/// The three cards offered before a boss level, and the row of the buffs held. A player who holds three gives one up
/// for the new card. When the offer closes, the `LoadingManager` on the same object generates the level.
///
/// No buff is offered again until the others have had their turn.
class PhaseBuffManager : public Component, public Varnis::IUIElement {
public:
    static constexpr int MAX_BUFFS = 3;

    static inline Ref<PhaseBuffManager> Instance;

    static void Describe(Fields<PhaseBuffManager>& fields);

    void OnCreate() override;
    void Start() override;

    void ShowBuffs();
    /// Forced, it closes at once and no level follows.
    void HideBuffs(bool forceClose);
    /// From `ShowBuffs` until it starts to close.
    bool IsOpen() const { return _state == State::Dealing || _state == State::Dealt; }

    void ClickCard(SelectableBuffCard& card, const BuffSO* buff);
    /// Chooses a held buff to give up, or takes that choice back. True when the card now shows the new buff.
    bool OverrideCardClicked(OverrideBuffCard& card);

    /// Fills the row with the buffs that the player brought along.
    void AddPlayerBuffs(const BuffableEntity& entity);
    /// Lets a lost buff be offered again.
    void AddShowedBuffs(const BuffSO* buff);
    /// Takes a buff out of the row.
    void RemoveBuff(const BuffSO* buff);
    bool MaxBuffsReached() const { return _currentSelectedBuffs >= MAX_BUFFS; }

    Ref<Object> GetSelectedButtonJoystick() override { return _defaultCardSelection; }
    /// The back action does not close the offer.
    void HideUIElement() override {}

private:
    enum class State { Closed, Dealing, Dealt, Closing };
    using Cards = std::vector<Ref<BuffCard>>;

    /// Three buffs, or none when there are not enough.
    std::vector<const BuffSO*> DrawBuffs();
    void TakeFromPools(const BuffSO* buff);
    void Hold(const BuffSO* buff);

    Routine IDealCards(std::vector<const BuffSO*> buffs);
    Routine IShowHeldCards();
    Routine IHideCards();
    void HidePanels();

    void EnterReplaceMode(SelectableBuffCard& card);
    void UndoReplacement(OverrideBuffCard& card);
    void ApplyReplacement();
    void ClearReplacement();
    void OnBackOverrideBuffInitialise();
    void Arrange(float containerScale, float layoutScale, float textHeight);
    void ResetInstruction();
    void HideInstruction();
    void ShowContinueButton();
    void HideContinueButton();
    void Focus(Object& object);

    void EnableBuffCards(bool enable, const Cards& cards, const BuffCard* except = nullptr);
    void HighLightCards(const Cards& cards, const BuffCard& chosen);
    void ResetScaleCards(const Cards& cards);

    Cards _buffCards;
    Ref<Object> _buffsContainer;
    Ref<Object> _buffsLayout;
    Ref<Text> _selectBuffText;
    Cards _overrideBuffCards;
    Ref<Object> _buffOverrideContainer;
    Ref<Button> _continueButtonObject;

    const AllowedBuffsSO* _allowedBuffs = nullptr;
    /// Offered only to a player who has a pet.
    const BuffSO* _petCard = nullptr;
    Ref<BuffableEntity> _buffableEntity;
    float _timeToScaleDefault = 0.19f;
    float _timeBetweenCard = 0;

    // The arrangement while a held buff is being chosen
    Color _colorBuffTextSelection;
    float _scaleBuffTextSelection = 1;
    float _durationBuffTextSelection = 1;
    float _buffLayoutScaleSelection = 1;
    float _containerScaleSelection = 1;
    float _selectBuffHeightSelection = 0;

    Ref<LoadingManager> _loadingManager;
    float _startSelectBuffHeight = 0;
    State _state = State::Closed;
    /// Not offered since the last refill, and offered but not taken.
    std::vector<const BuffSO*> _unshowedBuffs;
    std::vector<const BuffSO*> _showedBuffs;
    int _currentSelectedBuffs = 0;
    Ref<SelectableBuffCard> _selectedBuffCard;
    const BuffSO* _overridedBuff = nullptr;
    const BuffSO* _newBuffToPut = nullptr;
    Ref<Object> _defaultCardSelection;
};

}  // namespace duskar
