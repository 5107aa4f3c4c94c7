/*
 * Keeps the edit history as two stacks of paint steps, the newest at the back. Undo and Redo take
 * the last step of one stack, have its part repaint it, and push the opposite that this returns
 * onto the other. Whatever changes a stack then refreshes the buttons, so that they show what can
 * be done.
 */
#include "screens/skin_editor/undo_redo.h"

#include "platform/assets/fields.h"
#include "platform/ui/widgets/button.h"

namespace duskar {

void UndoRedo::Describe(Fields<UndoRedo>& fields) {
    fields.Required("undoButton", &UndoRedo::_undoButton);
    fields.Required("redoButton", &UndoRedo::_redoButton);
    fields.Action("Undo", &UndoRedo::Undo);
    fields.Action("Redo", &UndoRedo::Redo);
}

void UndoRedo::Start() {
    instance = this;
    RefreshButtons();
}

void UndoRedo::Undo() {
    if (_undoActions.empty()) return;
    PaintStep step = std::move(_undoActions.back());
    _undoActions.pop_back();
    // A step whose part is null is dropped, and nothing goes to the other stack.
    if (step.part) {
        PaintStep opposite = step.part->Repaint(step);
        if (!opposite.cells.empty()) _redoActions.push_back(std::move(opposite));
    }
    RefreshButtons();
}

void UndoRedo::Redo() {
    if (_redoActions.empty()) return;
    PaintStep step = std::move(_redoActions.back());
    _redoActions.pop_back();
    if (step.part) {
        PaintStep opposite = step.part->Repaint(step);
        // Pushed directly, since AddUndoAction would clear the steps still to be redone: with
        // three of them, one Redo must leave two.
        if (!opposite.cells.empty()) _undoActions.push_back(std::move(opposite));
    }
    RefreshButtons();
}

void UndoRedo::AddUndoAction(PaintStep step) {
    _redoActions.clear();
    PushUndo(std::move(step));
}

void UndoRedo::AddRedoAction(PaintStep step) {
    _redoActions.push_back(std::move(step));
    RefreshButtons();
}

void UndoRedo::ClearUndoActions() {
    _undoActions.clear();
    RefreshButtons();
}

void UndoRedo::ClearRedoActions() {
    _redoActions.clear();
    RefreshButtons();
}

void UndoRedo::ClearActions() {
    _undoActions.clear();
    _redoActions.clear();
    RefreshButtons();
}

void UndoRedo::PushUndo(PaintStep step) {
    _undoActions.push_back(std::move(step));
    RefreshButtons();
}

void UndoRedo::RefreshButtons() {
    if (_undoButton) _undoButton->SetInteractable(CanUndo());
    if (_redoButton) _redoButton->SetInteractable(CanRedo());
}

}  // namespace duskar
