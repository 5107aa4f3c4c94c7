/*
 * Parses hex colours of three, six and eight digits and checks how they are written back.
 */
#include "platform/core/color.h"

#include <gtest/gtest.h>

namespace duskar {

TEST(ColorTest, ReadsEveryHexFormAndNothingElse) {
    // A short form doubles its digits, f to FF and 8 to 88, and a missing alpha becomes FF.
    EXPECT_EQ(Color::FromHex("#f80")->ToHex(), "#FF8800FF");
    EXPECT_EQ(Color::FromHex("#120d1a")->ToHex(), "#120D1AFF");
    EXPECT_EQ(Color::FromHex("#120d1a80")->ToHex(), "#120D1A80");
    // The last text has a valid length, so the sign must be refused as a digit.
    for (const char* text : {"", "#", "120d1a", "#12", "#120d1g", "#-12345"})
        EXPECT_FALSE(Color::FromHex(text)) << text;
}

}  // namespace duskar
