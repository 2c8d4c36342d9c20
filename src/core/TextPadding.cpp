/*
 * Pads on the left; text already long enough comes back unchanged.
 */
#include "core/TextPadding.h"

String ccPadWithZeros(const String& text, int length) {
    String out = text;
    while (static_cast<int>(out.size()) < length) out.insert(out.begin(), u'0');
    return out;
}
