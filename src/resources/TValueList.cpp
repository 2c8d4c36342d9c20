/*
 * Turns settings text into a list of named integers and searches it from front to back. Create
 * makes the list and has Read fill it, and Read hands each line's name and number to AddValue,
 * which appends through AddTValue.
 */
#include "resources/TValueList.h"

#include <vector>

#include "platform/Stream.h"
#include "platform/System.h"
#include "resources/FileHelpers.h"
#include "resources/StringHelpers.h"
#include "resources/TIniFile.h"

std::shared_ptr<TValue> TValue::Create(const String& name, int value) {
    auto entry = std::make_shared<TValue>();
    entry->name = name;
    entry->value = value;
    return entry;
}

int TValue::PrintValue() const {
    platform::Print(name + u"=" + platform::FromInt(value));
    return 0;
}

std::shared_ptr<TValueList> TValueList::Create(const String& path) {
    auto list = std::make_shared<TValueList>();
    list->Read(path);
    return list;
}

int TValueList::AddTValue(const std::shared_ptr<TValue>& value) {
    push_back(value);
    return 0;
}

std::shared_ptr<TValue> TValueList::AddValue(const String& name, int value) {
    AddTValue(TValue::Create(name, value));
    return nullptr;
}

std::shared_ptr<TValue> TValueList::GetValueByIndex(int index) const {
    // Without this test a negative index would only count further down and walk the whole list for
    // nothing.
    if (index < 0) return nullptr;
    // The index drops by one per entry: 2 is seen as 2, 1 and then 0 at the third entry.
    for (const auto& entry : *this)
        if (index-- == 0) return entry;
    return nullptr;
}

std::shared_ptr<TValue> TValueList::GetValueByName(const String& name) const {
    // Null entries, which AddTValue accepts, are skipped here, while GetValueByIndex counts them
    // as positions.
    for (const auto& entry : *this)
        if (entry && entry->name == name) return entry;
    return nullptr;
}

int TValueList::PrintList() const {
    for (const auto& entry : *this)
        if (entry) entry->PrintValue();
    return 0;
}

int TValueList::Read(const String& path) {
    std::unique_ptr<platform::Stream> stream = ccLoadFile(path);
    // Nothing has been appended yet, so the list stays as it was.
    if (!stream) return 0;
    // Value files are settings text like every NAME=value file of ours, so
    // they are read as the UTF-8 those files are written in.
    std::vector<uint8_t> bytes(static_cast<std::size_t>(stream->Size() - stream->Pos()));
    stream->ReadBytes(bytes.data(), bytes.size());
    for (const String& line : ccSettingsLines(bytes))
        AddValue(ccIniFirstString(line), ccStringToInt(ccIniLastString(line)));
    return 0;
}
