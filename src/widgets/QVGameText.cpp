/*
 * Fills a text table from a loose file or an archive item. Both sources end in one stream, whose
 * bytes are decoded and passed to ReadFromText.
 */
#include "widgets/QVGameText.h"

#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "platform/Stream.h"
#include "resources/FileHelpers.h"
#include "resources/Globals.h"
#include "resources/TPakFileManager.h"
#include "resources/TextDecoding.h"

std::shared_ptr<QVGameText> QVGameText::Create(const String& fileName, int fromArchive) {
    auto table = std::make_shared<QVGameText>();
    table->Read(fileName, fromArchive);
    return table;
}

int QVGameText::Read(const String& fileName, int fromArchive) {
    // Cleared before anything can fail, so a failed read leaves no entries of an earlier text.
    clear();
    std::unique_ptr<platform::Stream> stream;
    if (fromArchive == 0) {
        stream = ccLoadFile((Game ? Game->TextPath : String()) + fileName);
    } else {
        if (pakManager) stream = pakManager->GetStream(fileName);
        // Reached for a missing item and also when there is no pakManager at all.
        if (!stream) ccRunTimeError(u"Could not read file '" + fileName + u"'", 1);
    }
    if (!stream) return 0;
    stream->Seek(0);
    const std::vector<uint8_t> bytes = stream->ReadBytes(static_cast<std::size_t>(stream->Size()));
    return ReadFromText(ccDecodeTextUtf8(bytes));
}
