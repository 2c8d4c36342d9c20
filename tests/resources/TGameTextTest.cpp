/*
 * Checks how the game's text table is read from bytes and from disk, and the line readers that
 * split such files into sections. A block is a [TEXT] header, a key line and then value lines up
 * to the next header; TGameText stores it under its key and later answers lookups in any case. The
 * tests first feed bytes straight to ReadFromBytes, then go through Read and Create, which find
 * the file in the text folder and must replace the earlier table. The section readers are tested
 * last, on their own, for where they stop and what they hand back for the next call.
 */
#include <gtest/gtest.h>

#include "platform/Stream.h"
#include "resources/SectionFiles.h"
#include "resources/TGameText.h"
#include "ResourceTestSupport.h"

using restest::Bytes;
using restest::ErrorOf;
using restest::U;

namespace {

// The same text in each of the encodings the reader recognises.
std::vector<uint8_t> Encode(const String& text, const std::string& kind) {
    std::vector<uint8_t> out;
    if (kind == "latin-1") {
        // The cast keeps the low byte only, so the sample may hold no character above U+00FF. This
        // form has no byte-order mark; the other three are told apart by theirs.
        for (char16_t c : text) out.push_back(static_cast<uint8_t>(c));
    } else if (kind == "utf-8") {
        out = {0xEF, 0xBB, 0xBF};
        const std::string utf8 = platform::ToUtf8(text);
        out.insert(out.end(), utf8.begin(), utf8.end());
    } else {
        const bool be = kind == "utf-16be";
        out = be ? std::vector<uint8_t>{0xFE, 0xFF} : std::vector<uint8_t>{0xFF, 0xFE};
        for (char16_t c : text) {
            const uint8_t hi = static_cast<uint8_t>(c >> 8), lo = static_cast<uint8_t>(c);
            out.push_back(be ? hi : lo);
            out.push_back(be ? lo : hi);
        }
    }
    return out;
}

// Seven blocks but six entries, since "data pak error" replaces "Data Pak Error". The header
// appears in three cases and with both line ends, and the bracketed line near the end starts with
// a blank, which keeps it an ordinary value line.
const String sample =
    u"[TEXT]\r\nData Pak Error\r\nThe game's data is missing.\r\nPlease reinstall Zellomar.\r\n"
    u"[text]\nCaf\u00E9\nOpen all day\n"
    u"[Text]\nEmpty Values\n"
    u"[TEXT]\nTrailing Blank\nfirst\n\n"
    u"[TEXT]\nTrailing Blank \nwith a space\n"
    u"[TEXT]\ndata pak error\nThe later block wins.\n"
    u"[TEXT]\nBrackets\n [not a header]\nlast line without LF";

class GameTextTest : public restest::ScratchTest {};

}  // namespace

TEST_F(GameTextTest, EveryEncodingReadsTheSame) {
    for (const std::string kind : {"latin-1", "utf-8", "utf-16le", "utf-16be"}) {
        SCOPED_TRACE(kind);
        TGameText text;
        text.ReadFromBytes(Encode(sample, kind));
        struct Case {
            const char16_t* key;
            const char16_t* value;
        };
        // Case folding reaches beyond ASCII, as the accented key shows, but a trailing blank makes
        // a different key. Value lines are joined with CR LF whatever the file used, so "first"
        // and an empty line give "first\r\n". FindString returns an empty text both for a key
        // without value lines and for an unknown key.
        const Case cases[] = {
            {u"Data Pak Error", u"The later block wins."},
            {u"DATA PAK ERROR", u"The later block wins."},
            {u"caf\u00C9", u"Open all day"},
            {u"Empty Values", u""},
            {u"Trailing Blank", u"first\r\n"},
            {u"Trailing Blank ", u"with a space"},
            {u"Brackets", u" [not a header]\r\nlast line without LF"},
            {u"Never Written", u""},
        };
        for (const Case& c : cases) EXPECT_EQ(text.FindString(c.key), c.value) << restest::A(c.key);
        EXPECT_EQ(text.Find(u"Trailing Blank"), (std::vector<String>{u"first", u""}));
        EXPECT_TRUE(text.Find(u"Never Written").empty());
        EXPECT_EQ(text.size(), 6u);
    }
}

// The header must fill its line: a trailing blank is refused, and so is an empty line before the
// first header. [TEXTS] ends the block above it but is no header itself.
TEST_F(GameTextTest, ALineThatIsNotTheHeaderStopsTheReading) {
    const char* const bad[] = {
        "Data Pak Error\nno header first\n",
        "[TEXT] \nkey\nvalue\n",
        "[TEXT]\nkey\nvalue\n[TEXTS]\nother\n",
        "\n[TEXT]\nkey\n",
    };
    for (const char* file : bad) {
        TGameText text;
        EXPECT_EQ(ErrorOf([&] { text.ReadFromBytes(Bytes(file)); }), "[TEXT] header hot found") << file;
    }
}

