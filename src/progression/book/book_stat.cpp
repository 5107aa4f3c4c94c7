/*
 * Fills one line of the weapon book with a value and, when there is something to compare it with,
 * a sprite tag marking it as higher, lower or equal. The text setters end in the string overload
 * of SetText, which writes the label and then shows the line through SetActive, where the event is
 * raised. Decimal values pass through DecimalText first, and SetCompareDecimalText also shifts the
 * label and icon by the length of the number.
 */
#include "progression/book/book_stat.h"

#include <cmath>

#include "framework/utils/rects.h"
#include "platform/assets/fields.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text/text.h"
#include "platform/ui/text/text_format.h"

namespace duskar {
namespace {

/// The x at which the text and its icon stand, by the length of the text.
constexpr float SHORT_X = 0;
constexpr float FIVE_X = -19;
constexpr float LONG_X = -32;

std::string Mark(float value, float comparedValue, bool isInverse) {
    return " <sprite name=" + BookStat::GetComparisonResult(value, comparedValue, isInverse) + ">";
}

}  // namespace

void BookStat::Describe(Fields<BookStat>& fields) {
    fields.Required("statTextMesh", &BookStat::_statTextMesh);
    fields.Optional("iconImage", &BookStat::_iconImage);
}

const std::string& BookStat::GetText() const { return _statTextMesh->GetText(); }

BookStat& BookStat::SetText(int value) { return SetText(std::to_string(value)); }

BookStat& BookStat::SetText(float value, const std::string& suffix) { return SetText(DecimalText(value) + suffix); }

BookStat& BookStat::SetText(const std::string& text) {
    _statTextMesh->SetText(text);
    return SetActive(true);
}

BookStat& BookStat::SetColor(Color color) {
    _statTextMesh->SetColor(color);
    return SetActive(true);
}

// The event is raised on each call with true, even if the line was showing already, so SetText
// followed by SetColor raises it twice.
BookStat& BookStat::SetActive(bool active) {
    GetObject().SetActive(active);
    if (active) OnStatActive.Raise();
    return *this;
}

std::string BookStat::DecimalText(float value) {
    // Rounded here to even; the pattern's own rounding then has nothing left to do.
    const double rounded = std::nearbyint(static_cast<double>(value) * 100) / 100;
    const std::string text = FormatNumber(rounded, "0.##");
    // A value such as -0.001 rounds to negative zero, whose sign is dropped here.
    return text == "-0" ? "0" : text;
}

BookStat& BookStat::SetCompareText(int value, int comparedValue, bool isInverse, const std::string& extraInitialText) {
    std::string text = extraInitialText + std::to_string(value);
    if (comparedValue != 0) {
        text += Mark(static_cast<float>(value), static_cast<float>(comparedValue), isInverse);
    }
    return SetText(text);
}

BookStat& BookStat::SetCompareDecimalText(float value, float comparedValue, const std::string& extraText,
                                          bool isInverse) {
    const std::string decimal = DecimalText(value) + extraText;
    std::string text = decimal;
    const bool marked = comparedValue != 0;
    if (marked) text += Mark(value, comparedValue, isInverse);
    SetText(text);
    // The whole sprite tag counts as one character: 12.5 with a mark and no extra text has length
    // 5 and moves to -19, without the mark it has length 4 and stays at 0.
    AlignText(static_cast<int>(decimal.size()) + (marked ? 1 : 0));
    return *this;
}

std::string BookStat::GetComparisonResult(float value, float comparedValue, bool isInverse) {
    // An inverse comparison keeps the direction and changes only the sprite: 3 against 5 gives
    // ILower instead of Lower.
    if (value > comparedValue) return isInverse ? "IHigher" : "Higher";
    if (value < comparedValue) return isInverse ? "ILower" : "Lower";
    return "Mid";
}

void BookStat::AlignText(int rawLength) {
    const float x = rawLength < 5 ? SHORT_X : rawLength == 5 ? FIVE_X : LONG_X;
    UtilsClass::SetXAnchoredPosition(RectTransform::Of(_statTextMesh->GetObject()), x);
    // The icon is an optional field, so a line without one moves its text alone.
    if (_iconImage) UtilsClass::SetXAnchoredPosition(RectTransform::Of(*_iconImage), x);
}

}  // namespace duskar
