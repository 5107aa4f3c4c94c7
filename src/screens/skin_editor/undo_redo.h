#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "screens/skin_editor/skin_editor_visual.h"

namespace duskar {

class Button;

/// The editor's history of strokes. Each step puts colours back; running one gives its opposite for the other stack.
class UndoRedo : public Component {
public:
    static inline Ref<UndoRedo> instance;

    static void Describe(Fields<UndoRedo>& fields);

    void Start() override;

    void Undo();
    void Redo();

    /// A new edit: it makes whatever could be redone unreachable.
    void AddUndoAction(PaintStep step);
    void AddRedoAction(PaintStep step);
    void ClearUndoActions();
    void ClearRedoActions();
    void ClearActions();

    bool CanUndo() const { return !_undoActions.empty(); }
    bool CanRedo() const { return !_redoActions.empty(); }

private:
    void PushUndo(PaintStep step);
    void RefreshButtons();

    Ref<Button> _undoButton;
    Ref<Button> _redoButton;
    std::vector<PaintStep> _undoActions;
    std::vector<PaintStep> _redoActions;
};

}  // namespace duskar
