/*
 * Keeps a list of music loaders and tries them on a source in the order they were registered.
 * Create makes the shared List if needed and appends to it; Load and GetExtensions also accept a
 * List not yet made.
 */
#include "audio/SonvaneLoader.h"

#include "audio/Sonvane.h"
#include "platform/Stream.h"
#include "resources/StringHelpers.h"

std::shared_ptr<std::list<std::shared_ptr<SonvaneLoader>>> SonvaneLoader::List;
SonvaneLoader::LoaderFunc SonvaneLoader::MMLoader = nullptr;

int SonvaneMusicInit() {
    static bool done = false;
    // A second run would replace the list and drop the loaders registered so far.
    if (done) return 0;
    done = true;
    SonvaneLoader::List = std::make_shared<std::list<std::shared_ptr<SonvaneLoader>>>();
    return 0;
}

int SonvaneLoader::Create(LoaderFunc func, const String& name, const String& ext) {
    SonvaneMusicInit();
    auto loader = std::make_shared<SonvaneLoader>();
    loader->Func = func;
    loader->Name = name;
    loader->Ext = ext;
    List->push_back(std::move(loader));
    return 0;
}

std::shared_ptr<TMusic> SonvaneLoader::Load(const MusicSource& source) {
    if (!List) return nullptr;
    for (const auto& loader : *List) {
        if (!loader->Func) continue;
        // A loader that declined may have read part of the stream, so each try starts at position
        // 0.
        if (source.stream) source.stream->Seek(0);
        // After a success this still holds the loader that took the source.
        MMLoader = loader->Func;
        if (std::shared_ptr<TMusic> music = loader->Func(source)) return music;
    }
    return nullptr;
}

String SonvaneLoader::GetExtensions(int allSupported, int allFiles) {
    String text;
    if (!List) return text;
    if (allSupported != 0) {
        text += u"All supported:";
        for (const auto& loader : *List) text += u"," + ccLower(loader->Ext);
    }
    for (const auto& loader : *List) {
        // The separator goes between parts only: names A and B with extensions X and Y give
        // A:x;B:y.
        if (!text.empty()) text += u";";
        text += loader->Name + u":" + ccLower(loader->Ext);
    }
    if (allFiles != 0) {
        if (!text.empty()) text += u";";
        text += u"All Files:*";
    }
    return text;
}
