/*
 * Keeps the table of registered modules and puts their finished bytes on disk. Both Write
 * overloads pass their data to WriteBytes, which checks the relative path and asks SameBytes
 * whether the target already holds the same content. If so, the file is left untouched; otherwise
 * the bytes go to a temporary file that is renamed over the target. A failed write or rename
 * throws after trying to remove that temporary file.
 */
#include "assetgen/AssetModule.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

namespace assetgen {

namespace fs = std::filesystem;

// Callers share one map; registering a name twice keeps the later function, because the registrar
// assigns by key.
std::map<std::string, AssetModuleFn>& AssetModules() {
    // Built on first use, so modules in any translation unit can register
    // themselves during static initialisation.
    static std::map<std::string, AssetModuleFn> modules;
    return modules;
}

namespace {

bool SameBytes(const fs::path& path, const uint8_t* bytes, std::size_t size) {
    std::error_code ec;
    // The size test spares reading a file whose length already differs. A missing target gives
    // false here instead of throwing, so it gets written.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != size || ec) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<char> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old.size() == size && std::equal(old.begin(), old.end(), reinterpret_cast<const char*>(bytes));
}

void WriteBytes(const std::string& root, const std::string& relativePath, const uint8_t* bytes,
                std::size_t size) {
    // The search matches ".." anywhere, so even "a..b.png" is refused, before any folder is made.
    if (relativePath.empty() || relativePath.front() == '/' || relativePath.find("..") != std::string::npos) {
        throw std::runtime_error("asset path \"" + relativePath + "\" must stay inside the output folder");
    }
    const fs::path target = fs::path(root) / relativePath;
    if (SameBytes(target, bytes, size)) {
        return;
    }
    fs::create_directories(target.parent_path());
    // A half-written asset must never be mistaken for a finished one by a
    // later incremental build, so write beside the target and rename.
    const fs::path temp = target.string() + ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        // Closing flushes buffered bytes, so a failure at that point still shows in the stream
        // test below.
        out.close();
        if (!out) {
            std::error_code ec;
            fs::remove(temp, ec);
            throw std::runtime_error("cannot write " + target.string());
        }
    }
    std::error_code ec;
    // The temporary file lies in the target's own folder, so the rename need not cross file
    // systems.
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw std::runtime_error("cannot replace " + target.string());
    }
}

}  // namespace

void AssetContext::Write(const std::string& relativePath, const std::vector<uint8_t>& bytes) const {
    WriteBytes(resourcesDir, relativePath, bytes.data(), bytes.size());
}

void AssetContext::Write(const std::string& relativePath, const std::string& text) const {
    WriteBytes(resourcesDir, relativePath, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace assetgen
