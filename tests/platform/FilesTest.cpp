/*
 * Checks the file helpers against a real file system: splitting and resolving paths, atomic writes
 * and their temporary files, folders, symbolic links and the user data location. Tests that write
 * to disk use TempFolder, which gives each a new folder and a fixed umask and deletes the folder
 * afterwards. They act through the platform functions and then read the disk back with Contents,
 * Mode, ReadDir or lstat. Some place a decoy beside the folder, where the clean-up does not reach,
 * and unlink it themselves. Changes to the environment go through ScopedEnv, which undoes them at
 * the end of its scope.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>

#include "platform/Files.h"
#include "platform/Stream.h"

using namespace platform;

namespace {

// Holds the folder's path in dir_ and the umask to put back. Both the umask and the files would
// otherwise outlive the test.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string; afterwards it holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Fixes the permission bits the tests expect, whatever umask the program was started with:
        // new files get 0644 and new folders 0777 less 022, that is 0755.
        oldMask_ = ::umask(022);
    }
    void TearDown() override {
        ::umask(oldMask_);
        // Removes links as links, so a target outside the folder survives.
        std::filesystem::remove_all(dir_);
    }
    // A plain join that tidies nothing: a trailing slash or a ".." in the name reaches the
    // function under test as written.
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    // An unreadable file gives "(missing)", so a comparison fails with a clear message and stays
    // distinct from an empty file, which gives "".
    std::string Contents(const std::string& name) const {
        auto bytes = ReadWholeFile(Path(name));
        return bytes ? std::string(bytes->begin(), bytes->end()) : "(missing)";
    }
    // Keeps the permission bits and drops the file type. A failed stat gives 0, which matches none
    // of the expected modes.
    static unsigned Mode(const std::string& path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
    std::string dir_;
    // gtest runs TearDown even when SetUp stopped at its assertion, so the mask needs a value
    // before SetUp has stored one.
    mode_t oldMask_ = 022;
};

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // An empty optional unsets the variable, while an empty string sets it to nothing; the XDG
    // rows need both.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied before the change below, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(FilePaths, PiecesOfAPath) {
    struct Case {
        std::string path, dir, name, ext, withoutExt;
    };
    // Only the last dot after the last slash starts an extension: "track.tar.ogg" gives "ogg". A
    // leading dot counts too, so "profiles/.dat" has the extension "dat" and leaves "profiles/".
    // The root keeps its slash as a folder, while "profiles/" has the folder "profiles" and an
    // empty name.
    const Case cases[] = {
        {"data/sound/click.wav", "data/sound", "click.wav", "wav", "data/sound/click"},
        {"click.wav", "", "click.wav", "wav", "click"},
        {"/profiles", "/", "profiles", "", "/profiles"},
        {"game.d/settings", "game.d", "settings", "", "game.d/settings"},   // a dotted folder is no extension
        {"music/track.tar.ogg", "music", "track.tar.ogg", "ogg", "music/track.tar"},
        {"profiles/.dat", "profiles", ".dat", "dat", "profiles/"},
        {"profiles/", "profiles", "", "", "profiles/"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractDir(c.path), c.dir);
        EXPECT_EQ(StripDir(c.path), c.name);
        EXPECT_EQ(ExtractExt(c.path), c.ext);
        EXPECT_EQ(StripExt(c.path), c.withoutExt);
    }
}

TEST(FilePaths, RealPathTidiesPathsThatDoNotExist) {
    // Here "a" is cancelled by "..", the "." and the doubled slash vanish and the trailing slash
    // goes. Below, ".." at the root stays at the root.
    EXPECT_EQ(RealPath("/no-such-root/a/../b/./c//d/"), "/no-such-root/b/c/d");
    EXPECT_EQ(RealPath("/.."), "/");
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // A relative path is taken from the current folder, even when nothing exists there.
    EXPECT_EQ(RealPath("no-such-file-here"), RealPath(cwd) + "/no-such-file-here");
}

TEST(FilePaths, ExecutableDirIsTheFolderOfTheRunningProgram) {
    const std::string dir = ExecutableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir[0], '/');
    EXPECT_EQ(FileType(dir), FILETYPE_DIR);
    // Relies on the test program being called test_platform; renaming it means changing this line.
    EXPECT_EQ(FileType(dir + "/test_platform"), FILETYPE_FILE);
}

using FilesTest = TempFolder;

TEST_F(FilesTest, ReadDirListsByByteOrderWithoutDotEntries) {
    for (const char* name : {"b", "B", "a", "_x", "\xc3\xa9t\xc3\xa9", "10", "9"}) {
        ASSERT_TRUE(WriteFileAtomic(Path(name), std::string("x")));
    }
    ASSERT_TRUE(CreateDir(Path("Folder")));
    // Digits come before capitals, then the underscore, then small letters. "10" precedes "9"
    // because names compare as text. The accented name starts with byte 0xC3 and comes last only
    // if bytes compare as unsigned.
    const std::vector<std::string> expected = {"10", "9", "B", "Folder", "_x", "a", "b", "\xc3\xa9t\xc3\xa9"};
    EXPECT_EQ(ReadDir(dir_), expected);
    // A missing folder reads like an empty one, so callers cannot tell the two apart by the list.
    EXPECT_TRUE(ReadDir(Path("missing")).empty());
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileWithTheUsersBitsAndNoLeftovers) {
    // Longer than what replaces it, so a write that reused the old file without cutting it would
    // leave a tail behind.
    ASSERT_TRUE(WriteFileAtomic(Path("config.ini"), std::string("old contents that are longer")));
    ASSERT_TRUE(WriteFileAtomic(Path("config.ini"), std::vector<uint8_t>{'n', 'e', 'w'}));
    EXPECT_EQ(Contents("config.ini"), "new");
    EXPECT_EQ(Mode(Path("config.ini")), 0644u);   // 0666 less the umask 022
    EXPECT_EQ(ReadDir(dir_), std::vector<std::string>{"config.ini"});
    EXPECT_EQ(FileSize(Path("config.ini")), 3);
}

TEST_F(FilesTest, AFailedAtomicWriteReportsFalseAndLeavesEverythingAsItWas) {
    // Tests run as root, so no folder can be made read-only; these targets
    // fail for every user.
    ASSERT_TRUE(WriteFileAtomic(Path("file"), std::string("old")));
    ASSERT_TRUE(CreateDir(Path("folder")));
    ASSERT_TRUE(WriteFileAtomic(Path("folder/inside"), std::string("x")));
    struct Case {
        const char* what;
        std::string target;
    };
    const Case cases[] = {
        {"parent folder missing", Path("missing/file")},
        {"a file where a folder should be", Path("file/child")},
        {"a folder where the file should be", Path("folder")},
        {"empty path", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(WriteFileAtomic(c.target, std::string("new")));
    }
    EXPECT_EQ(Contents("file"), "old");
    EXPECT_EQ(Contents("folder/inside"), "x");
    // The listing shows that a failed write leaves no temporary file behind, even for the row
    // where the target's parent folder exists and can be written.
    EXPECT_EQ(ReadDir(dir_), (std::vector<std::string>{"file", "folder"}));
    EXPECT_EQ(ReadDir(Path("folder")), std::vector<std::string>{"inside"});
}

TEST_F(FilesTest, TemporaryFilesAreNewUnforeseeableAndMadeForTheUser) {
    std::string first, second;
    // Returns an open descriptor that the caller must close, and puts the new file's path in the
    // second argument.
    const int a = CreateTemporaryBeside(Path("Anna.dat"), first);
    const int b = CreateTemporaryBeside(Path("Anna.dat"), second);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ::close(a);
    ::close(b);
    // Same target and same process, so only the random ending can tell the two names apart.
    EXPECT_NE(first, second);
    const std::string stem = Path("Anna.dat") + ".tmp-" + std::to_string(::getpid()) + "-";
    ASSERT_EQ(first.substr(0, stem.size()), stem);
    EXPECT_TRUE(std::regex_match(first.substr(stem.size()), std::regex("[A-Za-z0-9]{6}"))) << first;
    // mkstemp creates files with mode 0600, so a temporary made that way and left as it is would
    // not pass.
    EXPECT_EQ(Mode(first), 0644u);   // 0666 less the umask 022, as for any new file
    EXPECT_EQ(FileSize(first), 0);

    std::string none;
    EXPECT_LT(CreateTemporaryBeside(Path("missing/Anna.dat"), none), 0);
    EXPECT_LT(CreateTemporaryBeside("", none), 0);
    // A failure leaves the path argument alone.
    EXPECT_EQ(none, "");
}

// A link planted where a write used to put its temporary file (the target's
// name, ".tmp-" and the process id): no write goes through it to the file it
// points at, and the game's own file stays a regular file.
TEST_F(FilesTest, LinksPlantedAtTemporaryNamesAreNeverWrittenThrough) {
    const std::string outside = dir_ + "-decoy";
    ASSERT_TRUE(WriteFileAtomic(outside, std::string("decoy")));
    ASSERT_TRUE(CreateDir(Path("profiles")));
    // Each row is a different way to write a file, and all of them must pass the same checks
    // below.
    struct Case {
        const char* what;
        std::string target;
        std::function<void(const std::string&)> write;
    };
    const Case cases[] = {
        {"settings written whole", Path("zellomar.ini"),
         [](const std::string& path) { ASSERT_TRUE(WriteFileAtomic(path, std::string("new"))); }},
        {"a marker", Path("goodexit.dat"),
         [](const std::string& path) { ASSERT_TRUE(WriteFileAtomic(path, std::string("new"))); }},
        {"a profile through a stream", Path("profiles/Anna.dat"),
         [](const std::string& path) {
             auto stream = FileStream::OpenWrite(path);
             ASSERT_TRUE(stream);
             stream->WriteBytes("new", 3);
             stream->Close();
         }},
        {"a copy", Path("profiles/yatzy.hsdat"),
         [this](const std::string& path) {
             ASSERT_TRUE(WriteFileAtomic(Path("source"), std::string("new")));
             ASSERT_TRUE(CopyFile(Path("source"), path));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name can be worked out in advance because it lacks the random ending.
        const std::string planted = c.target + ".tmp-" + std::to_string(::getpid());
        ASSERT_EQ(::symlink(outside.c_str(), planted.c_str()), 0);
        c.write(c.target);
        EXPECT_EQ(Contents(c.target.substr(dir_.size() + 1)), "new");
        struct stat st;
        // lstat looks at the name itself and does not follow it, so a target that had become a
        // link would be caught. The second call shows that the planted link was neither used nor
        // replaced.
        ASSERT_EQ(::lstat(c.target.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        ASSERT_EQ(::lstat(planted.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
    }
    EXPECT_EQ(ReadWholeFile(outside), std::vector<uint8_t>({'d', 'e', 'c', 'o', 'y'}));
    ::unlink(outside.c_str());
}

TEST_F(FilesTest, LeftoverTemporariesOfEndedRunsAreRemovedAndNothingElse) {
    // The id of a process that has ended: a child that exits at once.
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the flushing of output buffers that the child shares as
    // copies with the test program.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child still holds its process id and could pass for a
    // running one.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string ended = std::to_string(child);
    const std::string running = std::to_string(::getpid());
    ASSERT_TRUE(WriteFileAtomic(dir_ + "-decoy", std::string("decoy")));
    struct Case {
        std::string name;
        enum Kind { File, Folder, Link } kind;
        bool removed;
    };
    // A leftover is a name, ".tmp-", the id of an ended process and, optionally, a dash with
    // exactly six letters or digits. Five characters, a further extension, a missing id or nothing
    // before ".tmp-" all keep the file. Links and folders stay even when the name fits.
    const Case cases[] = {
        {"Anna.dat.tmp-" + ended + "-a1B2c3", Case::File, true},
        {"yatzy.hsdat.tmp-" + ended, Case::File, true},   // as earlier versions named them
        {"goodexit.dat.tmp-" + ended + "-XXXXXX", Case::File, true},
        {"config.ini.tmp-" + running + "-a1B2c3", Case::File, false},   // a run that still writes it
        {"Bob.dat.tmp-" + ended + "-a1B2c", Case::File, false},
        {"Bob.dat.tmp-" + ended + "-a1B2c3.dat", Case::File, false},
        {"Bob.tmp-x.dat", Case::File, false},
        {"notes.tmp-", Case::File, false},
        {".tmp-" + ended, Case::File, false},
        {"Bob.dat", Case::File, false},
        {"Cleo.dat.tmp-" + ended + "-a1B2c3", Case::Link, false},
        {"Dan.dat.tmp-" + ended + "-a1B2c3", Case::Folder, false},
        // Names of our pattern on files the caller does not call its own.
        {"letter.txt.tmp-" + ended, Case::File, false},
        {"my.tmp-" + ended + "-abcdef", Case::File, false},
    };
    // Receives the part before ".tmp-", so "letter.txt" and "my" protect the last two rows.
    const auto ours = [](const std::string& name) { return name != "letter.txt" && name != "my"; };
    for (const Case& c : cases) {
        if (c.kind == Case::File) {
            ASSERT_TRUE(WriteFileAtomic(Path(c.name), std::string("x")));
        } else if (c.kind == Case::Folder) {
            ASSERT_TRUE(CreateDir(Path(c.name)));
        } else {
            ASSERT_EQ(::symlink((dir_ + "-decoy").c_str(), Path(c.name).c_str()), 0);
        }
    }
    // The three are the first rows of the table. The folder is given with a trailing slash here.
    EXPECT_EQ(RemoveLeftoverTemporaries(dir_ + "/", ours), 3);
    for (const Case& c : cases) {
        struct stat st;
        // A planted link counts as present by itself, whatever its target is.
        EXPECT_EQ(::lstat(Path(c.name).c_str(), &st) != 0, c.removed) << c.name;
    }
    EXPECT_EQ(FileSize(dir_ + "-decoy"), 5);
    // A missing folder is no error and counts as nothing removed.
    EXPECT_EQ(RemoveLeftoverTemporaries(Path("missing"), ours), 0);
    ::unlink((dir_ + "-decoy").c_str());
}

// The steps build on each other, so those that later ones need use ASSERT and stop the test at the
// first break.
TEST_F(FilesTest, FolderLifecycle) {
    EXPECT_FALSE(CreateDir(Path("a/b/c")));   // without recursion the parent must exist
    ASSERT_TRUE(CreateDir(Path("a/b/c/"), true));
    EXPECT_EQ(FileType(Path("a/b/c")), FILETYPE_DIR);
    EXPECT_EQ(Mode(Path("a/b")), 0755u);
    EXPECT_TRUE(CreateDir(Path("a/b/c")));   // already there
    // Size -1 marks a path that is not a regular file, and so differs from an empty file's 0.
    EXPECT_EQ(FileSize(Path("a")), -1);

    ASSERT_TRUE(WriteFileAtomic(Path("a/b/c/file"), std::string("1234")));
    EXPECT_EQ(FileType(Path("a/b/c/file")), FILETYPE_FILE);
    // Even with recursion, a file in the middle of the path cannot be turned into a folder.
    EXPECT_FALSE(CreateDir(Path("a/b/c/file/d"), true));
    EXPECT_FALSE(DeleteDir(Path("a")));   // not empty
    EXPECT_FALSE(DeleteFile(Path("a")));  // a folder is no file

    ASSERT_TRUE(CopyFile(Path("a/b/c/file"), Path("copy")));
    EXPECT_EQ(Contents("copy"), "1234");
    EXPECT_FALSE(CopyFile(Path("missing"), Path("copy2")));
    ASSERT_TRUE(RenameFile(Path("copy"), Path("moved")));
    EXPECT_EQ(FileType(Path("copy")), FILETYPE_NONE);
    ASSERT_TRUE(DeleteFile(Path("moved")));
    EXPECT_FALSE(DeleteFile(Path("moved")));

    ASSERT_TRUE(DeleteDir(Path("a"), true));
    EXPECT_EQ(FileType(Path("a")), FILETYPE_NONE);
}

TEST_F(FilesTest, RecursiveDeleteRemovesALinkButNotWhatItPointsTo) {
    ASSERT_TRUE(CreateDir(Path("keep")));
    ASSERT_TRUE(WriteFileAtomic(Path("keep/precious"), std::string("x")));
    ASSERT_TRUE(CreateDir(Path("tree/sub"), true));
    ASSERT_EQ(::symlink(Path("keep").c_str(), Path("tree/sub/link").c_str()), 0);
    // Descending through the link would delete "precious" in the other folder.
    ASSERT_TRUE(DeleteDir(Path("tree"), true));
    EXPECT_EQ(FileType(Path("tree")), FILETYPE_NONE);
    EXPECT_EQ(Contents("keep/precious"), "x");
}

TEST_F(FilesTest, RealPathResolvesLinks) {
    ASSERT_TRUE(CreateDir(Path("real")));
    ASSERT_EQ(::symlink(Path("real").c_str(), Path("link").c_str()), 0);
    // The expected side is resolved too, since the temporary folder may itself lie behind a link.
    EXPECT_EQ(RealPath(Path("link/../real/.")), RealPath(dir_) + "/real");
}

TEST(FileUserData, UserDataHomeFollowsTheXdgRules) {
    // The last fallback is the account's home folder from the user database, which does not depend
    // on HOME.
    const passwd* pw = ::getpwuid(::getuid());
    ASSERT_NE(pw, nullptr);
    const std::string account = std::string(pw->pw_dir) + "/.local/share";
    struct Case {
        const char* what;
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    // Only an absolute path counts: a relative or empty XDG value falls through to HOME, and a
    // relative HOME to the account's folder. A trailing slash never shows in the result.
    const Case cases[] = {
        {"XDG set", "/srv/data", "/home/anna", "/srv/data"},
        {"XDG with a trailing slash", "/srv/data/", "/home/anna", "/srv/data"},
        {"XDG unset", std::nullopt, "/home/anna", "/home/anna/.local/share"},
        {"XDG empty", "", "/home/anna/", "/home/anna/.local/share"},
        {"XDG relative", "data", "/home/anna", "/home/anna/.local/share"},
        {"no HOME either", std::nullopt, std::nullopt, account},
        {"relative HOME", std::nullopt, "anna", account},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both variables are set for every row and put back at the end of each pass, so no row
        // sees the values of the one before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(UserDataHome(), c.expected);
    }
}
