// Which names can be players (and so profile files), and which entries of
// the profiles folder are players.
#include "resources/PlayerNames.h"

#include <gtest/gtest.h>

#include "core/CoreFixture.h"

namespace {

TEST(PlayerNames, AcceptOnlyWhatTheNamePromptCanGive) {
    struct Case {
        const char16_t* name;
        int accepted;
    };
    // Ten characters are the limit: Maximilian passes and Maximiliana, with eleven, does not.
    // Blanks and dots are allowed as part of a name but not as the whole of it. Letters up to
    // U+00FF pass, while U+0141 lies beyond, and control characters are refused.
    const Case cases[] = {
        {u"Anna", 1},        {u"A", 1},           {u"Maximilian", 1},     {u" Bo", 1},        {u"Zo\u00eb", 1},
        {u"Anna-Lena", 1},   {u"..a", 1},         {u"", 0},               {u"   ", 0},        {u"Maximiliana", 0},
        {u".", 0},           {u"..", 0},          {u"../x", 0},           {u"a\\b", 0},       {u"C:", 0},
        {u"a,b", 0},         {u"a+b", 0},         {u"50%", 0},            {u"x=y", 0},        {u"tab\there", 0},
        {u"\u0141ena", 0},   {u"\u0085x", 0},     {u"a\u007f", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(vqIsPlayerName(c.name), c.accepted) << platform::ToUtf8(c.name);
}

class ProfileListTest : public coretest::CoreTest {};

TEST_F(ProfileListTest, ListsTheFilesThatArePlayersInFolderOrder) {
    const std::string folder = root + "/profiles/";
    // The ending must be exactly .dat in lower case with an acceptable name before it, which rules
    // out x.DAT, yatzy.hsdat, Cleo.dat.old and the bare .dat.
    for (const char* file : {"Bob.dat", "Anna.dat", "bob.txt", "x.DAT", ".dat", "yatzy.hsdat", "a;b.dat",
                             "TooLongAName.dat", "Cleo.dat.old", "Zo\xc3\xab.dat"})
        WriteFile(folder + file, "");
    EXPECT_EQ(vqListProfileNames(platform::FromUtf8(folder)), (std::vector<String>{u"Anna", u"Bob", u"Zo\u00eb"}));
    EXPECT_EQ(vqCanListFolder(platform::FromUtf8(folder)), 1);
    // The list is empty for a missing folder as well, so this call is what tells it apart from a
    // folder without players.
    EXPECT_EQ(vqCanListFolder(platform::FromUtf8(root + "/none/")), 0);
    EXPECT_TRUE(vqListProfileNames(platform::FromUtf8(root + "/none/")).empty());
}

}  // namespace
