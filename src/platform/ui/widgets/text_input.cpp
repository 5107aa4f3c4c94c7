/*
 * Keeps the typed text as decoded code points with a caret index into them, and shows through the
 * label only the stretch that fits. Clicks and submits lead to `BeginEditing`; from then on
 * `Update` feeds each keystroke through `Type` and `PressKey` and calls `Show`, which picks the
 * visible stretch, places the caret image and restarts its blink. `EndEditing` is the one way out,
 * whether by key, deselection, disabling or a press elsewhere.
 */
#include "platform/ui/widgets/text_input.h"

#include "platform/assets/fields.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/utf8.h"

namespace duskar {
namespace {

constexpr char32_t PASSWORD_DOT = U'•';
constexpr char32_t DELETE_CODE = 0x7F;
constexpr float CARET_WIDTH = 4;
constexpr double BLINK_SECONDS = 1;

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }
bool IsAsciiLetter(char32_t code) { return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z'); }
bool IsAccentedLetter(char32_t code) { return code >= U'À' && code <= U'ÿ' && code != U'×' && code != U'÷'; }

}  // namespace

void TextInput::Describe(Fields<TextInput>& fields) {
    Selectable::Describe(fields);
    fields.Required("label", &TextInput::_label);
    fields.Optional("placeholder", &TextInput::_placeholder);
    fields.Optional("text", &TextInput::AuthorText);
    fields.Optional("characterLimit", &TextInput::_characterLimit);
    fields.Optional("contentType", &TextInput::_contentType);
    fields.Optional("onValueChanged", &TextInput::OnValueChanged);
    fields.Optional("onEndEdit", &TextInput::OnEndEdit);
}

// Only stores the text and raises no event; `OnCreate` is what shows it.
void TextInput::AuthorText(const std::string& text) { _text = Utf8::Decode(text); }

void TextInput::OnCreate() {
    _label->SetRichText(false);
    _label->SetWrap(false);
    _caretImage = Object::Create("Caret", &_label->GetObject())->AddComponent<Image>();
    // Both anchors sit at the label's centre, which is why `Show` subtracts that centre from the
    // caret's x.
    _caretImage->GetRectTransform().SetAnchors({Vec2(0.5f), Vec2(0.5f)});
    _caretImage->SetEnabled(false);
    Show();
}

void TextInput::OnDisable() {
    EndEditing();
    Selectable::OnDisable();
}

std::string TextInput::GetText() const { return Utf8::Encode(_text); }

void TextInput::SetText(const std::string& text) {
    // The caret moves to the end because its old index could lie past a shorter text.
    const std::u32string before = std::exchange(_text, Utf8::Decode(text));
    _caret = _text.size();
    Show();
    if (_text != before) OnValueChanged.Raise(GetText());
}

void TextInput::SetContentType(InputContentType type) {
    _contentType = type;
    Show();
}

void TextInput::BeginEditing() {
    if (_isEditing || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Selecting comes first: if it deselects another field, that field's `EndEditing` turns text
    // entry off, which must happen before it is turned on here.
    Select();
    _isEditing = true;
    _editingSinceFrame = Time::Frame();
    _textBeforeEditing = _text;
    _caret = _text.size();
    Input::SetTextEntry(true);
    Show();
}

void TextInput::EndEditing() {
    // The flag falls before the event is raised, so a handler that deselects or disables the field
    // finds the editing over, and `OnEndEdit` is raised once per editing.
    if (!std::exchange(_isEditing, false)) return;
    Input::SetTextEntry(false);
    Show();
    OnEndEdit.Raise(GetText());
}

void TextInput::OnPointerClick(const PointerEvent& event) {
    BeginEditing();
    if (!_isEditing) return;
    const float x = _label->GetRectTransform().ScreenToLocal(event.position).x;
    // Steps past each character whose middle lies left of the pointer. With caret positions 0, 10
    // and 20, an x of 14 passes 5 but not 15, so the index is 1.
    int index = 0;
    while (index < _label->CharacterCount() && x > (_label->CaretX(index) + _label->CaretX(index + 1)) / 2) ++index;
    _caret = _firstShown + index;
    Show();
}

void TextInput::OnSubmit() {
    if (_isEditing) {
        EndEditing();
    } else {
        BeginEditing();
    }
}

void TextInput::OnDeselect() {
    EndEditing();
    Selectable::OnDeselect();
}

void TextInput::Update() {
    // The Enter that began the editing is among that frame's keystrokes.
    if (!_isEditing || Time::Frame() == _editingSinceFrame) return;

    // Compared once after all keystrokes of the frame, so several raise one event and those that
    // cancel out raise none.
    const std::u32string before = _text;
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Keystrokes that follow an Enter or Escape in the same frame are dropped.
        if (!_isEditing) break;
        Type(keystroke.text);
        PressKey(keystroke.key);
        Show();
    }
    if (_text != before) OnValueChanged.Raise(GetText());

    const bool pressedElsewhere =
        Input::PointerButton().pressed && !GetRectTransform().ContainsScreenPoint(Input::PointerPosition());
    if (pressedElsewhere || Input::Action("Cancel").pressed || !IsInteractable()) EndEditing();
    // Lit in the first half of each period: on at 0.3 s, off at 0.7 s, on again at 1.2 s.
    _caretImage->SetEnabled(_isEditing && std::fmod(Time::RealNow() - _blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2);
}

bool TextInput::Accepts(char32_t code) const {
    const auto lacks = [this](char32_t wanted) { return _text.find(wanted) == std::u32string::npos; };
    if (code < U' ' || code == DELETE_CODE) return false;
    // A limit of 0 means none. Code points are counted, not bytes, so an accented letter counts
    // once.
    if (_characterLimit > 0 && std::ssize(_text) >= _characterLimit) return false;

    // Nothing may go in front of a minus: with "-5" and the caret at 0, both a digit and a second
    // minus are refused. With "5" and the caret at 0, a minus is taken.
    const bool isBeforeSign = _caret == 0 && !lacks(U'-');
    const bool fitsInteger = !isBeforeSign && (IsDigit(code) || (code == U'-' && _caret == 0));
    switch (_contentType) {
        case InputContentType::IntegerNumber: return fitsInteger;
        case InputContentType::DecimalNumber: return fitsInteger || (code == U'.' && lacks(U'.') && !isBeforeSign);
        case InputContentType::Alphanumeric: return IsDigit(code) || IsAsciiLetter(code) || IsAccentedLetter(code);
        case InputContentType::EmailAddress: return code > U' ' && code < DELETE_CODE && (code != U'@' || lacks(U'@'));
        default: return true;
    }
}

void TextInput::Type(const std::string& text) {
    for (const char32_t code : Utf8::Decode(text)) {
        if (Accepts(code)) _text.insert(_caret++, 1, code);
    }
}

void TextInput::PressKey(Key key) {
    switch (key) {
        // Subtracts 0 at the start of the text, so the unsigned index cannot wrap round.
        case Key::Left: _caret -= _caret > 0; break;
        case Key::Right: _caret += _caret < _text.size(); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _text.size(); break;
        case Key::Delete: _text.erase(_caret, 1); break;
        case Key::Backspace:
            if (_caret > 0) _text.erase(--_caret, 1);
            break;
        case Key::Escape:
            // The text is put back before `EndEditing`, so `OnEndEdit` carries the earlier one.
            // The caret is reset because its index may lie past the end of that text.
            _text = _textBeforeEditing;
            _caret = 0;
            EndEditing();
            break;
        case Key::Enter:
        case Key::Back: EndEditing(); break;
        default: break;
    }
}

void TextInput::ShowFrom(size_t first, size_t end) {
    // One dot per code point keeps the caret's index the same in the dots as in the text.
    const bool isSecret = _contentType == InputContentType::Password;
    _label->SetText(
        Utf8::Encode(isSecret ? std::u32string(end - first, PASSWORD_DOT) : _text.substr(first, end - first)));
}

void TextInput::Show() {
    if (!_caretImage || !_label) return;
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_isEditing);

    const float room = _label->GetRectTransform().Size().x;
    // Measuring changes the label, so the last call made also decides what stays on show. A label
    // without width yet counts as fitting everything.
    const auto overflows = [&](size_t first, size_t end) {
        ShowFrom(first, end);
        return room > 0 && _label->PreferredSize(X_AXIS) > room;
    };
    // Drops characters from the front until the caret fits, then from the end, but never past the
    // caret. With 10 equal characters, room for 6 and the caret at 8, the start moves to 2 and the
    // end to 8. Without editing the caret counts as 0, so the beginning of the text shows.
    const size_t caret = _isEditing ? _caret : 0;
    size_t end = _text.size();
    _firstShown = 0;
    while (_firstShown < caret && overflows(_firstShown, caret)) ++_firstShown;
    while (overflows(_firstShown, end) && end > caret) --end;

    _blinkStart = Time::RealNow();
    _caretImage->SetEnabled(_isEditing);
    if (!_isEditing) return;
    _caretImage->SetColor(_label->GetColor());
    _caretImage->GetRectTransform().SetSizeDelta({CARET_WIDTH, _label->FontSize()});
    const float x = _label->CaretX(static_cast<int>(caret - _firstShown));
    _caretImage->GetRectTransform().SetAnchoredPosition({x - _label->GetRectTransform().LocalRect().Center().x, 0});
}

}  // namespace duskar
