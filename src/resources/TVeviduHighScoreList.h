#pragma once
// The ten best results of one variant, best first, kept in
// ProfilePath + key + ".hsdat". The file holds the entries back to back:
// the name one shifted byte per character, a 0 byte, the score as a 32-bit
// little-endian integer.
#include <list>

#include "platform/String.h"

class TVeviduHighScore {
public:
    String name;
    int score = 0;
};

class TVeviduHighScoreList : public std::list<TVeviduHighScore> {
public:
    static constexpr int numPositions = 10;
    // Each name byte is (code + nameShift) mod 256. The shift sends DEL
    // (127), which no keyboard types into a name, to the 0 that ends a name.
    static constexpr int nameShift = 129;

    String filepath;
    int MaxNameLength = 10;

    virtual ~TVeviduHighScoreList() = default;

    // Clears the list and names its file; nothing is read yet.
    virtual int Create(const String& name, int nameLengthLimit);
    // Appends, without ordering or limit.
    virtual int Add(const String& name, int score);
    // Places the entry below every older entry of at least its score;
    // 0 when the list is full and the score does not qualify.
    virtual int Insert(const String& name, int score);
    // A missing file is replaced by the defaults (which are saved at
    // once). A file that ends inside an entry keeps the entries before the
    // cut, takes the default entries for the places after them, and is
    // saved again; with no whole entry it gets the defaults. The repair is
    // written to the error log with the file and the number of entries kept.
    virtual int Load();
    virtual int Save();
    // Appends the ten default entries and saves.
    virtual int CreateDefault();
    virtual int Zero(int count);
    // The place 1-10 the score would take; 0 when it would not make it.
    virtual int GetPosition(int score) const;

    // A name as the file can hold it: characters above 255 become "?",
    // and the codes that would end it early or vanish (0 and DEL) are
    // dropped, so a name comes back from the file as it went in.
    static String StorableName(const String& name);
};
