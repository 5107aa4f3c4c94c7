#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace duskar {

class Text;

/// One stat line of the weapon book and of the weapon comparator: an icon and a value, which may be marked against
/// another weapon's. Each setter shows the line.
class BookStat : public Component {
public:
    static void Describe(Fields<BookStat>& fields);

    BookStat& SetText(int value);
    /// Rounded to two decimals, halves to even, without trailing zeros.
    BookStat& SetText(float value, const std::string& suffix);
    BookStat& SetText(const std::string& text);
    BookStat& SetColor(Color color);
    BookStat& SetActive(bool active);

    /// The value after the prefix, and a mark for how it compares unless `comparedValue` is 0.
    BookStat& SetCompareText(int value, int comparedValue, bool isInverse, const std::string& extraInitialText);
    BookStat& SetCompareDecimalText(float value, float comparedValue, const std::string& extraText, bool isInverse);

    /// The name of the inline sprite that marks the comparison. With `isInverse`, lower is better.
    static std::string GetComparisonResult(float value, float comparedValue, bool isInverse);
    static std::string DecimalText(float value);

    /// Moves a long value and its icon left, so that both stay in the line.
    void AlignText(int rawLength);

    const std::string& GetText() const;

    Event<> OnStatActive;

private:
    Ref<Text> _statTextMesh;
    Ref<Object> _iconImage;
};

}  // namespace duskar
