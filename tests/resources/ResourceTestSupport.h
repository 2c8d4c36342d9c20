#pragma once
// Shared helpers of the resource tests: a scratch folder, an application
// object whose folders point into it, and error reports that come back to
// the test as exceptions instead of ending the process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/String.h"
#include "platform/System.h"

namespace restest {

inline String U(const std::string& utf8) { return platform::FromUtf8(utf8); }
inline std::string A(const String& text) { return platform::ToUtf8(text); }

inline std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(platform::WriteFileAtomic(path, bytes)) << path;
}

inline std::vector<uint8_t> ReadFile(const std::string& path) {
    auto bytes = platform::ReadWholeFile(path);
    return bytes ? *bytes : std::vector<uint8_t>();
}

// The message of what the call raised; "(nothing)" when it returned.
template <typename F>
std::string ErrorOf(F&& call) {
    try {
        call();
    } catch (const TException& e) {
        return A(e.Message());
    }
    return "(nothing)";
}

inline void SilentAlert(const String&, const String&) {}

// A scratch folder, and Game set up so that errors are thrown (the state
// after start-up has read the game text) and alerts stay quiet.
class ScratchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-res-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        savedGame_ = Game;
        Game = std::make_shared<TGame>();
        savedGraphical_ = ccGraphicalErrors;
        savedWrite_ = ccWriteErrors;
        ccGraphicalErrors = 0;
        ccWriteErrors = 0;
        platform::SetAlertHook(&SilentAlert);
    }
    void TearDown() override {
        platform::SetAlertHook(nullptr);
        ccGraphicalErrors = savedGraphical_;
        ccWriteErrors = savedWrite_;
        Game = savedGame_;
        std::filesystem::remove_all(dir_);
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;

private:
    std::shared_ptr<TGame> savedGame_;
    int savedGraphical_ = 1;
    int savedWrite_ = 1;
};

}  // namespace restest
