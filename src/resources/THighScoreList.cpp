/*
 * Keeps score entries in a list and stores them as bare records: the shifted name bytes, a zero
 * byte, then score and level, with no count in front. Create sets the path that loading and saving
 * use, so it comes first. Load appends through Add in file order and falls back to CreateDefault,
 * which saves at once. Only Insert looks at the scores, and it relies on a list already sorted
 * from high to low.
 */
#include "resources/THighScoreList.h"

#include "core/ErrorReport.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "resources/StringHelpers.h"

namespace {

const char16_t* const defaultNames[] = {
    u"Orla", u"Tamsin", u"Bertil", u"Nadia", u"Caspar",
    u"Ingrid", u"Mateo", u"Wren", u"Hollis", u"Petra",
};

// This code would be stored as (127 - 127 + 256) % 256 = 0, the byte that ends a name.
constexpr char16_t unstorable = static_cast<char16_t>(THighScoreList::nameShift);

}  // namespace

String THighScoreList::StorableName(const String& name) {
    return ccStorableByteName(name, unstorable);
}

int THighScoreList::Create(const String& path, int nameLengthLimit) {
    clear();
    filepath = path + u".dat";
    MaxNameLength = nameLengthLimit;
    return 0;
}

int THighScoreList::Add(const String& name, int score, int level) {
    push_back(THighScore{StorableName(name), score, level});
    return 0;
}

int THighScoreList::Insert(const String& name, int score, int level) {
    // With 900, 700, 500 in the list, a new 700 lands before the old one.
    auto place = begin();
    while (place != end() && place->score > score) ++place;
    insert(place, THighScore{StorableName(name), score, level});
    return 0;
}

int THighScoreList::Load() {
    clear();
    std::unique_ptr<platform::FileStream> stream = platform::FileStream::OpenRead(platform::ToUtf8(filepath));
    if (!stream) {
        CreateDefault();
        return 0;
    }
    try {
        // The end is tested only between records; a file at its end from the start gives an empty
        // list, not the defaults.
        while (!stream->Eof()) {
            String name;
            for (int byte = stream->ReadByte(); byte != 0; byte = stream->ReadByte()) {
                if (byte < 0) throw TException(u"Error reading from stream");
                // Undoes the shift in Save: "A" (65) is stored as 194, and (194 + 127) % 256 is 65
                // again.
                name.push_back(static_cast<char16_t>((byte + nameShift) % 256));
            }
            const int score = stream->ReadInt();
            const int level = stream->ReadInt();
            Add(name, score, level);
        }
    } catch (const TException&) {
        // CreateDefault appends and then writes the same path, so the records read so far must go
        // and the stream must be released first.
        clear();
        stream.reset();
        CreateDefault();
        return 0;
    }
    stream->Close();
    return 0;
}

int THighScoreList::Save() {
    int error = 0;
    std::unique_ptr<platform::FileStream> stream = platform::FileStream::OpenWrite(platform::ToUtf8(filepath), &error);
    if (!stream) {
        ccRunTimeError(u"Failed to save file " + filepath + u": " + platform::ErrorText(error), 1);
        return 0;
    }
    for (const THighScore& entry : *this) {
        // Adding 256 keeps the left side of % positive for codes below 127. Names are filtered
        // again because entries can be changed without Add or Insert.
        for (char16_t c : StorableName(entry.name)) stream->WriteByte((c - nameShift + 256) % 256);
        stream->WriteByte(0);
        stream->WriteInt(entry.score);
        stream->WriteInt(entry.level);
    }
    stream->Close();
    return 0;
}

// Appends without clearing, so callers empty the list first. Scores run from 10000 down to 1000
// and levels from 10 to 1.
int THighScoreList::CreateDefault() {
    int score = 10000;
    int level = 10;
    for (const char16_t* name : defaultNames) {
        Add(name, score, level);
        score -= 1000;
        --level;
    }
    Save();
    return 0;
}

int THighScoreList::Zero(int count) {
    clear();
    for (int i = 0; i < count; ++i) Add(u"Empty", 0, 0);
    Save();
    return 0;
}
