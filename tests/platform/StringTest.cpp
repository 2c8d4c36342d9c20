/*
 * Checks the conversions between UTF-16 strings and UTF-8 or Latin-1 bytes, including input that
 * has no exact counterpart.
 */
#include <gtest/gtest.h>

#include "platform/String.h"

using namespace platform;

TEST(StringConversion, Utf8RoundTripsEveryKindOfCharacter) {
    struct Case { String text; std::string utf8; };
    const Case cases[] = {
        {u"", ""},
        {u"Zellomar", "Zellomar"},
        {u"Caf\u00e9 \u00fc", "Caf\xc3\xa9 \xc3\xbc"},
        {u"\u20ac", "\xe2\x82\xac"},
        {u"\U0001F3B2", "\xf0\x9f\x8e\xb2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToUtf8(c.text), c.utf8);
        EXPECT_EQ(FromUtf8(c.utf8), c.text);
    }
}

// 0xE9 announces a three-byte sequence, but "z" can't continue it, so the byte becomes U+00E9. A
// lone 0xC3 is cut short likewise.
TEST(StringConversion, BrokenUtf8FallsBackToOneCharacterPerByte) {
    EXPECT_EQ(FromUtf8("a\xe9z"), String(u"a\u00e9z"));
    EXPECT_EQ(FromUtf8("\xc3"), String(u"\u00c3"));
}

TEST(StringConversion, Latin1KeepsBytesAndMarksWideCharacters) {
    EXPECT_EQ(ToLatin1(u"A\u00ff\u0100"), std::string("A\xff?"));
    EXPECT_EQ(FromLatin1("\x01\xfe"), String(u"\u0001\u00fe"));
}
