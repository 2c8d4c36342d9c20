/*
 * Turns pointer presses into a selected entry and draws the visible strings with a bar over or
 * under them. VisibleRows is the shared measure: Manage, Draw and DrawHighlight all use it, so the
 * rows that are hit and the rows that are shown stay the same set. It depends on LineHeight, which
 * is 0 until SetupFont or CalcLineHeight runs, and until then the list shows no rows and takes no
 * selection. Set the coordinates before the font, since the box height is rounded when the line
 * height is computed.
 */
#include "widgets/QVListBox.h"

#include <cmath>

#include "audio/AudioHelpers.h"
#include "audio/TGameSound.h"
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "graphics/Globals.h"
#include "graphics/TBox.h"
#include "graphics/TColor.h"
#include "graphics/TFont.h"
#include "graphics/TShadow.h"
#include "graphics/TextDrawing.h"
#include "platform/Audio.h"

QVListBox::QVListBox() : ClickChannel(vqFreshChannel()) {}
QVListBox::~QVListBox() = default;

std::unique_ptr<QVListBox> QVListBox::Create(int unused, int gap, int centred, int drawBox, int doubleClickMs) {
    auto list = std::make_unique<QVListBox>();
    list->Init(unused, gap, centred, drawBox);
    list->Font = TFont::Create(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, 0, nullptr, nullptr, String());
    list->Box = TBox::Create(0.0f, 0.0f, 0.0f, 0.0f, TColor::Create(0, 0, 0, 1.0f));
    list->HighlightCol = TColor::Create(0, 0, 150, 1.0f);
    // Converted from milliseconds to the unit in which Manage counts down with Delta.
    list->DoubleClickTime = Game->CalcAnimLength(doubleClickMs);
    return list;
}

int QVListBox::Init(int unused, int gap, int centred, int drawBox) {
    (void)unused;
    Gap = gap;
    Centred = centred;
    DrawBox = drawBox;
    return 0;
}

// Sets up the existing font object again instead of replacing it, then recomputes the line height
// that depends on it.
int QVListBox::SetupFont(std::shared_ptr<platform::ImageFont> imageFont, std::shared_ptr<TColor> color,
                         std::shared_ptr<TShadow> shadow) {
    Font->Init(std::move(imageFont), std::move(color), std::move(shadow), 0, nullptr, nullptr, String());
    return CalcLineHeight();
}

// Stores the height as given; it is not snapped to whole lines until CalcLineHeight runs again.
int QVListBox::SetCoords(float px, float py, float pw, float ph) {
    Box->X = px;
    Box->Y = py;
    Box->W = pw;
    Box->H = ph;
    return 0;
}

int QVListBox::SetupBox(std::shared_ptr<TColor> color) {
    Box->Color = std::move(color);
    return 0;
}

int QVListBox::CalcLineHeight() {
    // A font height of 20 with a gap of 5 gives 30, and a box 200 high then shrinks to 180, six
    // whole lines. The rounding overwrites Box->H, so a later font starts from the shortened
    // height.
    LineHeight = static_cast<int>(Font->H + static_cast<float>(2 * Gap));
    if (RoundHeight == 1 && LineHeight > 0)
        Box->H = std::floor(Box->H / static_cast<float>(LineHeight)) * static_cast<float>(LineHeight);
    return 0;
}

// DoubleClicked is left alone, so an owner that has handled a double click resets it separately.
int QVListBox::ClearIndex() {
    Index = -1;
    Clicked = -1;
    Value.clear();
    return 0;
}

// Index keeps the number even when it lies outside Strings; only Value shows, by being empty, that
// no entry belongs to it.
int QVListBox::SetIndex(int index) {
    Index = index;
    if (index < 0 || index >= static_cast<int>(Strings.size())) {
        Value.clear();
    } else {
        Value = Strings[static_cast<std::size_t>(index)];
    }
    return 0;
}

int QVListBox::VisibleRows() const {
    // Both ends count: 0 to 7 is 8 rows. If the box holds only 6 lines, the result is 6. Strings
    // is not consulted, so rows past the last text are included.
    const int window = EndList - StartList + 1;
    if (LineHeight <= 0 || window <= 0) return 0;
    const int fit = static_cast<int>(std::floor(Box->H / static_cast<float>(LineHeight)));
    return window < fit ? window : fit;
}

