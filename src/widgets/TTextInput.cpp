/*
 * Edits a line of text at its end only. Init sets fonts, colours and text and activates the field
 * through Reset; Manage then takes one character per tick through the ban, backspace, digit and
 * length tests in that order, and Finish closes the entry. A character that fails the ban or digit
 * test becomes 0 and falls through the later steps, so the cursor keeps flashing. BitmapFont, when
 * set, takes precedence over Font for measuring and drawing.
 */
#include "widgets/TTextInput.h"

#include "audio/TChannelArray.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TColor.h"
#include "graphics/TShadow.h"
#include "graphics/TextDrawing.h"
#include "resources/PlayerNames.h"
#include "resources/StringHelpers.h"

const String TTextInput::FileNameUnsafeChars = vqFileNameUnsafeChars();

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

// What a name may hold: the profile and high-score files keep one byte a
// character, so codes above 255 (and the halves of a surrogate pair) have
// no place there, and control codes none anywhere.
bool Printable(int code, int extended) {
    if (code >= 32 && code <= 126) return true;
    return extended == 1 && code >= 160 && code <= 255;
}

// An empty text counts as blank too, so Manage refuses it on Enter when AllowNull is 0.
bool Blank(const String& text) {
    for (char16_t c : text)
        if (c != u' ' && c != u'\t') return false;
    return true;
}

}  // namespace

TTextInput::TTextInput()
    : TextCol(TColor::Create(0, 0, 0, 1.0f)),
      TextShadow(std::make_shared<TShadow>()),
      DotCol(std::make_shared<TColor>()),
      CursorCol(std::make_shared<TColor>()) {}

int TTextInput::Init(std::shared_ptr<platform::ImageFont> font, const String& text, int px, int py,
                     std::shared_ptr<TBitmapFont> bitmapFont) {
    Font = std::move(font);
    Text = text;
    X = px;
    Y = py;
    BitmapFont = std::move(bitmapFont);
    CurrentChar = static_cast<int>(Text.size()) + 1;
    TextCol->Set(255, 255, 255, 1.0f);
    DotCol->Set(150, 150, 150, 1.0f);
    CursorCol->Set(0, 255, 255, 1.0f);
    SetCursorFlashSpeed(250);
    return Reset();
}

// Sets Game->BlockKeys, which Finish clears again, so an entry dropped midway needs Finish to give
// the keys back.
int TTextInput::Reset() {
    Active = 1;
    Done = 0;
    Game->BlockKeys = 1;
    return FlushKeys();
}

int TTextInput::SetCursorFlashSpeed(int milliseconds) {
    CursorFlashSpeed = static_cast<int>(Game->CalcAnimLength(milliseconds));
    CursorFlashCounter = 0.0f;
    CursorOn = 1;
    return 0;
}

int TTextInput::Manage() {
    if (Active == 0) return 0;
    int c = GetChar();
    if (c != 0 && BannedChars.find(static_cast<char16_t>(c)) != String::npos) c = 0;
    if (c == kBackspace) {
        if (CurrentChar > 1) {
            --CurrentChar;
            PlayTypingSound();
        }
        // With "abc", CurrentChar has gone from 4 to 3 and two characters remain; at 1 the text
        // becomes empty.
        Text = Text.substr(0, static_cast<std::size_t>(CurrentChar - 1));
    }
    // Backspace has done its work by now, so clearing codes that are no digits does not disable
    // it.
    if (NumbersOnly != 0 && c != kEnter && (c < '0' || c > '9')) c = 0;
    // CurrentChar is the place being filled: with a MaxLength of 10 the tenth character is taken
    // at 10, and at 11 typing stops. The pixel limit is tested on the text with the new character
    // added.
    if (Printable(c, AllowExtendedChars) && CurrentChar <= MaxLength &&
        (MaxPixelWidth == 0 || GetWidth(String(1, static_cast<char16_t>(c))) <= MaxPixelWidth)) {
        String typed(1, static_cast<char16_t>(c));
        if (UppercaseFirstCharAsTyped != 0 && CurrentChar == 1) typed = ccUpper(typed);
        Text += typed;
        ++CurrentChar;
        PlayTypingSound();
    }
    if (c == kEnter) {
        if (PlayTypingSoundOnEnter != 0) PlayTypingSound();
        if (AllowNull != 0 || !Blank(Text)) {
            Finish();
            return 1;
        }
        // The blank text was refused: the field stays active and the entry goes on in the next
        // tick.
        ccFlushAll();
    }
    if (c == kEscape && AllowEscToAbort != 0) {
        if (ClearTextOnEscape != 0) {
            Text.clear();
            CurrentChar = 1;
        }
        Finish();
        return -1;
    }
    CursorFlashCounter += Delta;
    if (CursorFlashCounter >= static_cast<float>(CursorFlashSpeed)) {
        CursorOn = CursorOn != 0 ? 0 : 1;
        CursorFlashCounter = 0.0f;
    }
    return 0;
}

