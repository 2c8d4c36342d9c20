#pragma once
// A player's record: name, levels, score, lives, hint flags and more, in
// the file ProfilePath + Name + ".dat". Games keep their own data in the
// same file through the two user hooks, or replace the file altogether in
// a subclass (QVProfile).
#include <array>
#include <functional>
#include <memory>

#include "platform/String.h"

namespace platform {
class Stream;
}

class TProfile {
public:
    static constexpr int MAX_HINTS = 100;

    String Name;
    int CurrentLevel = 0;
    int LockedLevel = 0;
    int Score = 0;
    int Lives = 0;
    int Kills = 0;
    double TimeTaken = 0.0;
    int Difficulty = 0;
    int TipsFlag = 0;
    int InstructionsFlag = 0;
    std::array<int, MAX_HINTS> HintsShown{};
    // Called after the record's own fields with the open file.
    std::function<int(platform::Stream&)> SaveUserFunction;
    std::function<int(platform::Stream&)> LoadUserFunction;
    // Called by Create with every new profile; unset in this game.
    static std::function<void(TProfile&)> CreateUserFunction;

    virtual ~TProfile() = default;

    static std::shared_ptr<TProfile> Create(const String& name);
    virtual int Init(const String& name);
    virtual int ClearHints();
    virtual int Save();
    // 1 when the file was read; 0 when there was none (it is then written).
    virtual int Load();
    virtual int HintsSet(int value);
    // 1 when the hint had not been shown yet (it is marked, and saved when
    // save is nonzero); 0 when it had, or lies outside 0-99.
    virtual int ShowHint(int hint, int save);

    // ProfilePath + Name + ".dat".
    String FilePath() const;
};
