#include "widgets/QVIniFile.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "platform/Stream.h"
#include "resources/FileHelpers.h"
#include "resources/Globals.h"
#include "resources/StringHelpers.h"
#include "resources/TPakFileManager.h"
#include "resources/TextDecoding.h"

int QVIniFile::Load(int save, int fromArchive) {
    const String path = FileName + u".ini";
    DebugInt = 5002;
    std::unique_ptr<platform::Stream> stream;
    if (fromArchive == 0) {
        // A settings file that is not there yet is made from the defaults,
        // as every other settings file of the game is.
        if (ccFileExists(ccLowerDataPath(path)) == 0) return Save();
        stream = ccLoadFile(path);
    } else {
        if (pakManager) stream = pakManager->GetStream(path);
        if (!stream) ccRunTimeError(u"Could not read file '" + path + u"'", 1);
    }
    if (!stream) return 0;
    DebugInt = 5003;
    DebugInt = 5013;
    stream->Seek(0);
    const std::vector<uint8_t> bytes = stream->ReadBytes(static_cast<std::size_t>(stream->Size()));
    const std::vector<String> lines = ccSplitStringIntoLines(ccDecodeTextUtf8(bytes));
    DebugInt = 5004;
    ApplyLines(lines);
    DebugInt = 5005;
    stream.reset();
    DebugInt = 5006;
    if (save != 0) Save();
    return 0;
}

int QVIniFile::Save() {
    // Written where Load reads it: the part below the data root in lower
    // case.
    String reason;
    WriteLines(ccLowerDataPath(FileName + u".ini"), reason);
    return 0;
}
