/*
 * Checks FormatText, which fills numbered placeholders with its arguments, by a number pattern
 * where one is given. A format it cannot read must throw FormatError.
 */
#include "platform/ui/text/text_format.h"

#include <gtest/gtest.h>

namespace duskar {
namespace {

TEST(TextFormatTest, WritesNumbersByTheirPatterns) {
    // Halves round away from zero, a negative that rounds to zero loses its sign, and 1.005 gives
    // 1.01 although the nearest double lies just below it.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"{0:00}", 7, "07"},
        {"{0:00}", 1234, "1234"},
        {"{0:00}", -3, "-03"},
        {"{0:00.00}", 5, "05.00"},
        {"{0:0}%", 19.5, "20%"},
        {"{0:0}", -0.2, "0"},
        {"{0:0.00}", 1.005, "1.01"},
        {"{0:0.##}", 2.5, "2.5"},
        {"{0:0.##}", 2, "2"},
        {"{0:N0}", 1234567, "1,234,567"},
        {"{0:N0}", 999.5, "1,000"},
        {"{0:N0}", -123, "-123"},
        {"{0:#,0.000}", 1234.5, "1,234.500"},
        {"{0:#,0.000}", 0.25, "0.250"},
        {"{0:F1}", 1234, "1234.0"},
        {"{0:D2}", 5, "05"},
        {"#{0:X2}", 127, "#7F"},
        {"{00}", 40, "40"},
    };
    for (const auto& [format, number, expected] : cases) EXPECT_EQ(FormatText(format, number), expected) << format;
}

TEST(TextFormatTest, FillsPlaceholdersOfEveryKindInAnyOrder) {
    // The triple braces are an escaped brace around a placeholder. The float is written as 0.1,
    // without the digits a double would add.
    EXPECT_EQ(FormatText("{2} {{{0}}} {1} {0}", 3, 0.1f, "oro"), "oro {3} 0.1 3");
}

TEST(TextFormatTest, RejectsFormatsThatCannotBeRead) {
    for (const char* format : {"{", "a }", "{0", "{}", "{1}", "{-1}", "{name}", "{0:Q}", "{99999999999999}"}) {
        EXPECT_THROW(FormatText(format, 1), FormatError) << format;
    }
}

}  // namespace
}  // namespace duskar