// A header directly followed by another, or by the end of the file, has no key and makes no entry.
// An empty line after the header does count as a key, so the last case has one entry.
TEST_F(GameTextTest, HeadersWithoutKeysAndEmptyFilesAddNothing) {
    struct Case {
        std::vector<uint8_t> file;
        std::size_t entries;
    };
    const Case cases[] = {
        {{}, 0},
        {{0xEF, 0xBB, 0xBF}, 0},
        {{0xFF, 0xFE}, 0},
        {Bytes("[TEXT]\nkey\nvalue\n[TEXT]\n[TEXT]\nother\nv\n[TEXT]"), 2},
        {Bytes("[TEXT]\n\nvalue of the empty key\n"), 1},
    };
    for (const Case& c : cases) {
        TGameText text;
        text.ReadFromBytes(c.file);
        EXPECT_EQ(text.size(), c.entries);
    }
    // The count alone would not show which entries were made; this makes sure neither value was
    // lost around the doubled header.
    TGameText text;
    text.ReadFromBytes(Bytes("[TEXT]\nkey\nvalue\n[TEXT]\n[TEXT]\nother\nv\n[TEXT]"));
    EXPECT_EQ(text.FindString(u"key"), u"value");
    EXPECT_EQ(text.FindString(u"other"), u"v");
}

TEST_F(GameTextTest, ReadsTheFileOfTheTextFolder) {
    // DataPrefix comes first because TextPath is built from it. Its capitals and blank show that
    // only the part below the prefix is lower-cased.
    Game->DataPrefix = U(Path("Res Root/"));
    Game->TextPath = Game->DataPrefix + u"data/text/";
    restest::WriteFile(Path("Res Root/data/text/gametext.txt"), Bytes("[TEXT]\nHello\nWorld\n"));
    auto text = TGameText::Create(u"GameText.txt");  // the name below the data root is lower-cased
    EXPECT_EQ(text->FindString(u"hello"), u"World");
    // Reading again replaces the whole table.
    restest::WriteFile(Path("Res Root/data/text/gametext.txt"), Bytes("[TEXT]\nOther\nText\n"));
    text->Read(u"gametext.txt");
    EXPECT_EQ(text->FindString(u"hello"), u"");
    // The joined text of a longer entry is kept, and follows the table.
    restest::WriteFile(Path("Res Root/data/text/gametext.txt"), Bytes("[TEXT]\nHello\nA\nB\n"));
    text->Read(u"gametext.txt");
    EXPECT_EQ(text->FindString(u"HELLO"), u"A\r\nB");
    restest::WriteFile(Path("Res Root/data/text/gametext.txt"), Bytes("[TEXT]\nHello\nC\nD\nE\n"));
    text->Read(u"gametext.txt");
    // Three lines after two: a joined text left over from the earlier table would still read A and
    // B.
    EXPECT_EQ(text->FindString(u"hello"), u"C\r\nD\r\nE");
    EXPECT_EQ(ErrorOf([] { TGameText::Create(u"Missing.txt"); }),
              "Error loading file " + Path("Res Root/data/text/") + "Missing.txt");
    // A damaged file (here cut after five bytes) is named on the line after
    // the report, so that the player knows which file to mend.
    restest::WriteFile(Path("Res Root/data/text/gametext.txt"), Bytes("[TEXT"));
    // ReadFromBytes reports the bare message, and Read adds a line feed and the path. That path is
    // the lower-cased one, whereas a file that can't be opened is reported as Missing.txt, the way
    // it was asked for.
    EXPECT_EQ(ErrorOf([&] { text->Read(u"GameText.txt"); }),
              "[TEXT] header hot found\n" + Path("Res Root/data/text/gametext.txt"));
}

TEST(SectionFiles, StreamAndArrayReaders) {
    platform::MemoryStream stream(Bytes("one\r\ntwo\n[NEXT]\nthree\n\n"));
    String next;
    EXPECT_EQ(ccLoadSectionArrayFromFile(stream, next), (std::vector<String>{u"one", u"two"}));
    // The line that ended the section is handed back in next and is already consumed, so the
    // second call starts with "three".
    EXPECT_EQ(next, u"[NEXT]");
    // At the end the last line counts unless it is empty.
    EXPECT_EQ(ccLoadSectionArrayFromFile(stream, next), (std::vector<String>{u"three"}));
    platform::MemoryStream last(Bytes("a\nb"));
    EXPECT_EQ(ccLoadSectionArrayFromFile(last, next), (std::vector<String>{u"a", u"b"}));
    EXPECT_EQ(next, u"b");

    platform::MemoryStream pair(Bytes("key\nvalue\nrest\n"));
    // The reader returns the first line and puts the one after it in next. The "b" left there by
    // the previous call plays no part in the result.
    EXPECT_EQ(ccLoadSectionStringFromFile(pair, next), u"key");
    EXPECT_EQ(next, u"value");

    const std::vector<String> lines = {u"[A]", u"x", u"y", u"[B]"};
    // The index points behind the [A] header, since a reader started on a header line would have
    // nothing to collect. It stops on the next header, 3, or stays at the end, 4.
    int index = 1;
    EXPECT_EQ(ccLoadSectionArrayFromArray(lines, index), (std::vector<String>{u"x", u"y"}));
    EXPECT_EQ(index, 3);
    index = 4;
    EXPECT_TRUE(ccLoadSectionArrayFromArray(lines, index).empty());
    EXPECT_EQ(index, 4);
    index = 3;
    EXPECT_EQ(ccLoadSectionStringFromArray(lines, index), u"[B]");
    EXPECT_EQ(ccLoadSectionStringFromArray(lines, index), u"");
    // Unlike the array reader, the string reader steps on even past the end: 3 to 4 for [B], then
    // 4 to 5 for the empty text. A caller can't assume that the index stays within the list.
    EXPECT_EQ(index, 5);
}
