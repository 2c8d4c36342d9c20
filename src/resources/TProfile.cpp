/*
 * Creates, saves and loads player profiles, and holds the game's own operations on the profile
 * folder. Save and Load handle the same fields in the same order with nothing in the file to name
 * them, so a change to one needs the same change in the other. Five counters pass through Masked
 * on the way out and Unmasked on the way in. The user hooks run last, on the still open stream.
 */
#include "resources/TProfile.h"

#include <cstring>

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/OwnFiles.h"
#include "core/TGame.h"
#include "core/TScreen.h"
#include "platform/Files.h"
#include "platform/Stream.h"

namespace {

// The five counters are stored offset by these amounts, so that a glance
// at the file does not show them; the arithmetic wraps at 32 bits.
constexpr uint32_t maskBase = 0x5A3C9E17u;
// Each counter's index adds another step, so equal counters are stored as different numbers.
constexpr uint32_t maskStep = 0x01F3A7C5u;

// Unsigned arithmetic is needed because signed overflow is undefined. The value 2 at index 1
// becomes 0x5A3C9E17 + 0x01F3A7C5 + 2 = 0x5C3045DE.
int Masked(int value, int index) {
    return static_cast<int>(static_cast<uint32_t>(value) + maskBase + static_cast<uint32_t>(index) * maskStep);
}

// Undoes Masked exactly, even after a wrap, provided the index is the one the value was stored
// with.
int Unmasked(int value, int index) {
    return static_cast<int>(static_cast<uint32_t>(value) - maskBase - static_cast<uint32_t>(index) * maskStep);
}

// Writes the bit pattern with the lowest byte first, whatever the machine's byte order: 1.0 gives
// six zero bytes, then 0xF0 and 0x3F.
void WriteDouble(platform::Stream& stream, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    stream.WriteBytes(bytes, sizeof bytes);
}

double ReadDouble(platform::Stream& stream) {
    uint8_t bytes[8];
    stream.ReadBytes(bytes, sizeof bytes);
    uint64_t bits = 0;
    // Each byte is widened to 64 bits before the shift, since shifting an int by 32 or more is
    // undefined.
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Without a game the folder is empty, and profile paths are then relative to the current
// directory.
String ProfileFolder() { return Game ? Game->ProfilePath : String(); }

// The text after the last full stop; none without one.
std::string Extension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

std::function<void(TProfile&)> TProfile::CreateUserFunction;

// The hook runs after Init, so it can replace the starting values. Nothing is read from disk here;
// that takes a call to Load.
std::shared_ptr<TProfile> TProfile::Create(const String& name) {
    auto profile = std::make_shared<TProfile>();
    profile->Init(name);
    if (CreateUserFunction) CreateUserFunction(*profile);
    return profile;
}

int TProfile::Init(const String& name) {
    Name = name;
    CurrentLevel = 1;
    LockedLevel = 2;
    Score = 0;
    Lives = 3;
    Kills = 0;
    TimeTaken = 0.0;
    Difficulty = 0;
    TipsFlag = 1;
    InstructionsFlag = 1;
    ClearHints();
    return 0;
}

int TProfile::ClearHints() { return HintsSet(0); }

int TProfile::HintsSet(int value) {
    HintsShown.fill(value);
    return 0;
}

int TProfile::ShowHint(int hint, int save) {
    // The range is tested before the cast, which would turn -1 into a huge index.
    if (hint < 0 || hint >= MAX_HINTS) return 0;
    if (HintsShown[static_cast<std::size_t>(hint)] != 0) return 0;
    HintsShown[static_cast<std::size_t>(hint)] = 1;
    // With save at 0 the mark exists only in memory until the next Save.
    if (save != 0) Save();
    return 1;
}

String TProfile::FilePath() const { return ProfileFolder() + Name + profileExtension; }

// A file that cannot be created is reported through ccRunTimeError; the return value is 0 either
// way.
int TProfile::Save() {
    const String path = FilePath();
    int error = 0;
    std::unique_ptr<platform::FileStream> stream = platform::FileStream::OpenWrite(platform::ToUtf8(path), &error);
    if (!stream) {
        ccRunTimeError(u"Could not create file '" + path + u"': " + platform::ErrorText(error), 1);
        return 0;
    }
    // The indexes 0 to 4 belong to the file format and must match those in Load.
    stream->WriteInt(Masked(CurrentLevel, 0));
    stream->WriteInt(Masked(LockedLevel, 1));
    stream->WriteInt(Masked(Score, 2));
    stream->WriteInt(Masked(Lives, 3));
    stream->WriteInt(Masked(Kills, 4));
    WriteDouble(*stream, TimeTaken);
    stream->WriteInt(Difficulty);
    stream->WriteInt(TipsFlag);
    stream->WriteInt(InstructionsFlag);
    for (int flag : HintsShown) stream->WriteInt(flag);
    if (SaveUserFunction) SaveUserFunction(*stream);
    stream->Close();
    return 0;
}

int TProfile::Load() {
    std::unique_ptr<platform::FileStream> stream = platform::FileStream::OpenRead(platform::ToUtf8(FilePath()));
    if (!stream) {
        // The current values become the new file, so a first Load leaves the profile as Init or
        // the caller set it.
        Save();
        return 0;
    }
    CurrentLevel = Unmasked(stream->ReadInt(), 0);
    LockedLevel = Unmasked(stream->ReadInt(), 1);
    Score = Unmasked(stream->ReadInt(), 2);
    Lives = Unmasked(stream->ReadInt(), 3);
    Kills = Unmasked(stream->ReadInt(), 4);
    TimeTaken = ReadDouble(*stream);
    Difficulty = stream->ReadInt();
    TipsFlag = stream->ReadInt();
    InstructionsFlag = stream->ReadInt();
    // Older files hold fewer hints: read what is there, the rest stay 0.
    ClearHints();
    for (int& flag : HintsShown) {
        flag = stream->ReadInt();
        if (stream->Eof()) break;
    }
    // Reading goes on where the hints ended, so the hook must take its data in the order
    // SaveUserFunction wrote it.
    if (LoadUserFunction) LoadUserFunction(*stream);
    stream->Close();
    return 1;
}

int TGame::SaveProfileInGame() {
    // The table screen's profile holds the game in progress.
    if (CurrentProfile && CurrentTScreen && CurrentTScreen->name == u"game") CurrentProfile->Save();
    return 0;
}

// Goes by the extension alone, in lower case, so any ".dat" file in the folder is deleted, whether
// or not a profile wrote it. ProfilePath must end in a separator, as names are appended directly.
int TGame::DeleteAllProfiles() {
    const std::string folder = platform::ToUtf8(ProfilePath);
    for (const std::string& name : platform::ReadDir(folder))
        if (Extension(name) == "dat") platform::DeleteFile(folder + name);
    return 0;
}

int TGame::ProfileFolderInUse() {
    const std::string folder = platform::ToUtf8(ProfilePath);
    if (platform::FileType(folder) != platform::FILETYPE_DIR) {
        ccRunTimeError(u"Failed to read directory '" + ProfilePath + u"'", 1);
        return 0;
    }
    // A profile with an empty name is saved as plain ".dat"; that file does not count as a
    // player's profile.
    for (const std::string& name : platform::ReadDir(folder))
        if (name != ".dat" && Extension(name) == "dat") return 1;
    return 0;
}
