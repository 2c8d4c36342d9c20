#pragma once
// Text and number helpers. Comparisons are exact, code by code; every
// function returns a new value and leaves its arguments alone unless its
// comment says otherwise.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/String.h"


// --- Splitting at a separator (its first occurrence) ---
String ccFirstStringToSub(const String& text, const String& separator);
String ccLastStringToSub(const String& text, const String& separator);
String ccFirstString(const String& text);
// Returns the text before the separator and leaves in `text` what starts
// one character after the separator's first character.
String ccFirstStringToSubChop(String& text, const String& separator);
std::vector<String> vqSplitCommaSeperatedStringIntoLines(const String& text);
std::vector<String> vqSplitEqualSeperatedStringIntoLines(const String& text);
std::vector<String> vqSplitMinusSeperatedStringIntoLines(const String& text);
// Lines at each LF, one CR right before an LF dropped with it; a final LF
// gives no empty last line.
std::vector<String> ccSplitStringIntoLines(const String& text);

// --- Padding, quoting and trimming ---
String ccPadWithChar(const String& text, int length, const String& padding);
String ccPadRightWithChar(const String& text, int length, const String& padding);
String ccAddQuotes(const String& text);
String vqTrimNewline(const String& text);
String vqTrimLeadingZeros(const String& text);
String ccMid(const String& text, int start, int count);
// The parts one after another in the caller's buffer, which keeps its room
// from call to call: for a text composed anew every frame. The parts must
// not be views into the buffer itself.
const String& ccComposeInto(String& buffer, std::initializer_list<std::u16string_view> parts);

// --- Letter case (ASCII and Latin-1 letters) ---
String ccUpper(const String& text);
// The same in place, for a lookup that must not allocate.
void ccUpperInPlace(String& text);
// One code as ccUpper turns it.
char16_t ccUpperCode(char16_t code);
// Whether the text, upper-cased as ccUpper does it, equals `upper`; for
// names looked up every tick, since it builds no string.
bool ccEqualsUpper(std::u16string_view text, std::u16string_view upper);
// The upper-cased text in one buffer kept from call to call, whose room
// grows to the longest text once: a key for a lookup in a table of
// upper-cased names, valid until the next call.
const String& ccUpperKey(std::u16string_view text);
String ccLower(const String& text);

// --- Numbers and text ---
// Lenient: leading white space, an optional sign, digits up to the first
// other character; no digits give 0; beyond the int range it saturates.
int ccStringToInt(const String& text);
String ccIntToString(int value);
String ccIntToStringWithSign(int value);
String ccRoundFloatToString(float value, int places);
String vqGetMoneyString(int amount);
int vqIsAlphaNum(int code);

// --- Arrays and lists ---
int ccListStringIndex(const std::vector<String>& list, const String& text);
// Null entries are skipped and not counted.
int ccListStringIndex(const std::vector<std::shared_ptr<String>>& list, const String& text);
template <typename T>
int ccListIndex(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& object) {
    int index = 0;
    for (const auto& entry : list) {
        if (!entry) continue;
        if (entry == object) return index;
        ++index;
    }
    return -1;
}
int ccCopyStringArray(const std::vector<String>& source, std::vector<String>& destination,
                      int first, int last);
std::vector<String> ccRemoveStringArraySlots(const std::vector<String>& array, int first, int last);
int ccSortIntArray(std::vector<int>& array, int ascending);

// --- Numbers ---
int vqGetPercentageValue(float percentage, float value);
int vqGetPercentageOfValueInValue(float whole, float part);
double ccGetMusicalNote(int semitones);
double ccGetMusicalNoteInScaleC(int degree);
int ccSecondsToGameUnits(int seconds);

// --- Word wrap with a second width from a given output line on ---
// The greedy wrap with the measure supplied by the caller (the text
// drawing's ccWordWrapArraySpecial measures with a font).
std::vector<String> ccWordWrapMeasured(const std::vector<String>& lines, int width,
                                       int laterWidth, int switchLine,
                                       const std::function<double(const String&)>& measure);

// A name as a file of one byte per character can keep it: codes above 255
// become "?", and 0 and the one code that the file's shift turns into the
// end-of-name byte are dropped, so the name comes back as it was stored.
String ccStorableByteName(const String& name, char16_t unstorable);
