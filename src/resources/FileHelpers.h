#pragma once
// Testing for files, the strict loaders through which the whole program
// opens its images, files and sounds by path, and the small text-file
// toolbox (appending lines, the time-stamped log).
#include <memory>
#include <vector>

#include "platform/String.h"

namespace platform {
class Image;
class Sound;
class Stream;
}  // namespace platform
class TException;

// 1 when a file or a folder exists at the path, else 0.
int ccFileExists(const String& path);

// The path with the part below a data root lower-cased: the read-only
// data folder (Game->DataPrefix) or the per-user data folder
// (Game->SubPath). The roots themselves keep their letters, because they
// are the system's folders, not ours; a path outside both stays as given.
String ccLowerDataPath(const String& path);

// The names in a folder whose extension (after the last dot; none without
// a dot) is exactly the extension, without it and its dot, in the
// listing's order. With filesOnly set, only regular files count; else
// sub-folders are judged by their names too. A folder that cannot be read
// gives none.
std::vector<String> vqListNamesWithExtension(const String& folder, const String& extension, int filesOnly);

// The strict loaders open the lower-cased path (above) and end the program
// with "Error loading bitmap " (and so on) plus the path as passed in when
// the file is missing or cannot be decoded.
std::shared_ptr<platform::Image> ccLoadBitmap(const String& path, int flags);
std::shared_ptr<platform::Image> ccLoadAnimBitmap(const String& path, int cellWidth, int cellHeight,
                                                  int firstCell, int cellCount, int flags);
// Also opens "littleendian::" + path (every stream reads little-endian)
// and the items of a registered archive protocol ("protocol::name").
std::unique_ptr<platform::Stream> ccLoadFile(const String& path);
std::shared_ptr<platform::Sound> ccLoadSample(const String& path, int flags);
// The same for a long track: Ogg Vorbis stays compressed and is decoded
// while it plays; the same failure when it is missing or unusable.
std::shared_ptr<platform::Sound> ccLoadStreamedSample(const String& path, int flags);
// An image item of the resource archives (pakManager); a missing item is
// "Error loading bitmap " plus the name, like a missing file.
std::shared_ptr<platform::Image> ccLoadPakBitmap(const String& name, int flags);

// Appends the text as one line (one byte per character, CR LF after it),
// creating the file when nothing exists at the path. Returns the empty text.
String vqAppendTextToFile(const String& path, const String& text);
// Appends one time-stamped line to log.txt in the data folder. Returns 1.
int vqLogToFile(const String& text);
int vqLogToFile(const TException& error);
// One line to standard output.
int vqDebugPrint(const String& text);
