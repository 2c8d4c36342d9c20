/*
 * Checks the paths the core builds for its data, profile and resource folders, and the folders
 * that start-up makes from them. The cases on CoreTest work in the scratch data home that the
 * fixture puts in XDG_DATA_HOME, so their expected paths grow from root and DataFolder(). The
 * others need no set-up game: they use a bare TGame or call the path functions on literal input.
 * Choosing a sub path only computes strings; the folders appear on disk once InitGame has run.
 */
#include "CoreFixture.h"

#include <sys/stat.h>

#include "core/DataFolders.h"
#include "core/NativeQueries.h"

namespace {

using coretest::CoreTest;
using coretest::Exists;

TEST_F(CoreTest, DataFolderLivesInTheUserDataHome) {
    Game->DataInAppBundle = 1;
    Game->SetSubPathWrapper(u"Quorvanel Games/Zellomar", 0);
    EXPECT_EQ(platform::ToUtf8(Game->SubPath), DataFolder());
    EXPECT_EQ(platform::ToUtf8(Game->ProfilePath), DataFolder() + "profiles/");
    EXPECT_EQ(ccErrorPath, Game->SubPath);
    EXPECT_EQ(platform::ToUtf8(Game->DataPrefix), platform::ExecutableDir() + "/../Resources/");
    EXPECT_EQ(Game->ImagePath, Game->DataPrefix + u"data/graphics/");
    EXPECT_EQ(Game->TextPath, Game->DataPrefix + u"data/text/");
    // Choosing the folders creates nothing.
    EXPECT_FALSE(Exists(root + "/data"));
}

TEST_F(CoreTest, FirstStartCreatesTheFoldersWithTheUsersOwnBits) {
    InitGame();
    ASSERT_EQ(platform::FileType(DataFolder() + "profiles"), platform::FILETYPE_DIR);
    struct stat info {};
    ASSERT_EQ(stat((DataFolder() + "profiles").c_str(), &info), 0);
    // The mask drops the file type bits of st_mode. Unmasked, the value of a folder could not
    // equal 0777 and the check would pass for every mode.
    EXPECT_NE(info.st_mode & 0777, 0777u);
    ASSERT_EQ(stat((root + "/data/Quorvanel Games").c_str(), &info), 0);
    EXPECT_NE(info.st_mode & 0777, 0777u);
}

TEST_F(CoreTest, ApplyingTheDataFolderTwiceDoublesIt) {
    Game->SetSubPathWrapper(u"Quorvanel Games/Zellomar", 0);
    // SetSubPathWrapper has already applied the folder once, and ApplySubPath puts it in front of
    // ProfilePath again. Another wrapper call starts from fresh paths, so only that one is
    // repeatable.
    Game->ApplySubPath();
    EXPECT_EQ(platform::ToUtf8(Game->ProfilePath), DataFolder() + DataFolder() + "profiles/");
    Game->SetSubPathWrapper(u"Quorvanel Games/Zellomar", 0);
    EXPECT_EQ(platform::ToUtf8(Game->ProfilePath), DataFolder() + "profiles/");
}

TEST_F(CoreTest, EmptyFolderNameGivesTheDataHomeWithADoubledSlash) {
    Game->SetSubPath(u"", 0);
    EXPECT_EQ(platform::ToUtf8(Game->SubPath), root + "/data//");
}

TEST(DataFolders, ResolvedFolderNamesTheDataRootPlainly) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zm-root-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // The temporary folder may itself lie behind a link, so the expected names must start from its
    // resolved form.
    const std::string root = platform::RealPath(pattern);
    std::filesystem::create_directories(root + "/bin");
    std::filesystem::create_directories(root + "/Resources");
    std::filesystem::create_symlink(root + "/Resources", root + "/linked");
    const std::pair<std::string, std::string> cases[] = {
        {root + "/bin/../Resources/", root + "/Resources/"},
        {root + "/bin/../Resources", root + "/Resources/"},
        {root + "/./linked/", root + "/Resources/"},
        // A folder that is not there keeps the form it was given.
        {root + "/bin/../Missing/", root + "/bin/../Missing/"},
        {root + "/bin/../Resources/file", root + "/bin/../Resources/file"},
    };
    // Must exist before the loop, so that the last case meets a file and not a missing path.
    ASSERT_TRUE(platform::WriteFileAtomic(root + "/Resources/file", "x"));
    for (const auto& [in, out] : cases)
        EXPECT_EQ(platform::ToUtf8(ccResolvedFolder(platform::FromUtf8(in))), out) << in;
    std::filesystem::remove_all(root);
}

TEST(DataFolders, SettersCloseFoldersWithASlash) {
    TGame game;
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"a/b", u"a/b/"}, {u"a/b/", u"a/b/"}, {u"a\\b\\", u"a\\b\\"}};
    for (const auto& [in, out] : cases) {
        game.SetImagePath(in);
        game.SetSoundPath(in);
        game.SetLevelsPath(in);
        EXPECT_EQ(game.ImagePath, out);
        EXPECT_EQ(game.SoundPath, out);
        EXPECT_EQ(game.LevelsPath, out);
    }
}

TEST(DataFolders, ApplicationPathDropsBundleAndDebugSuffix) {
    // The path is cut at its first ".app", even inside "My.apps", and a path without one gets the
    // suffix appended.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"/Games/Zellomar.app/Contents/MacOS/Zellomar", u"/Games/Zellomar.app"},
        {u"/Games/Zellomar.debug.app/Contents/MacOS/Zellomar", u"/Games/Zellomar.app"},
        {u"/Games/Zellomar_debug.app/Contents/MacOS/Zellomar", u"/Games/Zellomar.app"},
        {u"/x/My.apps/Zellomar.app/Contents/MacOS/Zellomar", u"/x/My.app"},
        {u"/opt/zellomar/bin/zellomar", u"/opt/zellomar/bin/zellomar.app"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ccAppFileNonDebugFrom(in), out);
}

TEST(DataFolders, NativeWindowYIsCountedDownward) {
    // Desktop height less native y less the 600 rows of the picture: 900 - 100 - 600 = 200.
    EXPECT_EQ(ccFixMacWindowY(100, 900), 200);
    EXPECT_EQ(ccFixMacWindowY(0, 600), 0);
}

TEST(DataFolders, AddSlash) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"a/b", u"a/b/"}, {u"a/b/", u"a/b/"}, {u"a\\b\\", u"a\\b\\"}, {u"", u"/"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(ccAddSlash(in), out);
}

}  // namespace
