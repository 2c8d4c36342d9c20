#pragma once
// Named integers read from a small text file of NAME=value lines, kept in
// file order and looked up by position or by name. Names may repeat.
#include <list>
#include <memory>

#include "platform/String.h"

class TValue {
public:
    String name;
    int value = 0;

    static std::shared_ptr<TValue> Create(const String& name, int value);
    // "name=value" to standard output.
    int PrintValue() const;
};

class TValueList : public std::list<std::shared_ptr<TValue>> {
public:
    // A list filled at once from the file (see Read).
    static std::shared_ptr<TValueList> Create(const String& path);

    int AddTValue(const std::shared_ptr<TValue>& value);
    // Always null.
    std::shared_ptr<TValue> AddValue(const String& name, int value);
    // The entry at the 0-based position, or null.
    std::shared_ptr<TValue> GetValueByIndex(int index) const;
    // The first entry of exactly that name (case counts), or null.
    std::shared_ptr<TValue> GetValueByName(const String& name) const;
    int PrintList() const;
    // Appends an entry for every line of the settings text (UTF-8, LF ends
    // a line, CR dropped), blank lines included: the text before the first
    // "=" is the name, the number after it the value. The file is only
    // read; one that cannot be opened is the strict loader's fatal error.
    int Read(const String& path);
};
