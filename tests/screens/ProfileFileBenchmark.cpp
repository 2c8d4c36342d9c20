// The profile file with a saved game, as the turn switch writes it inside a
// logic tick (to a temporary file, synced and renamed over the old one) and
// as the title and the table read it: how long a save and a read take.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Platform.h"
#include "platform/Stream.h"
#include "resources/Globals.h"
#include "resources/QVProfile.h"
#include "resources/TSaveData.h"
#include "screens/ProfileFile.h"
#include "table/ComputerGameDriver.h"

namespace {

// A four-seat game half way through, in a profile of a scratch folder.
class SavedGameTable {
public:
    SavedGameTable() : table_(99) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern + "/" : std::string("/tmp/");
        Game->ProfilePath = platform::FromUtf8(folder_);
        computergame::Play(TGamePlay::modeNormal, {1, 1, 0, 0}, 20000);
        currentProfile = QVProfile::Create(u"Bench");
        currentProfile->SaveFunction = SaveProfile;
        currentProfile->LoadFunction = LoadProfile;
        currentProfile->savedata->hasSavedProgress = 1;
    }
    ~SavedGameTable() {
        currentProfile.reset();
        std::filesystem::remove_all(folder_);
    }

private:
    computergame::HeadlessTable table_;
    std::string folder_;
};

void SaveWithGame(benchmark::State& state) {
    SavedGameTable table;
    for (auto _ : state) SaveProfile();
    state.SetItemsProcessed(state.iterations());
}

void ReadFromMemory(benchmark::State& state) {
    SavedGameTable table;
    platform::MemoryStream block;
    block.WriteInt(1);
    block.WriteInt(1);
    SaveProgress(block);
    block.WriteInt(2);
    const std::vector<uint8_t> bytes = block.Data();
    for (auto _ : state) {
        platform::MemoryStream in(bytes);
        TProfileFile file;
        benchmark::DoNotOptimize(vqReadProfileFile(in, file));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes.size()));
}

// The title's read of the file from disk: what stands at its place is
// looked at first, then the file is read whole and its flag taken.
void LoadAtTheTitle(benchmark::State& state) {
    SavedGameTable table;
    SaveProfile();
    ShouldLoadProgress = 0;
    for (auto _ : state) benchmark::DoNotOptimize(LoadProfile());
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(SaveWithGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadAtTheTitle)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFromMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
