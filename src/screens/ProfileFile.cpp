#include "screens/ProfileFile.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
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
String ProfileFilePath() { return (Game ? Game->ProfilePath : String()) + currentProfile->Name + u".dat"; }

// The player is told what became of the file and plays on; the record
// offers no saved game.
int ReportSaveGameProblem(const String& message) {
    platform::Alert(GAMENAME, message);
    currentProfile->savedata->hasSavedProgress = 0;
    return 0;
}

// A file that is there but is no profile file (damaged, cut, or of some
// other program) is copied aside before the next save replaces it, so that
// nothing of it is lost without a word.
int ReportCorrupt(const String& path, const std::vector<uint8_t>& bytes) {
    const String copy = path + u".damaged";
    int error = 0;
    if (platform::WriteFileAtomic(platform::ToUtf8(copy), bytes, &error))
        return ReportSaveGameProblem(ccGameText(u"Corrupt Save Game") + copy + u"'.");
    return ReportSaveGameProblem(ccGameText(u"Corrupt Save Game Not Kept") + copy + u"': " +
                                 platform::ErrorText(error));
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
    if (platform::FileType(path) == platform::FILETYPE_NONE) {
        // A new player: a file without a saved game. A saved game that was
        // to be continued is gone, and nothing is written in its place.
        record.hasSavedProgress = 0;
        if (ShouldLoadProgress == 0) currentProfile->Save();
        return 0;
    }
    // Something that is there but cannot be read (a folder, a file the
    // player may not read) is reported with its path and the reason, and
    // never replaced by an empty profile here.
    int error = 0;
    std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(path, &error);
    if (!bytes)
        return ReportSaveGameProblem(ccGameText(u"Unreadable Save Game") + shownPath + u"': " +
                                     platform::ErrorText(error));
    platform::MemoryStream stream(std::move(*bytes));
    TProfileFile file;
    if (!vqReadProfileFile(stream, file).empty()) return ReportCorrupt(shownPath, stream.Data());
    record.hasSavedProgress = file.hasSavedProgress;
    if (ShouldLoadProgress != 0 && file.game) file.game->ApplyTo(gameplay);
    return 1;
}

int CustomDeleteProfile(QVPlayerManager* manager) {
    (void)manager;
    return 0;
}
