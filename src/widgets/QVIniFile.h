#pragma once
// A settings file of NAME=value lines like TIniFile, which may also be
// read from the resource archives. Its user adds every known name with its
// default first, then loads; loading never adds a name. Unlike TIniFile it
// saves after loading only when asked, and a failure while writing reaches
// the top-level handler with the stream's own message.
//
// The file is FileName + ".ini" (for an archive read, the item of that
// name). Text without a byte-order mark is read as UTF-8, the encoding
// Save writes, so a value comes back as it was saved.
#include "resources/TIniFile.h"

class QVIniFile : public TIniFile {
public:
    // A missing file (not archive item) is created with the values it
    // holds; a missing archive item ends the program.
    int Load(int save, int fromArchive);
    int Save() override;

private:
    // The framework's load, which always saves, is not this file's.
    using TIniFile::Load;
};
