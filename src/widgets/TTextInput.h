#pragma once
// The single-line entry field: one typed character per logic tick from the
// key layer's character ring, a text of limited length and pixel width,
// banned characters, a flashing "_" cursor and optional placeholder dots.
// Enter ends the entry with 1, Escape with -1. While it is active the core's
// pause, Escape and hot keys are blocked (Game->BlockKeys).
//
// Only characters a one-byte file can keep are taken: 32 to 126, and with
// extended characters 160 to 255; control codes, codes above 255 and
// surrogate halves never reach the text.
#include <memory>

#include "platform/String.h"

namespace platform {
class ImageFont;
}
class TBitmapFont;
class TColor;
class TGameSound;
class TShadow;

class TTextInput {
public:
    TTextInput();

    String Text;
    int MaxLength = 10;
    int MaxPixelWidth = 0;  // 0: no pixel limit
    int CurrentChar = 0;    // length of Text + 1
    int Active = 0;
    int Done = 0;
    int ForceDraw = 0;
    int X = 0, Y = 0;
    std::shared_ptr<TColor> TextCol;
    std::shared_ptr<TShadow> TextShadow;
    std::shared_ptr<TColor> DotCol;
    std::shared_ptr<TColor> CursorCol;
    int CursorYOffset = 0;
    std::shared_ptr<platform::ImageFont> Font;
    std::shared_ptr<TBitmapFont> BitmapFont;
    int DrawDots = 0;
    int DrawUnderscore = 1;
    float CursorFlashCounter = 0.0f;
    int CursorFlashSpeed = 0;  // ticks between cursor toggles
    int CursorOn = 1;
    int AllowEscToAbort = 1;
    int AllowNull = 1;
    String BannedChars;
    int AllowExtendedChars = 0;  // accepted only when exactly 1
    int NumbersOnly = 0;
    std::shared_ptr<TGameSound> TypingSound;
    int PlayTypingSoundOnEnter = 1;
    float OffsetX = 0.0f, OffsetY = 0.0f;
    int ClearTextOnEscape = 0;
    int UppercaseFirstCharAsTyped = 0;

    // Active from here on, typed-ahead keys dropped.
    int Init(std::shared_ptr<platform::ImageFont> font, const String& text, int px, int py,
             std::shared_ptr<TBitmapFont> bitmapFont);
    // Active again with the text kept.
    int Reset();
    int SetCursorFlashSpeed(int milliseconds);
    // 1 when Enter ended the entry, -1 when Escape did, else 0.
    int Manage();
    int PlayTypingSound();
    // Bans the characters a file name cannot hold: " | * \ / : ; ~ ? < > , + = %
    int MakeCharsFileNameSafe();
    int Finish();
    // Width of Text followed by `more`.
    int GetWidth(const String& more) const;
    int Draw();

    // The characters MakeCharsFileNameSafe bans, in order.
    static const String FileNameUnsafeChars;
};
