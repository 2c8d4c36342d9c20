#include "core/DataFolders.h"

#include "platform/Files.h"

String ccGetMacProfileUserDataFolder() {
    std::string home = platform::UserDataHome();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return platform::FromUtf8(home);
}

String ccGetSharedUserDataFolder() { return String(); }

String ccAppFileNonDebugFrom(const String& executablePath) {
    String path = executablePath;
    std::size_t app = path.find(u".app");
    if (app != String::npos) path = path.substr(0, app);
    if (path.size() >= 5 && path.compare(path.size() - 5, 5, u"debug") == 0)
        path = path.substr(0, path.size() >= 6 ? path.size() - 6 : 0);
    return path + u".app";
}

String ccAppFileNonDebug() {
    return ccAppFileNonDebugFrom(platform::FromUtf8(platform::RealPath("/proc/self/exe")));
}

String ccResolvedFolder(const String& path) {
    const std::string real = platform::RealPath(platform::ToUtf8(path));
    if (real.empty() || platform::FileType(real) != platform::FILETYPE_DIR) return path;
    return platform::FromUtf8(real.back() == '/' ? real : real + "/");
}

// The data folder belongs to one user, so its files keep the bits the
// user's umask gives them: opening them to everyone would only let other
// accounts replace a player's settings and profiles.
int ccShareFileOSX(const String& path) {
    (void)path;
    return 0;
}

int ccGiveDirectoryFullAccess() { return 0; }

int ccFolderListable(const String& path) {
    return platform::FileType(platform::ToUtf8(path)) == platform::FILETYPE_DIR ? 1 : 0;
}

String ccAddSlash(const String& path) {
    if (!path.empty() && (path.back() == u'/' || path.back() == u'\\')) return path;
    return path + u"/";
}
