#include "screens/ProfileFile.h"

#include <cerrno>
#include <functional>
#include <string>

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/OwnFiles.h"
#include "core/TGame.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/TGameText.h"
#include "resources/TSaveData.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"

namespace {

constexpr int startTag = 1;
constexpr int endTag = 2;

// Below the per-user data folder the name is used exactly as typed: only
// paths of the read-only data are lower-cased.
String ProfileFilePath() {
    return (Game ? Game->ProfilePath : String()) + currentProfile->Name + profileExtension;
}

// The game text's lines are joined by this.
const String lineBreak = u"\r\n";

// The player is told what became of the file and plays on; the record
// offers no saved game.
int ReportSaveGameProblem(const String& message) {
    platform::Alert(GAMENAME, message);
    currentProfile->savedata->hasSavedProgress = 0;
    return 0;
}

// "Unreadable Save Game": the path, and why it gives no saved game.
String UnreadableAt(const String& path, const String& why) {
    return ccGameText(u"Unreadable Save Game") + path + u"': " + why;
}

// Puts the file aside under the first of its copies' names that put takes:
// put gives 0 once the file stands there, EEXIST to go on to the next name,
// or the error that ends the search. 0 or that error; the name last tried
// goes to name.
int PutAside(const String& path, String& name, const std::function<int(const std::string& place)>& put) {
    int error = EEXIST;
    for (int number = 1; number <= maxDamagedCopies && error == EEXIST; ++number) {
        name = ccDamagedCopyName(path, number);
        error = put(platform::ToUtf8(name));
    }
    return error;
}

// A file that is there but is no profile file (damaged, cut, or of some
// other program) is copied aside, with its permission bits, before the next
// save replaces it, so that nothing of it is lost without a word. A copy
// never replaces another: a name that holds something else is passed over
// for the next, and one that holds these bytes already is the copy.
int ReportCorrupt(const String& path, const std::vector<uint8_t>& bytes, unsigned permissions) {
    String copy;
    const int error = PutAside(path, copy, [&](const std::string& place) {
        const platform::PathEntry there = platform::InspectPath(place);
        if (there.kind == platform::ENTRY_UNKNOWN) return there.error;
        if (there.kind == platform::ENTRY_FILE) return platform::ReadWholeFile(place) == bytes ? 0 : EEXIST;
        if (there.kind != platform::ENTRY_NONE) return EEXIST;
        // EEXIST again when something took the name meanwhile.
        int failure = 0;
        return platform::WriteFileNew(place, bytes, permissions, &failure) ? 0 : failure;
    });
    if (error == 0) return ReportSaveGameProblem(ccGameText(u"Corrupt Save Game") + copy + u"'.");
    return ReportSaveGameProblem(ccGameText(u"Corrupt Save Game Not Kept") + copy + u"': " +
                                 platform::ErrorText(error));
}

// A regular file that cannot be read (one the player may not read, a read
// error of the disk) is moved aside to where a damaged file's copy goes:
// a rename needs no leave to read it. The next save then makes a new file
// and takes nothing.
int ReportUnreadable(const String& path, int readError) {
    const String message = UnreadableAt(path, platform::ErrorText(readError)) + lineBreak;
    String aside;
    const int error = PutAside(path, aside, [&](const std::string& place) {
        int failure = 0;
        return platform::RenameNoReplace(platform::ToUtf8(path), place, &failure) ? 0 : failure;
    });
    if (error == 0) return ReportSaveGameProblem(message + ccGameText(u"Unreadable Save Game Moved") + aside + u"'.");
    return ReportSaveGameProblem(message + ccGameText(u"Unreadable Save Game Not Moved") + aside + u"': " +
                                 platform::ErrorText(error));
}

// Something at the path that is no file (a pipe, a socket, a device, a link
// to nothing) is named with what it is, and never opened: a pipe would
// wait for a writer for ever. The next save puts a profile file in its
// place.
int ReportNotAFile(const String& path, const platform::PathEntry& entry) {
    String what;
    switch (entry.kind) {
        case platform::ENTRY_FIFO:
            what = ccGameText(u"Save Game Is A Pipe");
            break;
        case platform::ENTRY_SOCKET:
            what = ccGameText(u"Save Game Is A Socket");
            break;
        case platform::ENTRY_DEVICE:
            what = ccGameText(u"Save Game Is A Device");
            break;
        case platform::ENTRY_DANGLING_LINK: {
            const String target = platform::FromUtf8(entry.linkTarget);
            what = entry.error == ENOENT ? ccGameText(u"Save Game Link To Nothing") + target + u"'"
                                         : ccGameText(u"Save Game Link") + target + u"': " +
                                               platform::ErrorText(entry.error);
            break;
        }
        default:
            // The path itself cannot be looked at (a folder on the way that
            // the player may not enter): the save would fail there too.
            return ReportSaveGameProblem(UnreadableAt(path, platform::ErrorText(entry.error)));
    }
    return ReportSaveGameProblem(UnreadableAt(path, what) + lineBreak + ccGameText(u"Save Game Not A File Replaced"));
}

}  // namespace

