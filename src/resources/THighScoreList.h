#pragma once
// The framework's own high-score list (name, score, level per entry) in
// path + ".dat". The game keeps its results in TVeviduHighScoreList; the
// application object holds one of these, which nothing fills.
#include <list>

#include "platform/String.h"

class THighScore {
public:
    String name;
    int score = 0;
    int level = 0;
};

class THighScoreList : public std::list<THighScore> {
public:
    // Each name byte is (code - nameShift) mod 256, so DEL (127), which no
    // keyboard types into a name, is the one code the file cannot hold.
    static constexpr int nameShift = 127;

    String filepath;
    int MaxNameLength = 10;

    virtual ~THighScoreList() = default;

    virtual int Create(const String& path, int nameLengthLimit);
    virtual int Add(const String& name, int score, int level);
    // Places the entry above the first one scoring at most as much; the
    // list is neither limited nor trimmed.
    virtual int Insert(const String& name, int score, int level);
    // A missing or damaged file is replaced by the defaults.
    virtual int Load();
    virtual int Save();
    virtual int CreateDefault();
    virtual int Zero(int count);

    // Characters above 255 become "?"; 0 and DEL are dropped.
    static String StorableName(const String& name);
};
