// The saves a player meets when the disk says no: the profile, a
// high-score list and the settings, each in a folder whose file is a
// folder, on a full file system and on a read-only one. Every failure
// names the file it was writing and the system's reason, and the old file
// stays as it was, with no temporary left beside it.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "resources/TSaveData.h"
#include "screens/ProfileFile.h"
#include "screens/ScreensFixture.h"

namespace {

bool WriteProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// Gives this test process mounts of its own, so that it can make small and
// read-only file systems that nothing else sees: as root a mount namespace,
// otherwise a user namespace with one. The empty text when that worked,
// else why not.
std::string EnterOwnMounts() {
    static std::string why = [] {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return std::string("no mount namespace: ") + platform::ToUtf8(platform::ErrorText(errno));
            WriteProcFile("/proc/self/setgroups", "deny");
            if (!WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                return std::string("no user namespace mapping");
        }
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mounts not private: ") + platform::ToUtf8(platform::ErrorText(errno));
        return std::string();
    }();
    return why;
}

// Writes to one file until the file system has no byte left.
void FillUp(const std::string& folder) {
    const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const std::vector<char> block(4096, 'x');
    for (;;) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n > 0) continue;
        ASSERT_EQ(errno, ENOSPC);
        break;
    }
    ::fsync(fd);
    ::close(fd);
}

enum class Place { FolderInTheWay, FullDisk, ReadOnly };

struct Writer {
    const char* what;
    std::string file;   // in the folder given to save
    std::function<void(const String& folder)> save;
    // The message with "{path}" and "{reason}" for a file that could not
    // be made, and for one whose writing failed.
    std::string cannotMake, writeFailed;
};

class FailedWritesTest : public screentest::ScreensTest {
protected:
    void TearDown() override {
        for (const std::string& at : mounted_) ::umount2(at.c_str(), MNT_DETACH);
        mounted_.clear();
        ScreensTest::TearDown();
    }

    // A new, empty folder for the place, with the file's old contents
    // already in it, and then made to refuse the next write.
    std::string Prepare(Place place, const std::string& name, const std::string& file) {
        const std::string folder = root + "/" + name;
        EXPECT_TRUE(platform::CreateDir(folder));
        if (place == Place::FolderInTheWay) {
            EXPECT_TRUE(platform::CreateDir(folder + "/" + file));
            EXPECT_TRUE(platform::WriteFileAtomic(folder + "/" + file + "/inside", std::string("kept")));
            return folder;
        }
        EXPECT_EQ(::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k"), 0)
            << platform::ToUtf8(platform::ErrorText(errno));
        mounted_.push_back(folder);
        EXPECT_TRUE(platform::WriteFileAtomic(folder + "/" + file, std::string("old")));
        if (place == Place::FullDisk) FillUp(folder);
        if (place == Place::ReadOnly) {
            EXPECT_EQ(::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
                << platform::ToUtf8(platform::ErrorText(errno));
        }
        return folder;
    }

    std::vector<std::string> mounted_;
};

// The text of what the call raised.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const TException& e) {
        return platform::ToUtf8(e.Message());
    }
    return "(nothing raised)";
}

std::string Filled(std::string text, const std::string& path, const std::string& reason) {
    text.replace(text.find("{path}"), 6, path);
    text.replace(text.find("{reason}"), 8, reason);
    return text;
}

TEST_F(FailedWritesTest, EveryFailedSaveNamesItsFileAndWhyAndKeepsTheOldFile) {
    const std::string mounts = EnterOwnMounts();
    currentProfile = QVProfile::Create(u"Anna");
    currentProfile->SaveFunction = SaveProfile;
    const std::string unwritten = "Error writing to stream\n{path}: {reason}";
    const Writer writers[] = {
        {"the player's profile", "Anna.dat",
         [](const String& folder) {
             Game->ProfilePath = folder;
             currentProfile->Save();
         },
         "Could not create the file '{path}': {reason}", unwritten},
        {"a high-score list", "yatzy.hsdat",
         [](const String& folder) {
             Game->ProfilePath = folder;
             TVeviduHighScoreList list;
             list.Create(u"yatzy", 10);
             list.CreateDefault();
         },
         "Failed to save the file {path}: {reason}", unwritten},
        {"the settings", "config.ini",
         [](const String& folder) {
             TIniFile ini;
             ini.FileName = folder + u"config";
             ini.Add(u"Music Volume", u"17");
             ini.Save();
         },
         "(5007) Failed to save the file: {path}: {reason}", "(5009) Failed to save the file: {path}: {reason}"},
    };
    struct PlaceCase {
        Place place;
        const char* what;
        const char* reason;
    };
    const PlaceCase places[] = {
        {Place::FolderInTheWay, "a folder in the way", "Is a directory"},
        {Place::FullDisk, "a full file system", "No space left on device"},
        {Place::ReadOnly, "a read-only file system", "Read-only file system"},
    };
    int folderNumber = 0;
    for (const PlaceCase& p : places) {
        if (p.place != Place::FolderInTheWay && !mounts.empty()) continue;
        for (const Writer& w : writers) {
            SCOPED_TRACE(std::string(w.what) + " on " + p.what);
            const std::string folder = Prepare(p.place, "place" + std::to_string(++folderNumber), w.file);
            const std::vector<std::string> before = platform::ReadDir(folder);
            const std::string path = folder + "/" + w.file;
            const std::string expected =
                Filled(p.place == Place::ReadOnly ? w.cannotMake : w.writeFailed, path, p.reason);
            EXPECT_EQ(ErrorOf([&] { w.save(platform::FromUtf8(folder + "/")); }), expected);
            EXPECT_EQ(platform::ReadDir(folder), before) << "a temporary was left, or the file went";
            const std::string kept = p.place == Place::FolderInTheWay ? path + "/inside" : path;
            const std::vector<uint8_t> keptBytes = p.place == Place::FolderInTheWay
                                                       ? std::vector<uint8_t>{'k', 'e', 'p', 't'}
                                                       : std::vector<uint8_t>{'o', 'l', 'd'};
            EXPECT_EQ(platform::ReadWholeFile(kept), keptBytes) << "the old file changed";
        }
    }
    if (!mounts.empty()) GTEST_SKIP() << "only a folder in the way was tried: no file systems of our own here, " << mounts;
}

}  // namespace
