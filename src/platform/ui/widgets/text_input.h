#pragma once

#include <string>

#include "platform/input/controls.h"
#include "platform/ui/widgets/selectable.h"

namespace duskar {

class Text;

/// Which characters a `TextInput` takes. A password is shown as dots.
enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, EmailAddress };

/// One line that the player types. Editing starts with a click or a submit, and ends with Enter, with Escape, which
/// puts the earlier text back, or by going elsewhere.
///
///     components:
///       Image: {sprite: ui/input}
///       TextInput: {label: ./Label, placeholder: ./Hint, characterLimit: 12, contentType: Alphanumeric}
///     children:
///       - {name: Hint, components: {Text: {text: Name, align: left, margin: [24, 0], color: "#ffffff60"}}}
///       - {name: Label, components: {Text: {align: left, margin: [24, 0]}}}
class TextInput : public Selectable {
public:
    static void Describe(Fields<TextInput>& fields);

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    std::string GetText() const;
    /// Raises `OnValueChanged` if it is a new text. Code is not held to the content type or the limit.
    void SetText(const std::string& text);
    InputContentType GetContentType() const { return _contentType; }
    void SetContentType(InputContentType type);

    bool IsEditing() const { return _isEditing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;
    void OnDeselect() override;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

private:
    void AuthorText(const std::string& text);
    bool Accepts(char32_t code) const;
    void Type(const std::string& text);
    void PressKey(Key key);
    /// Shows as much of the text as fits round the caret.
    void Show();
    void ShowFrom(size_t first, size_t end);

    Ref<Text> _label;
    Ref<Object> _placeholder;
    int _characterLimit = 0;
    InputContentType _contentType = InputContentType::Standard;

    std::u32string _text;
    std::u32string _textBeforeEditing;
    size_t _caret = 0;
    size_t _firstShown = 0;
    bool _isEditing = false;
    int64_t _editingSinceFrame = 0;
    double _blinkStart = 0;
    Ref<Image> _caretImage;
};

}  // namespace duskar
