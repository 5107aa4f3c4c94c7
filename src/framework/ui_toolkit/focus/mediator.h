#pragma once

#include <vector>

#include "framework/ui_toolkit/focus/ui_element.h"
#include "platform/scene/component.h"

namespace duskar::Varnis {

/// The scene's stack of open panels, newest on top. It gives the top one the selection, tells the game whether any is
/// open, and closes them all when a desktop window loses focus.
class Mediator : public Component {
public:
    static inline Ref<Mediator> Instance;

    void OnCreate() override;
    void OnAppFocus(bool focused) override;

    /// Does nothing for a panel that is stacked already.
    void AddActiveElement(const Ref<IUIElement>& activeElement);
    /// From wherever it stands. Does nothing for a panel that is not stacked.
    void RemoveActiveElement(const Ref<IUIElement>& activeElement);
    bool IsElementActive(const IUIElement* element) const;
    /// The top, if any.
    Ref<IUIElement> LastActiveElement() const;
    bool UIActive() const { return !_activeElements.empty(); }

    /// Selects the top panel's button, or nothing when no panel is open. Phones have no selection.
    void SelectActiveElement();
    void SelectActiveElement(const Ref<IUIElement>& lastActive);

    /// Closes the panels from the top down, but not on a phone or while the game is paused.
    void HideAllActiveElements();
    bool GameIsPaused() const { return _gameIsPaused; }
    void SetGameIsPaused(bool paused) { _gameIsPaused = paused; }

    /// After every push and removal, with the top or nothing.
    Event<Ref<IUIElement>> OnLastActiveElementHasChanged;
    /// After that, when the first panel has opened or the last has closed.
    Event<bool> OnUIActive;

private:
    void AnnounceChange();
    Routine IRestoreSelection();

    std::vector<Ref<IUIElement>> _activeElements;
    bool _gameIsPaused = false;
    bool _uiActive = false;
};

}  // namespace duskar::Varnis
