// The high-score files: the bytes as yatzy.hsdat for the game's list and as
// the framework's own list file. A list read and saved again must read back
// the same, and never hold a name the file cannot keep.
#include "FuzzSupport.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "resources/THighScoreList.h"
#include "resources/TVeviduHighScoreList.h"

namespace {

template <typename List>
bool SameEntries(const List& a, const List& b) {
    if (a.size() != b.size()) return false;
    auto other = b.begin();
    for (const auto& entry : a) {
        if (entry.name != other->name || entry.score != other->score) return false;
        ++other;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::FreshGame();
    const std::string root = fuzz::Scratch();

    fuzz::WriteInput(root + "yatzy.hsdat", data, size);
    TVeviduHighScoreList list;
    list.Create(u"yatzy", 10);
    list.Load();
    for (const TVeviduHighScore& entry : list)
        fuzz::Check(entry.name == TVeviduHighScoreList::StorableName(entry.name), "an unstorable name was loaded");
    list.Save();
    TVeviduHighScoreList again;
    again.Create(u"yatzy", 10);
    again.Load();
    fuzz::Check(SameEntries(list, again), "the list read back differs from the list saved");
    const int place = list.GetPosition(150);
    fuzz::Check(place >= 0 && place <= TVeviduHighScoreList::numPositions, "a place outside the list");
    list.Insert(u"Zellomar", 150);
    fuzz::Check(list.size() <= static_cast<std::size_t>(TVeviduHighScoreList::numPositions),
                "an insertion left more than ten entries");

    fuzz::WriteInput(root + "framework.dat", data, size);
    THighScoreList framework;
    framework.Create(platform::FromUtf8(root + "framework"), 10);
    framework.Load();
    framework.Insert(u"Zellomar", 150, 3);
    return 0;
}
