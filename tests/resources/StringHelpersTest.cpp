/*
 * Pins down the text, number and list helpers through tables of inputs and expected results. The
 * functions work on their arguments alone, so the tests need no fixture and can run in any order.
 * Most rows are edge cases that callers depend on: missing separators, empty texts, positions
 * outside the text, numbers too large for an int. Word wrapping gets its measuring function from
 * the test, which makes the expected lines countable by hand.
 */
#include <gtest/gtest.h>

#include "core/TextPadding.h"
#include "resources/StringHelpers.h"

namespace {

struct SplitCase {
    const char16_t* text;
    const char16_t* separator;
    const char16_t* first;
    const char16_t* last;
};

TEST(StringHelpers, SplitAtFirstSeparator) {
    // Only the first separator splits, so A=B=C leaves B=C as the second part. Without a separator
    // the whole text is the first part and the second is empty, the same kind of result as for
    // NAME= with nothing after it.
    const SplitCase cases[] = {
        {u"NAME=value", u"=", u"NAME", u"value"},
        {u"A=B=C", u"=", u"A", u"B=C"},
        {u"plain", u"=", u"plain", u""},
        {u"NAME=", u"=", u"NAME", u""},
        {u"=value", u"=", u"", u"value"},
        {u"a==b", u"==", u"a", u"b"},
        {u"", u"=", u"", u""},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(ccFirstStringToSub(c.text, c.separator), c.first) << platform::ToUtf8(c.text);
        EXPECT_EQ(ccLastStringToSub(c.text, c.separator), c.last) << platform::ToUtf8(c.text);
    }
}

TEST(StringHelpers, SplittersKeepEmptyPiecesButNoTrailingOne) {
    struct Case {
        const char16_t* text;
        std::vector<String> pieces;
    };
    // A separator at the end closes the last piece and does not open an empty one, so "a," gives
    // one piece while ",a" gives two.
    const Case cases[] = {
        {u"", {}},
        {u"a,,b", {u"a", u"", u"b"}},
        {u",a", {u"", u"a"}},
        {u"a,", {u"a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vqSplitCommaSeperatedStringIntoLines(c.text), c.pieces) << platform::ToUtf8(c.text);
    EXPECT_EQ(vqSplitEqualSeperatedStringIntoLines(u"=x"), (std::vector<String>{u"", u"x"}));
    EXPECT_EQ(vqSplitMinusSeperatedStringIntoLines(u"1-2"), (std::vector<String>{u"1", u"2"}));
}

TEST(StringHelpers, ChopLeavesTheRestAfterTheSeparator) {
    String text = u"one,two,three";
    // The text is passed by reference and shortened past the separator, so repeated calls walk
    // through a list. Without a separator the whole text is returned and the variable becomes
    // empty, which can end such a walk.
    EXPECT_EQ(ccFirstStringToSubChop(text, u","), u"one");
    EXPECT_EQ(text, u"two,three");
    String single = u"alone";
    EXPECT_EQ(ccFirstStringToSubChop(single, u","), u"alone");
    EXPECT_EQ(single, u"");
}

TEST(StringHelpers, SplitIntoLinesDropsOnlyTheCrBeforeLf) {
    struct Case {
        const char16_t* text;
        std::vector<String> lines;
    };
    // A CR that is not followed by LF belongs to the line, and an empty line in the middle is
    // kept.
    const Case cases[] = {
        {u"", {}},
        {u"a\r\nb\r\n", {u"a", u"b"}},
        {u"a\nb", {u"a", u"b"}},
        {u"a\n\nb", {u"a", u"", u"b"}},
        {u"a\rb\n", {u"a\rb"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ccSplitStringIntoLines(c.text), c.lines);
}

TEST(StringHelpers, Padding) {
    EXPECT_EQ(ccPadWithChar(u"", 3, u"."), u"...");
    EXPECT_EQ(ccPadWithChar(u"", 0, u"."), u"");
    // A length of zero or less adds nothing, and a text already longer than the length is not cut.
    EXPECT_EQ(ccPadWithChar(u"", -2, u"."), u"");
    EXPECT_EQ(ccPadWithChar(u"abcd", 3, u"."), u"abcd");
    EXPECT_EQ(ccPadWithZeros(u"7", 3), u"007");
    // The padding goes in front of the text despite the name, so the text ends up on the right.
    EXPECT_EQ(ccPadRightWithChar(u"7", 3, u" "), u"  7");
    // An empty padding cannot grow the text; it must not hang.
    EXPECT_EQ(ccPadWithChar(u"a", 5, u""), u"a");
}

TEST(StringHelpers, TrimAndMid) {
    // Line breaks are removed inside the text too, which joins a and b, while blanks and tabs go
    // from the ends.
    EXPECT_EQ(vqTrimNewline(u"  a\r\nb \t"), u"ab");
    EXPECT_EQ(vqTrimLeadingZeros(u"0050"), u"50");
    EXPECT_EQ(vqTrimLeadingZeros(u"000"), u"");
    // The sign comes first, so the zero behind it is not a leading one.
    EXPECT_EQ(vqTrimLeadingZeros(u"-05"), u"-05");
    // Positions count from 1, and the length is cut at the end of the text.
    EXPECT_EQ(ccMid(u"abcdef", 2, 3), u"bcd");
    EXPECT_EQ(ccMid(u"abcdef", 5, 10), u"ef");
    // Position 0 lies before the first character and still uses up one of the three, so two are
    // left.
    EXPECT_EQ(ccMid(u"abcdef", 0, 3), u"ab");
    EXPECT_EQ(ccMid(u"abcdef", 7, 1), u"");
    EXPECT_EQ(ccMid(u"abcdef", 1, -1), u"");
    EXPECT_EQ(ccAddQuotes(u"x"), u"\"x\"");
}

TEST(StringHelpers, CaseChangesLettersOnly) {
    // The division sign at F7 lies among the lower-case letters, 32 above the multiplication sign
    // at D7. Shifting the whole range by 32 would turn one into the other.
    EXPECT_EQ(ccUpper(u"Full Screen=0 \u00e9\u00f7"), u"FULL SCREEN=0 \u00c9\u00f7");
    EXPECT_EQ(ccLower(u"Data/PAK \u00c9\u00d7"), u"data/pak \u00e9\u00d7");
}

// Names asked for every tick are compared with a stored upper-cased name
// in place; the answer must be the one an upper-cased copy would give.
TEST(StringHelpers, InPlaceUpperComparisonAgreesWithUpperCasedCopies) {
    struct Case {
        const char16_t* text;
        const char16_t* upper;
        bool equal;
    };
    // Only the first text is folded; the second must already be upper-cased, which is why two
    // equal lower-case names do not match. The letter at FF has its capital outside Latin-1 and
    // stays as it is.
    const Case cases[] = {
        {u"highscore", u"HIGHSCORE", true},  {u"HighScore", u"HIGHSCORE", true},
        {u"highscore", u"highscore", false}, {u"highscor", u"HIGHSCORE", false},
        {u"highscores", u"HIGHSCORE", false}, {u"", u"", true},
        {u"caf\u00e9", u"CAF\u00c9", true},  {u"\u00f7", u"\u00f7", true},
        {u"\u00f7", u"\u00d7", false},       {u"\u00ff", u"\u00ff", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ccEqualsUpper(c.text, c.upper), c.equal) << platform::ToUtf8(c.text);
        EXPECT_EQ(ccEqualsUpper(c.text, c.upper), ccUpper(c.text) == c.upper) << platform::ToUtf8(c.text);
        EXPECT_EQ(ccUpperKey(c.text), ccUpper(c.text));
    }
    // Starts with more text than the result needs, to show that composing replaces the old content
    // and leaves no tail of it.
    String buffer = u"an earlier, longer text that leaves its room";
    EXPECT_EQ(ccComposeInto(buffer, {u"Score: ", String(u"12"), u"!"}), u"Score: 12!");
    EXPECT_EQ(buffer, u"Score: 12!");
}

TEST(StringHelpers, LenientNumbers) {
    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // digit, so 2=3 is 2. No digits at all give 0, and values too large stop at the limits of int.
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int.
    const std::pair<const char16_t*, int> cases[] = {
        {u"42", 42},     {u"  -7", -7},    {u"+3", 3},         {u"2=3", 2},   {u"12abc", 12},
        {u"", 0},        {u"abc", 0},      {u"-", 0},          {u" 1 2", 1},  {u"\t9", 9},
        {u"99999999999", 2147483647},      {u"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ccStringToInt(text), value) << platform::ToUtf8(text);
}

TEST(StringHelpers, NumberFormatting) {
    EXPECT_EQ(ccIntToStringWithSign(5), u"+5");
    EXPECT_EQ(ccIntToStringWithSign(0), u"0");
    EXPECT_EQ(ccIntToStringWithSign(-5), u"-5");
    const struct {
        float value;
        int places;
        const char16_t* text;
    } rounding[] = {{3.14159f, 2, u"3.14"}, {0.05f, 1, u"0.1"}, {5.0f, 0, u"5"},
                    {2.5f, 0, u"3"},        {9.99f, -1, u"0"},  {0.004f, 2, u"0.00"}};
    for (const auto& c : rounding) EXPECT_EQ(ccRoundFloatToString(c.value, c.places), c.text);
    EXPECT_EQ(vqGetMoneyString(1234567), u"$1,234,567");
    EXPECT_EQ(vqGetMoneyString(999), u"$999");
    EXPECT_EQ(vqGetMoneyString(0), u"$0");
    // Each call returns 1 for a letter or digit, so the sum is 3 only if all are accepted;
    // accented letters are not.
    EXPECT_EQ(vqIsAlphaNum('a') + vqIsAlphaNum('Z') + vqIsAlphaNum('5'), 3);
    EXPECT_EQ(vqIsAlphaNum(0xE9) + vqIsAlphaNum('_'), 0);
}

TEST(StringHelpers, ListsAndArrays) {
    EXPECT_EQ(ccListStringIndex(std::vector<String>{u"Abc", u"abc"}, u"abc"), 1);
    EXPECT_EQ(ccListStringIndex(std::vector<String>{u"Abc"}, u"x"), -1);
    std::vector<std::shared_ptr<String>> withNulls{nullptr, std::make_shared<String>(u"a"), nullptr,
                                                   std::make_shared<String>(u"b")};
    // Null slots are skipped and not counted: b sits in slot 3 but is the second real text, so its
    // index is 1.
    EXPECT_EQ(ccListStringIndex(withNulls, u"b"), 1);

    std::vector<String> copy;
    // The bounds are inclusive and -1 means up to the end. Copied texts keep their positions, so
    // slot 0 is left empty.
    ccCopyStringArray({u"a", u"b", u"c"}, copy, 1, -1);
    EXPECT_EQ(copy, (std::vector<String>{u"", u"b", u"c"}));
    ccCopyStringArray({u"a", u"b", u"c"}, copy, 2, 1);
    // A start after the end gives an empty list and also clears what the target held before.
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(ccRemoveStringArraySlots({u"a", u"b", u"c", u"d"}, 1, 2), (std::vector<String>{u"a", u"d"}));

    std::vector<int> numbers{3, 1, 2};
    // A second argument of 0 sorts from high to low, and 1 from low to high.
    ccSortIntArray(numbers, 0);
    EXPECT_EQ(numbers, (std::vector<int>{3, 2, 1}));
    ccSortIntArray(numbers, 1);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));
}

TEST(StringHelpers, NotesAndPercentages) {
    // Twelve steps double the value and twelve down halve it, so a note is 2 to the power of n /
    // 12. In the scale version below, seven steps make the octave.
    EXPECT_DOUBLE_EQ(ccGetMusicalNote(12), 2.0);
    EXPECT_DOUBLE_EQ(ccGetMusicalNote(-12), 0.5);
    EXPECT_DOUBLE_EQ(ccGetMusicalNoteInScaleC(0), 1.0);
    EXPECT_DOUBLE_EQ(ccGetMusicalNoteInScaleC(7), 2.0);
    EXPECT_DOUBLE_EQ(ccGetMusicalNoteInScaleC(14), 4.0);
    EXPECT_DOUBLE_EQ(ccGetMusicalNoteInScaleC(15), ccGetMusicalNote(25));
    // Half of 7 is 3.5, and the fraction is dropped. In the next check the whole comes first, so 2
    // out of 8 is 25 percent.
    EXPECT_EQ(vqGetPercentageValue(50.0f, 7.0f), 3);
    EXPECT_EQ(vqGetPercentageOfValueInValue(8.0f, 2.0f), 25);
}

// Every character one unit wide, so widths are lengths.
double Length(const String& text) { return static_cast<double>(text.size()); }

TEST(StringHelpers, WordWrapSwitchesWidthAtTheGivenLine) {
    struct Case {
        std::vector<String> source;
        // The first width holds for the lines before switchLine, counted from 1, and later holds
        // from that line on.
        int width, later, switchLine;
        std::vector<String> lines;
    };
    // Blanks between words count towards the width, so aa bb needs 5. A word wider than the line
    // is not broken but gets a line of its own, and an empty source line stays. In the last row
    // lines one and two hold 3 units, and from line three on there is room for 1.
    const Case cases[] = {
        {{u"aa bb"}, 5, 5, 0, {u"aa bb"}},
        {{u"aa bb"}, 4, 4, 0, {u"aa", u"bb"}},
        {{u"aa  bb"}, 20, 20, 0, {u"aa bb"}},             // a double blank is one
        {{u"aa   bb cc"}, 20, 20, 0, {u"aa bb cc"}},      // and so is a longer run
        {{u"aa      bb"}, 4, 4, 0, {u"aa", u"bb"}},       // a run where the line breaks
        {{u"aa bb   "}, 20, 20, 0, {u"aa bb"}},           // blanks at the end
        {{u"", u"toolongword x"}, 4, 4, 0, {u"", u"toolongword", u"x"}},
        {{u"a b c d e f"}, 3, 1, 3, {u"a b", u"c d", u"e", u"f"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ccWordWrapMeasured(c.source, c.width, c.later, c.switchLine, Length), c.lines);
}

}  // namespace