String vqReadProfileFile(platform::Stream& in, TProfileFile& file) {
    file = TProfileFile{};
    try {
        if (in.ReadInt() != startTag) return u"tag";
        file.hasSavedProgress = in.ReadInt();
        if (file.hasSavedProgress != 0) {
            file.game.emplace();
            file.game->Read(in);
        }
        // Its value has never been tested; a file that stops before it is
        // short all the same.
        in.ReadInt();
    } catch (const TException& e) {
        return e.Message();
    }
    return file.game ? file.game->Problem() : String();
}

int SaveProgress(platform::Stream& out) { return TSavedGame::FromTable(gameplay).Write(out); }

int LoadProgress(platform::Stream& in) {
    TSavedGame saved;
    saved.Read(in);
    if (!saved.Problem().empty()) return 0;
    saved.ApplyTo(gameplay);
    return 1;
}

int SaveProfile() {
    if (!currentProfile || !currentProfile->savedata) return 1;
    const String path = ProfileFilePath();
    // Written beside the file and renamed over it when whole: a crash or a
    // full disk leaves the old file or the new one, never half of one.
    int error = 0;
    std::unique_ptr<platform::FileStream> stream = platform::FileStream::OpenWrite(platform::ToUtf8(path), &error);
    if (!stream) {
        ccRunTimeError(ccGameText(u"Could Not Create File") + path + u"': " + platform::ErrorText(error), 1);
        return 1;
    }
    const int flag = currentProfile->savedata->hasSavedProgress;
    stream->WriteInt(startTag);
    stream->WriteInt(flag);
    if (flag != 0) SaveProgress(*stream);
    stream->WriteInt(endTag);
    stream->Close();
    return 1;
}

int LoadProfile() {
    if (!currentProfile || !currentProfile->savedata) return 0;
    TSaveData& record = *currentProfile->savedata;
    const String shownPath = ProfileFilePath();
    const std::string path = platform::ToUtf8(shownPath);
    const platform::PathEntry entry = platform::InspectPath(path);
    if (entry.kind == platform::ENTRY_NONE) {
        // A new player: a file without a saved game. A saved game that was
        // to be continued is gone, and nothing is written in its place.
        record.hasSavedProgress = 0;
        if (ShouldLoadProgress == 0) currentProfile->Save();
        return 0;
    }
    // A folder is named with the reason, and never replaced here nor moved.
    if (entry.kind == platform::ENTRY_DIR)
        return ReportSaveGameProblem(UnreadableAt(shownPath, platform::ErrorText(EISDIR)));
    if (entry.kind != platform::ENTRY_FILE) return ReportNotAFile(shownPath, entry);
    int error = 0;
    std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(path, &error);
    if (!bytes) return ReportUnreadable(shownPath, error);
    platform::MemoryStream stream(std::move(*bytes));
    TProfileFile file;
    if (!vqReadProfileFile(stream, file).empty()) return ReportCorrupt(shownPath, stream.Data(), entry.permissions);
    record.hasSavedProgress = file.hasSavedProgress;
    if (ShouldLoadProgress != 0 && file.game) file.game->ApplyTo(gameplay);
    return 1;
}

int CustomDeleteProfile(QVPlayerManager* manager) {
    (void)manager;
    return 0;
}