// --- Per tick ---

int QVListBox::Manage() {
    // Every press of the tick is taken here, on a row or not.
    if (Game->Mouse->GetMh(1) != 0) {
        const float mx = static_cast<float>(Game->Mouse->x), my = static_cast<float>(Game->Mouse->y);
        const float pitch = static_cast<float>(LineHeight);
        const int rows = VisibleRows();
        for (int row = 0; row < rows; ++row) {
            const float top = Box->Y + static_cast<float>(row) * pitch;
            if (!(mx >= Box->X && mx < Box->X + Box->W && my > top && my < top + pitch)) continue;
            // The row can lie past the end of Strings; SetIndex then stores the number with an
            // empty Value.
            const int entry = StartList + row;
            // Must run before SetIndex, while Index still names the previous press. A press on the
            // selected entry after the time has run out counts as a single one, and a double click
            // plays no sound.
            if (DoubleClickCounter > 0.0f && Index == entry) {
                DoubleClicked = entry;
            } else if (ClickSound) {
                ClickSound->PlayInChannel(ClickChannel, 0.0f);
            }
            SetIndex(entry);
            // Restarted by a double click as well, so a third quick press on the same entry is
            // reported again.
            DoubleClickCounter = DoubleClickTime;
            break;
        }
    }
    if (DoubleClickCounter > 0.0f) DoubleClickCounter -= Delta;
    return 0;
}

// --- Per frame ---

int QVListBox::DrawHighlight() {
    // A selection outside the window draws no bar but is kept, and shows again once the owner
    // moves the window back over it.
    if (Index < StartList || Index >= StartList + VisibleRows()) return 0;
    HighlightCol->Apply();
    // The offset counts from the first visible entry: with StartList 10 and lines of 30, entry 12
    // has its bar 60 below the top of the box.
    ccRenderer().DrawRect(Box->X, Box->Y + static_cast<float>((Index - StartList) * LineHeight), Box->W,
                          static_cast<float>(LineHeight));
    TColor::Restore();
    return 0;
}

int QVListBox::Draw() {
    auto& gfx = ccRenderer();
    if (DrawBox == 1) Box->Draw();
    int alignment = 0;
    // The casts cut the text position to whole pixels.
    auto tx = static_cast<float>(static_cast<int>(Box->X + static_cast<float>(TextBorder)));
    if (Centred == 1) {
        alignment = 1;
        tx = static_cast<float>(static_cast<int>(Box->X + Box->W / 2.0f));
    }
    auto ty = static_cast<float>(static_cast<int>(Box->Y + static_cast<float>(Gap)));
    // The bar is drawn either here, behind the text, or after the loop, on top of it.
    if (HighlightUnder == 1) DrawHighlight();
    Font->Apply();
    const float alpha = Font->Color ? Font->Color->Alpha : 1.0f;
    const int count = static_cast<int>(Strings.size());
    const int end = StartList + VisibleRows();
    for (int entry = StartList; entry < end && entry < count; ++entry) {
        if (entry < 0) continue;
        const String& text = Strings[static_cast<std::size_t>(entry)];
        // With a shadow the font's alpha travels through ccTextAlpha, without one through the
        // renderer's own alpha.
        if (Font->Shadow) {
            Font->Shadow->ApplyToText();
            ccTextAlpha = alpha;
            ccDrawTextAligned(text, tx, ty, 1, alignment, 1);
        } else {
            gfx.SetAlpha(alpha);
            ccDrawTextAligned(text, tx, ty, 0, alignment, 1);
        }
        // The step comes from the measured text, whereas bar and pointer rows use LineHeight; they
        // line up as long as the text height equals Font->H.
        ty += static_cast<float>(gfx.TextHeight(text) + 2 * Gap);
    }
    TColor::Restore();
    if (HighlightUnder == 0) DrawHighlight();
    return 0;
}

// HighlightCol is gone afterwards while Index stays, and DrawHighlight uses the colour unchecked,
// so the list must not be drawn again.
int QVListBox::Kill() {
    if (Box) Box->Kill();
    if (Font) Font->Kill();
    Strings.clear();
    HighlightCol.reset();
    if (ClickChannel) ClickChannel->Stop();
    ClickChannel.reset();
    return 0;
}
