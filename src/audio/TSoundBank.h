#pragma once
// The sound bank: named effects in an ordered map under their upper-cased
// names, loaded from one folder.
#include <map>
#include <memory>

#include "audio/TGameSound.h"
#include "platform/String.h"

class TSoundBank : public std::map<String, std::shared_ptr<TGameSound>> {
public:
    String Path;           // folder put before every file name, ends in "/" once set
    String Ext = u".wav";  // used for a file name given without an extension

    int SetPath(const String& path);
    // Loads Path + file (Ext added when the file has none) and stores it
    // under its file name upper-cased, or under `name` upper-cased when one
    // is given; an effect already stored under that name is replaced.
    int Load(const String& file, float pitch, float volume, const String& name, int flags);
    // The effect stored under the name, whatever its letter case. A name
    // the bank does not hold is a fatal error while ShowErrors is set, and
    // none otherwise.
    std::shared_ptr<TGameSound> Find(const String& name) const;
};
