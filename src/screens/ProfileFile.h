#pragma once
// The profile file of the current player: ProfilePath + name + ".dat",
// little-endian: the tag 1, the saved-game flag, the saved-game block when
// the flag is nonzero (TSavedGame), the end tag 2. A profile without a
// saved game is 12 bytes. The game installs SaveProfile and LoadProfile as
// every profile's save and load hooks.
#include <optional>

#include "platform/String.h"
#include "screens/TSavedGame.h"

namespace platform {
class Stream;
}
class QVPlayerManager;

// The contents of a profile file.
struct TProfileFile {
    int hasSavedProgress = 0;
    // Present when the flag is nonzero.
    std::optional<TSavedGame> game;
};

// Reads a whole profile file from the stream. Returns the empty text when
// the file is whole and its saved game one the table can go on with;
// otherwise what is wrong with it ("Error reading from stream" for a file
// that ends early, "tag" for one that is no profile file). Never throws
// for any bytes; on a problem the contents are not to be used.
String vqReadProfileFile(platform::Stream& in, TProfileFile& file);

// Writes the current profile's file, with the table's state when the
// saved-game flag is set; 1. Without a saved-game record nothing is
// written. A file that cannot be made is fatal ("Could Not Create File",
// the path and the reason), and so is a failed write (the stream's
// TFileWriteError, which names the file and the reason).
int SaveProfile();
// Reads the current profile's file into its saved-game record and, while
// ShouldLoadProgress is set, the saved game into the table. 1 when the file
// was read; 0 when there is no record, no file (a new one is written, unless
// a saved game was to be continued), or the file cannot be used: the record
// then holds no saved game, nothing is replaced here, and the player is told
// in an alert what became of the file. A file that is no profile file is
// first copied, with its permission bits, to the first of its path +
// ".damaged", ".damaged-2" and so on that is free or holds these bytes
// already ("Corrupt Save Game" names the copy; "Corrupt Save Game Not Kept"
// why there is none). A regular file that cannot be read is moved to that
// name ("Unreadable Save Game" with the reason, then "Unreadable Save Game
// Moved" or "... Not Moved"). A folder is named with the reason and left
// alone. A pipe, a socket, a device or a link to nothing is named with what
// it is and never opened; the next save replaces it.
int LoadProfile();
// The saved-game block of the table at the stream's position.
int SaveProgress(platform::Stream& out);
// Reads a block at the stream's position and, when it is sound, puts it
// into the table (cleared and set up for a game first): 1; 0 when the
// block was refused. A stream that ends first throws.
int LoadProgress(platform::Stream& in);
// The player manager's hook after it deleted a profile file: nothing else
// needs to go.
int CustomDeleteProfile(QVPlayerManager* manager);
