/*
 * Gives the fuzz targets a new game, a scratch folder and a check that aborts. FreshGame points
 * the game's folders at the one Scratch returns, so a file that WriteInput puts there is found by
 * the game's own readers. Scratch makes the folder on first use and keeps it for the whole
 * process, so files from one input remain until something overwrites or removes them.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace fuzz {

namespace {

void SilentAlert(const String&, const String&) {}

std::string MakeScratch() {
    // $TMPDIR when it is set (scripts/fuzz.sh points it at a folder of its
    // own in memory, and removes that, crashes and all), else memory.
    const bool tmpdirSet = std::getenv("TMPDIR") != nullptr;
    // A set TMPDIR needs no branch of its own, because temp_directory_path reads it.
    const std::filesystem::path base = !tmpdirSet && std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "zm-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) {
        std::perror("zm-fuzz scratch folder");
        std::abort();
    }
    return pattern + "/";
}

// Removed when the process exits normally, as libFuzzer's runs do.
struct ScratchFolder {
    std::string path;
    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

}  // namespace

const std::string& Scratch() {
    static const ScratchFolder folder{MakeScratch()};
    return folder.path;
}

void FreshGame() {
    const String root = platform::FromUtf8(Scratch());
    Game = std::make_shared<TGame>();
    Game->DataPrefix = root;
    Game->SubPath = root;
    Game->ProfilePath = root;
    Game->TextPath = root;
    ResourcesPath = root;
    // These are globals outside TGame, so a new game object alone would not reset them.
    ccGraphicalErrors = 0;
    ccWriteErrors = 0;
    ccErrorPath.clear();
    platform::SetAlertHook(&SilentAlert);
}

void WriteInput(const std::string& path, const uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    Check(platform::WriteFileAtomic(path, Bytes(data, size)), "the input could not be written");
}

std::vector<uint8_t> Bytes(const uint8_t* data, std::size_t size) {
    // A null pointer is fine when size is 0, as for an empty marker file.
    return size == 0 ? std::vector<uint8_t>() : std::vector<uint8_t>(data, data + size);
}

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // abort runs no static destructors, so the scratch folder is left behind.
    std::abort();
}

}  // namespace fuzz
