#pragma once
// Files and folders (POSIX). Paths are UTF-8 byte strings with "/".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/String.h"

namespace platform {

enum FileKind : int { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };

// FILETYPE_FILE for a regular file, FILETYPE_DIR for a folder (links
// followed), FILETYPE_NONE for anything else or nothing.
int FileType(const std::string& path);
// What stands at a path, for a caller that tells the player what it found
// there: a link is followed to what it points to, and one that points
// nowhere is a kind of its own.
enum EntryKind : int {
    ENTRY_NONE = 0,           // nothing, not even a link
    ENTRY_FILE = 1,
    ENTRY_DIR = 2,
    ENTRY_FIFO = 3,
    ENTRY_SOCKET = 4,
    ENTRY_DEVICE = 5,
    ENTRY_DANGLING_LINK = 6,  // a link whose target cannot be found
    ENTRY_UNKNOWN = 7,        // the path itself cannot be looked at
};
struct PathEntry {
    int kind = ENTRY_NONE;
    // For ENTRY_UNKNOWN, why the path cannot be looked at; for
    // ENTRY_DANGLING_LINK, why its target cannot be (ENOENT when it is
    // missing).
    int error = 0;
    // A link's own contents, as it holds them.
    std::string linkTarget;
    // The permission bits of what it is.
    unsigned permissions = 0;
};
// Looks at a path without opening anything there.
PathEntry InspectPath(const std::string& path);
// Bytes of a regular file; -1 when there is no such file.
long long FileSize(const std::string& path);
// The bytes of a regular file; nothing, with the system's error number in
// *error when it is given, for anything else (EISDIR for a folder, EINVAL
// for a device, a pipe or a socket) or when it cannot be read. Nothing is
// opened in a way that can wait: a pipe put there is never read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path, int* error = nullptr);
// Writes to a new temporary file beside the target (CreateTemporaryBeside)
// and renames it over the target; the file keeps the user's umask. False on
// any failure (the old file then stays as it was), with the system's error
// number in *error when it is given.
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, int* error = nullptr);
bool WriteFileAtomic(const std::string& path, const std::string& bytes, int* error = nullptr);
// Writes a new file at path, in the way WriteFileAtomic does, with the
// given permission bits, and only where nothing stands yet: EEXIST when
// something does, which then stays as it was.
bool WriteFileNew(const std::string& path, const std::vector<uint8_t>& bytes, unsigned permissions,
                  int* error = nullptr);
// Renames from to to, where nothing stands at to yet (EEXIST when
// something does), and syncs the folder. A rename needs no leave to read
// the file.
bool RenameNoReplace(const std::string& from, const std::string& to, int* error = nullptr);
// Puts a whole, synced and closed temporary file in place of path and syncs
// the folder, so that after a power cut the folder holds either the old
// file or the new one. On failure the temporary is removed and the error
// number goes to *error.
bool RenameIntoPlace(const std::string& tempPath, const std::string& path, int* error = nullptr);
// The system's words for an error number ("No space left on device"), for
// the messages the player reads.
String ErrorText(int error);
// Makes a new, empty file "<path>.tmp-<pid>-<six letters or digits>" beside
// path for writing, with 0666 less the umask. It is made new and exclusive,
// under a name no one can foresee, so nothing planted beside the target (a
// link to another file) is ever written through or overwritten. The
// descriptor (closed on exec), or -1 with errno set; the name goes to
// tempPath.
int CreateTemporaryBeside(const std::string& path, std::string& tempPath);
// Removes from folder the temporary files that writes of an earlier run left
// behind when it was killed before it could rename them: regular files
// named "<name>.tmp-<pid>-<six letters or digits>", or "<name>.tmp-<pid>"
// as earlier versions made them, where ours(name) holds and the process no
// longer runs. Links, folders and every other name stay, a player's own
// files of a name like these too. The number removed.
int RemoveLeftoverTemporaries(const std::string& folder, const std::function<bool(const std::string& name)>& ours);
// Entry names without "." and "..", sorted by byte value.
std::vector<std::string> ReadDir(const std::string& path);
// True when the folder exists afterwards; made with 0777 less the umask.
bool CreateDir(const std::string& path, bool recurse = false);
bool DeleteFile(const std::string& path);   // regular files only
// With recursion, links inside are removed, never followed.
bool DeleteDir(const std::string& path, bool recurse = false);
bool CopyFile(const std::string& from, const std::string& to);   // written atomically
bool RenameFile(const std::string& from, const std::string& to);
// Absolute, links resolved; a path that does not exist is made absolute
// and has "." and ".." removed by text.
std::string RealPath(const std::string& path);

// Path pieces.
std::string ExtractDir(const std::string& path);   // without the last "/" part
std::string StripDir(const std::string& path);     // the last part
std::string ExtractExt(const std::string& path);   // after the last "." of the last part
std::string StripExt(const std::string& path);

// Where things are: the running executable's folder (symbolic links
// resolved) and the per-user data home ($XDG_DATA_HOME, else
// $HOME/.local/share); empty when it cannot be found.
std::string ExecutableDir();
std::string UserDataHome();

}  // namespace platform
