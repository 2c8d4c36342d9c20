/*
 * Keeps a ranked list of names and scores and moves it to and from its file. Create comes first,
 * because it sets the path that Load and Save use. Insert keeps the falling order GetPosition
 * relies on, whereas Add only appends, so its callers must supply entries already in order. Insert
 * changes nothing but memory until Save is called; Load calls Save itself when it falls back on
 * default entries.
 */
#include "resources/TVeviduHighScoreList.h"

#include <iterator>

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/OwnFiles.h"
#include "core/TGame.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "resources/StringHelpers.h"
#include "resources/TGameText.h"

namespace {

// The key is looked up in the game text when the entry is added, so the list stores the text found
// then and not the key.
struct DefaultEntry {
    const char16_t* key;
    int score;
};

// Must stay sorted from best to worst, since the entries are appended as they stand and index 0 is
// first place.
const DefaultEntry defaultEntries[] = {
    {u"Highscore Name 1", 200}, {u"Highscore Name 2", 170}, {u"Highscore Name 3", 150},
    {u"Highscore Name 4", 130}, {u"Highscore Name 5", 110}, {u"Highscore Name 6", 90},
    {u"Highscore Name 7", 70},  {u"Highscore Name 8", 50},  {u"Highscore Name 9", 30},
    {u"Highscore Name 10", 10},
};

// The code whose shifted byte would be the terminator: 256 - 129 = 127, and (127 + 129) mod 256 =
// 0.
constexpr char16_t unstorableCode = static_cast<char16_t>((256 - TVeviduHighScoreList::nameShift) % 256);

}  // namespace

String TVeviduHighScoreList::StorableName(const String& name) {
    return ccStorableByteName(name, unstorableCode);
}

int TVeviduHighScoreList::Create(const String& name, int nameLengthLimit) {
    clear();
    filepath = (Game ? Game->ProfilePath : String()) + name + highScoreExtension;
    MaxNameLength = nameLengthLimit;
    return 0;
}

int TVeviduHighScoreList::Add(const String& name, int score) {
    push_back(TVeviduHighScore{StorableName(name), score});
    return 0;
}

int TVeviduHighScoreList::Insert(const String& name, int score) {
    TVeviduHighScore entry{StorableName(name), score};
    // Equal scores are passed over, so the older entry keeps the better place: 150 put into 170,
    // 150, 130 lands third.
    auto place = begin();
    while (place != end() && place->score >= score) ++place;
    if (place == end()) {
        if (size() == static_cast<std::size_t>(numPositions)) return 0;
        push_back(std::move(entry));
    } else {
        insert(place, std::move(entry));
    }
    while (size() > static_cast<std::size_t>(numPositions)) pop_back();
    return 1;
}

int TVeviduHighScoreList::GetPosition(int score) const {
    // Entries of at least the score are counted: against the default list 100 passes five and
    // gives 6, while 10 passes all ten, reaches 11 and so gives 0.
    int place = 1;
    for (const TVeviduHighScore& entry : *this) {
        if (entry.score < score) break;
        ++place;
    }
    return place <= numPositions ? place : 0;
}

int TVeviduHighScoreList::Load() {
    clear();
    std::unique_ptr<platform::FileStream> stream = platform::FileStream::OpenRead(platform::ToUtf8(filepath));
    if (!stream) {
        CreateDefault();
        return 0;
    }
    try {
        // The end is tested only between entries, so a file that stops right after a score counts
        // as whole.
        while (!stream->Eof()) {
            String name;
            for (int byte = stream->ReadByte(); byte != 0; byte = stream->ReadByte()) {
                // A negative value means no byte came; the throw sends a name that was cut short
                // into the repair below.
                if (byte < 0) throw TException(u"Error reading from stream");
                // Undoes the shift; the added 256 keeps the dividend from going negative: 194
                // gives 65, and 5 gives 132.
                name.push_back(static_cast<char16_t>((byte - nameShift + 256) % 256));
            }
            const int score = stream->ReadInt();
            // Runs only once name and score have both been read, so a partial entry never enters
            // the list.
            Add(name, score);
        }
    } catch (const TException&) {
        // A file cut off inside an entry (a crash of another program, a
        // copy that stopped short): the entries read whole stay, the places
        // after them take the default entries of those places, and the
        // list is written whole again. Only a file without one whole entry
        // gives the default list back.
        // The repair is logged, so that a list that lost its lower places
        // can be told from one that never had them.
        stream.reset();
        ccErrorLog(u"Repaired the high-score list " + filepath +
                   u", which ends inside an entry. Whole entries kept: " + platform::FromInt(static_cast<int>(size())) +
                   u"; the places after them come from the default list.");
        if (empty()) {
            CreateDefault();
            return 0;
        }
        // The index doubles as the place: with three entries kept it runs from 3 to 9 and starts
        // with the fourth default, 130.
        for (std::size_t place = size(); place < std::size(defaultEntries); ++place)
            Add(ccGameText(defaultEntries[place].key), defaultEntries[place].score);
        Save();
        return 0;
    }
    stream->Close();
    return 0;
}

int TVeviduHighScoreList::Save() {
    int error = 0;
    std::unique_ptr<platform::FileStream> stream = platform::FileStream::OpenWrite(platform::ToUtf8(filepath), &error);
    if (!stream) {
        ccRunTimeError(ccGameText(u"Failed Save File") + filepath + u": " + platform::ErrorText(error), 1);
        return 0;
    }
    for (const TVeviduHighScore& entry : *this) {
        // Names are filtered again because the list and its entries are public and can be changed
        // without Add; a code 127 would otherwise be written as the terminator.
        for (char16_t c : StorableName(entry.name)) stream->WriteByte((c + nameShift) % 256);
        stream->WriteByte(0);
        stream->WriteInt(entry.score);
    }
    stream->Close();
    return 0;
}

int TVeviduHighScoreList::CreateDefault() {
    // Appends without clearing, so the list must be empty beforehand, as it is on both paths from
    // Load.
    for (const DefaultEntry& entry : defaultEntries) Add(ccGameText(entry.key), entry.score);
    Save();
    return 0;
}

int TVeviduHighScoreList::Zero(int count) {
    clear();
    for (int i = 0; i < count; ++i) Add(u"Empty", 0);
    Save();
    return 0;
}
