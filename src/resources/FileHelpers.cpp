/*
 * Opens, lists and appends to files named by game paths. The loaders by path go through
 * ccLowerDataPath, which lower-cases what lies below a data root, then hand the UTF-8 path to the
 * platform layer and report a null result through ccRunTimeError. Appending and logging use the
 * path as given, and both vqLogToFile overloads end in vqAppendTextToFile.
 */
#include "resources/FileHelpers.h"

#include <algorithm>
#include <optional>

#include "core/DataFolders.h"
#include "core/ErrorReport.h"
#include "core/Globals.h"
#include "core/OwnFiles.h"
#include "core/TGame.h"
#include "platform/Audio.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"
#include "platform/System.h"
#include "resources/Globals.h"
#include "resources/StringHelpers.h"
#include "resources/TPakFileManager.h"
#include "resources/TPakFileStreamFactory.h"

namespace {

bool StartsWith(const String& text, const String& start) {
    // An empty start matches nothing, so an unset prefix cannot claim a path.
    return !start.empty() && text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

// The data roots as the game spells them, and in resolved form, so that a
// path built either way is recognised.
std::vector<String> DataRoots() {
    std::vector<String> roots;
    // Without a Game there are no roots, and ccLowerDataPath then returns its argument unchanged.
    if (!Game) return roots;
    for (const String& root : {Game->DataPrefix, Game->SubPath}) {
        if (root.empty()) continue;
        roots.push_back(ccAddSlash(root));
        // An empty result from RealPath adds no second form; the root's own spelling is still
        // listed.
        const std::string real = platform::RealPath(platform::ToUtf8(root));
        if (!real.empty()) roots.push_back(ccAddSlash(platform::FromUtf8(real)));
    }
    return roots;
}

std::string Utf8(const String& text) { return platform::ToUtf8(text); }

std::vector<uint8_t> LowBytes(const String& text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    // Characters up to U+00FF keep their value; higher ones lose their upper byte, so U+20AC is
    // written as 0xAC.
    for (char16_t c : text) bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    return bytes;
}

}  // namespace

int ccFileExists(const String& path) {
    if (path.empty()) return 0;
    return platform::FileType(Utf8(path)) != platform::FILETYPE_NONE ? 1 : 0;
}

String ccLowerDataPath(const String& path) {
    std::size_t rootLength = 0;
    // The longest matching root decides. If one root lies inside the other, taking the shorter
    // would lower-case the deeper root's own folder names.
    for (const String& root : DataRoots())
        if (StartsWith(path, root)) rootLength = std::max(rootLength, root.size());
    if (rootLength == 0) return path;
    return path.substr(0, rootLength) + ccLower(path.substr(rootLength));
}

std::vector<String> vqListNamesWithExtension(const String& folder, const String& extension, int filesOnly) {
    std::vector<String> names;
    const std::string where = Utf8(folder);
    // An empty folder name gets no slash, since "/" plus the entry would point at the file
    // system's root.
    const std::string prefix = where.empty() || where.back() == '/' ? where : where + "/";
    for (const std::string& entry : platform::ReadDir(where)) {
        const String name = platform::FromUtf8(entry);
        const std::size_t dot = name.rfind(u'.');
        // For "a.b.txt" the extension is "txt" and the name kept is "a.b". An empty extension asks
        // for names with no dot, or with one at the very end.
        const String ext = dot == String::npos ? String() : name.substr(dot + 1);
        if (ext != extension) continue;
        if (filesOnly != 0 && platform::FileType(prefix + entry) != platform::FILETYPE_FILE) continue;
        names.push_back(dot == String::npos ? name : name.substr(0, dot));
    }
    return names;
}

std::shared_ptr<platform::Image> ccLoadBitmap(const String& path, int flags) {
    std::shared_ptr<platform::Image> image = platform::Image::FromEncodedFile(Utf8(ccLowerDataPath(path)), flags);
    if (!image) ccRunTimeError(u"Error loading bitmap " + path, 1);
    return image;
}

std::shared_ptr<platform::Image> ccLoadAnimBitmap(const String& path, int cellWidth, int cellHeight,
                                                  int firstCell, int cellCount, int flags) {
    std::shared_ptr<platform::Image> image;
    // Cell sizes or a count of zero or less skip the decoder and end in the same error as an
    // unreadable file.
    if (cellWidth > 0 && cellHeight > 0 && cellCount > 0)
        image = platform::Image::AnimFromEncodedFile(Utf8(ccLowerDataPath(path)), cellWidth, cellHeight,
                                                     firstCell, cellCount, flags);
    if (!image) ccRunTimeError(u"Error loading anim bitmap " + path, 1);
    return image;
}

std::unique_ptr<platform::Stream> ccLoadFile(const String& path) {
    String target = path;
    // Every stream of ours reads little-endian, so asking for it changes
    // nothing.
    static const String littleEndian = u"littleendian::";
    if (StartsWith(target, littleEndian)) target = target.substr(littleEndian.size());

    std::unique_ptr<platform::Stream> stream;
    const std::size_t separator = target.find(u"::");
    // Only the first "::" splits, so "abc::x::y" asks for protocol "abc" and name "x::y".
    // Factories are tried in list order and the first stream wins; if none answers, the whole
    // target is opened as a file path.
    if (separator != String::npos) {
        const String protocol = target.substr(0, separator);
        const String name = target.substr(separator + 2);
        for (const auto& factory : PakFileStreamFactories())
            if ((stream = factory->CreateStream(target, protocol, name, 1, 0))) return stream;
    }
    if (!stream) stream = platform::FileStream::OpenRead(Utf8(ccLowerDataPath(target)));
    if (!stream) ccRunTimeError(u"Error loading file " + path, 1);
    return stream;
}

namespace {

std::shared_ptr<platform::Sound> LoadSample(const String& path, int flags, bool streamed) {
    std::shared_ptr<platform::Sound> sound;
    // A file that cannot be read and bytes for which the driver returns null both leave sound
    // null, so one check below reports either.
    if (std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(Utf8(ccLowerDataPath(path)))) {
        platform::AudioDriver& audio = platform::ActiveAudio();
        sound = streamed ? audio.LoadStreamedSound(*bytes, flags) : audio.LoadSound(*bytes, flags);
    }
    if (!sound) ccRunTimeError(u"Error loading sample " + path, 1);
    return sound;
}

}  // namespace

std::shared_ptr<platform::Sound> ccLoadSample(const String& path, int flags) {
    return LoadSample(path, flags, false);
}

std::shared_ptr<platform::Sound> ccLoadStreamedSample(const String& path, int flags) {
    return LoadSample(path, flags, true);
}

std::shared_ptr<platform::Image> ccLoadPakBitmap(const String& name, int flags) {
    // With no archive manager set, the call fails like a missing item instead of dereferencing
    // null.
    std::shared_ptr<platform::Image> image = pakManager ? pakManager->GetImage(name, flags) : nullptr;
    if (!image) ccRunTimeError(u"Error loading bitmap " + name, 1);
    return image;
}

String vqAppendTextToFile(const String& path, const String& text) {
    const std::string file = Utf8(path);
    std::vector<uint8_t> bytes;
    switch (platform::FileType(file)) {
        case platform::FILETYPE_FILE: {
            std::optional<std::vector<uint8_t>> old = platform::ReadWholeFile(file);
            // Giving up matters here: going on with no old bytes would replace the file by the new
            // line alone.
            if (!old) return String();
            bytes = std::move(*old);
            break;
        }
        case platform::FILETYPE_NONE:
            break;
        default:
            return String();  // a folder stands there: nothing to append to
    }
    const std::vector<uint8_t> line = LowBytes(text);
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
    // The whole file is rewritten beside itself and renamed over, so a
    // crash mid-write never loses the lines already there.
    platform::WriteFileAtomic(file, bytes);
    return String();
}

int vqLogToFile(const String& text) {
    // While no Game exists the folder is empty, so logFileName alone is the path.
    const String folder = Game ? Game->SubPath : String();
    vqAppendTextToFile(folder + logFileName,
                       u"[" + platform::CurrentDate() + u" " + platform::CurrentTime() + u"] " + text);
    return 1;
}

int vqLogToFile(const TException& error) {
    String message = u"Exception Caught: ";
    // With DebugInt at 7 the text starts "Exception Caught: (7) "; at 0 the parentheses are left
    // out.
    if (DebugInt != 0) message += u"(" + platform::FromInt(DebugInt) + u") ";
    return vqLogToFile(message + error.Message());
}

int vqDebugPrint(const String& text) {
    platform::Print(text);
    return 0;
}
