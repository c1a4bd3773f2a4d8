/*
 * Checks the UTF-8 helpers: NaprawUtf8 passes valid text through byte for byte and replaces bad
 * bytes, PoprawnyUtf8 only judges, and DekodujUtf8 yields code points.
 */
#include "podstawa/Utf8.h"

#include <gtest/gtest.h>

using namespace wg;

TEST(Utf8, ValidTextIsUnchangedAndInvalidBytesAreReplaced) {
    EXPECT_EQ(NaprawUtf8("Zażółć gęślą jaźń —°‰"), "Zażółć gęślą jaźń —°‰");
    EXPECT_TRUE(PoprawnyUtf8("ĄĘ"));
    // Windows-1250 "ą" (0xB9), a truncated sequence, an overlong form and a surrogate.
    EXPECT_EQ(NaprawUtf8("a\xB9z"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(NaprawUtf8("x\xC4"), "x\xEF\xBF\xBD");
    // Each byte of the overlong pair is replaced on its own, giving two replacements.
    EXPECT_EQ(NaprawUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(NaprawUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_FALSE(PoprawnyUtf8("\xF5\x80\x80\x80"));
    EXPECT_EQ(DekodujUtf8("ą😀"), (std::u32string{0x105, 0x1F600}));
}
