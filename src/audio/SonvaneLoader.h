#pragma once
// The registry of music-source loaders, tried in the order they were
// registered: WAV first, then Ogg Vorbis.
#include <list>
#include <memory>

#include "audio/TMusic.h"
#include "platform/String.h"

class SonvaneLoader {
public:
    using LoaderFunc = std::shared_ptr<TMusic> (*)(const MusicSource& source);

    String Name;   // the file type as a file dialog names it
    LoaderFunc Func = nullptr;
    String Ext;    // the extension without its dot

    // Every loader, in registration order; made once at start-up by the
    // music unit's initialiser, null before it.
    static std::shared_ptr<std::list<std::shared_ptr<SonvaneLoader>>> List;
    // The loader being tried by Load.
    static LoaderFunc MMLoader;

    // Registers a loader at the end of List, where alone it is reached.
    static int Create(LoaderFunc func, const String& name, const String& ext);
    // The first source a loader makes of the source, or null when none
    // takes it. A stream is rewound to its first byte before each try; a
    // path is opened afresh by each loader.
    static std::shared_ptr<TMusic> Load(const MusicSource& source);
    // "All supported:,wav,ogg;Name:wav;Name:ogg;All Files:*", each part by
    // its flag.
    static String GetExtensions(int allSupported, int allFiles);
};