int TTextInput::PlayTypingSound() {
    if (TypingSound && Game->Channels) Game->Channels->PlayGameSound(TypingSound, nullptr, 1.0f, 0.0f);
    return 0;
}

// Replaces BannedChars rather than adding to it. Manage tests only typed characters against it; a
// text given to Init stays as it is.
int TTextInput::MakeCharsFileNameSafe() {
    BannedChars = FileNameUnsafeChars;
    return 0;
}

int TTextInput::Finish() {
    Active = 0;
    Done = 1;
    Game->BlockKeys = 0;
    return ccFlushAll();
}

int TTextInput::GetWidth(const String& more) const {
    if (BitmapFont) return static_cast<int>(BitmapFont->StringWidth(Text + more));
    return ccRenderer().TextWidth(Text + more);
}

int TTextInput::Draw() {
    if (Active == 0 && ForceDraw == 0) return 0;
    auto& gfx = ccRenderer();
    if (!BitmapFont) gfx.SetImageFont(Font);
    const float tx = static_cast<float>(X) + OffsetX, ty = static_cast<float>(Y) + OffsetY;
    // Text, cursor and dots share the font and the shadow.
    auto part = [&](const String& text, float px, float py, const TColor& colour) {
        colour.Apply();
        if (TextShadow) {
            TextShadow->ApplyToText();
            // Set after ApplyToText, so it holds this part's own alpha whatever the shadow leaves
            // there.
            ccTextAlpha = colour.Alpha;
            if (BitmapFont) {
                BitmapFont->DrawAlignedWithShadow(text, px, py, 0, 0, 0);
            } else {
                ccDrawText(text, px, py, 1, 0);
            }
        } else if (BitmapFont) {
            BitmapFont->DrawAligned(text, px, py, 0, 0, 0, 0);
        } else {
            ccDrawText(text, px, py, 0, 0);
        }
    };
    auto width = [&](const String& text) {
        return BitmapFont ? static_cast<float>(BitmapFont->StringWidth(text))
                          : static_cast<float>(gfx.TextWidth(text));
    };
    part(Text, tx, ty, *TextCol);
    float cx = tx + width(Text);
    // Counts the places taken so far: with 4 characters of 10 the cursor makes it 5, and 5 dots
    // follow. A full text gets neither cursor nor dots.
    int n = static_cast<int>(Text.size());
    // The cursor keeps its place while it flashes, so the dots stay put.
    if (DrawUnderscore != 0 && n < MaxLength) {
        if (CursorOn == 1) part(u"_", cx, ty + static_cast<float>(CursorYOffset), *CursorCol);
        cx += width(u"_");
        ++n;
    }
    if (DrawDots != 0 && MaxLength - n > 0)
        part(String(static_cast<std::size_t>(MaxLength - n), u'.'), cx, ty, *DotCol);
    TColor::Restore();
    return 0;
}
