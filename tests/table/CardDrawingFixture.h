#pragma once
// The score card drawn on a headless table. The table's real logic runs
// tick by tick as in the turn tests; the card's pictures are plain images
// of the generated sizes with the handles the loading lists give them; and
// a test font with one 8-pixel cell per character lets every drawn text be
// read back from the recorded calls: what it says, where it is centred,
// where its line top is and in which colour.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "platform/Display.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Stream.h"
#include "resources/Globals.h"
#include "resources/TGameText.h"
#include "table/GameplayFixture.h"

struct DrawnText {
    std::string text;
    float centreX = 0, top = 0;
    int r = 0, g = 0, b = 0;
    std::size_t order = 0;  // index of its first call in the frame
};

struct DrawnPicture {
    std::string name;  // upper case, as the banks keep it
    float x = 0, y = 0;
    std::size_t order = 0;
};

struct DrawnFrame {
    std::vector<DrawnText> texts;
    std::vector<DrawnPicture> pictures;

    const DrawnText* TextAt(float centreX, float top) const {
        for (const auto& t : texts)
            if (t.centreX == centreX && t.top == top) return &t;
        return nullptr;
    }
    const DrawnPicture* Picture(const std::string& name) const {
        for (const auto& p : pictures)
            if (p.name == name) return &p;
        return nullptr;
    }
};

class CardDrawing : public GameplayTest {
protected:
    static constexpr int glyphWidth = 8;

    void SetUp() override {
        GameplayTest::SetUp();
        savedFont_ = BitMapFont20;
        savedText_ = GameText;
        BitMapFont20 = CellFont();
        GameText.reset();
        // Sizes of the generated pictures; the card and its highlights are
        // placed by their top-left corner, the cell marker and the name
        // plate by their centre.
        AddPlainPicture(*imagesScorecard, "SCORECARD1", 292, 428, 0);
        AddPlainPicture(*imagesScorecard, "SCORECARDOVERLAY", 32, 418, 0);
        AddPlainPicture(*imagesScorecard, "SCORECARDOVERLAYEDGE", 37, 418, 0);
        AddPlainPicture(*imagesScorecard, "SCORECARDBRENNO1", 292, 580, 0);
        AddPlainPicture(*imagesScorecard, "SCORECARDBRENNOOVERLAY", 32, 570, 0);
        AddPlainPicture(*imagesScorecard, "SCORECARDBRENNOOVERLAYEDGE", 37, 570, 0);
        AddPlainPicture(*imagesScorecard, "HIGHLIGHTCELL", 32, 28, 1);
        AddPlainPicture(*imagesGameplay, "DESCRIPTIONBACK", 332, 72, 0);
        AddPlainPicture(*images, "USERNAMEBACK", 160, 36, 1);
    }

    void TearDown() override {
        imagesScorecard->clear();
        images->erase(u"USERNAMEBACK");
        BitMapFont20 = savedFont_;
        GameText = savedText_;
        GameplayTest::TearDown();
    }

    static void AddPlainPicture(TImageBank& bank, const std::string& name, int w, int h, int mid) {
        const String key = platform::FromUtf8(name);
        auto picture = platform::Image::FromPixmap(platform::Pixmap(w, h, 0xFFFFFFFFu));
        bank[key] = TGameImage::CreateFromImage(picture, key, mid);
    }

    // Every printable character is a cell 8 wide that advances 8, with its
    // top at the line top; its source x is its own code.
    static std::shared_ptr<TBitmapFont> CellFont() {
        std::string descriptor =
            "info face=\"Cells\" size=10\n"
            "common lineHeight=10 base=10 scaleW=128 scaleH=16 pages=1\n"
            "page id=0 file=\"cells.png\"\n"
            "chars count=95\n";
        for (int code = 32; code < 127; ++code) {
            descriptor += "char id=" + std::to_string(code) + " x=" + std::to_string(code) +
                          " y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n";
        }
        auto font = std::make_shared<TBitmapFont>();
        font->Image = platform::Image::FromPixmap(platform::Pixmap(128, 16, 0xFFFFFFFFu));
        platform::MemoryStream stream(std::vector<uint8_t>(descriptor.begin(), descriptor.end()));
        font->ReadDescriptor(stream, 0);
        return font;
    }

    // A game-text table of the given keys and lines.
    static void UseGameText(const std::vector<std::pair<std::string, std::vector<std::string>>>& entries) {
        std::string file;
        for (const auto& [key, lines] : entries) {
            file += "[TEXT]\r\n" + key + "\r\n";
            for (const auto& line : lines) file += line + "\r\n";
        }
        GameText = std::make_shared<TGameText>();
        GameText->ReadFromBytes(std::vector<uint8_t>(file.begin(), file.end()));
    }

    static platform::RecordingRenderer& Recorder() {
        return static_cast<platform::HeadlessDisplay&>(platform::GetDisplay()).renderer;
    }

    // Runs the drawing on a clean recorder and reads back what it drew. A
    // drawable leaves the colour white, whatever it drew in.
    static DrawnFrame Record(const std::function<void()>& draw) {
        platform::RecordingRenderer& gfx = Recorder();
        gfx.Clear();
        gfx.SetColor(255, 255, 255);
        draw();
        int r = 0, g = 0, b = 0;
        gfx.GetColor(r, g, b);
        EXPECT_EQ(r + g + b, 3 * 255) << "the drawing left the colour " << r << ", " << g << ", " << b;
        return Decode(gfx.Calls());
    }

    static DrawnFrame DrawCard() {
        return Record([] {
            if (gameplay.IsBrenno())
                gameplay.scorecard->DrawBrenno();
            else
                gameplay.scorecard->DrawNormal();
        });
    }
    static DrawnFrame DrawTooltips() {
        return Record([] { gameplay.scorecard->DrawTooltips(); });
    }

    // Where the card prints a seat's cell: centred on its column, the line
    // top at the card row (row 0 is the header).
    static float ColumnCentre(int seat) { return static_cast<float>(gameplay.scorecard->posx + 175 + 32 * seat); }
    static float RowTextTop(int cardRow) { return static_cast<float>(gameplay.scorecard->posy + 3 + 22 * cardRow); }

private:
    static std::string NameOf(const platform::Image* image) {
        for (const auto& bank : {imagesScorecard, images, imagesGameplay, imagesDice})
            for (const auto& [name, picture] : *bank)
                if (picture && picture->image.get() == image) return platform::ToUtf8(name);
        return "?";
    }

    static DrawnFrame Decode(const std::vector<platform::DrawCall>& calls) {
        DrawnFrame frame;
        const platform::Image* page = BitMapFont20 ? BitMapFont20->Image.get() : nullptr;
        float nextX = 0;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const platform::DrawCall& call = calls[i];
            if (call.kind == platform::DrawCall::Image) {
                frame.pictures.push_back({NameOf(call.image), call.x, call.y, i});
                continue;
            }
            if (call.kind != platform::DrawCall::SubImage || call.image != page) continue;
            const char character = static_cast<char>(call.sx);
            DrawnText* run = frame.texts.empty() ? nullptr : &frame.texts.back();
            const bool continues = run && run->order + run->text.size() == i && call.y == run->top &&
                                   call.x == nextX && call.state.r == run->r && call.state.g == run->g &&
                                   call.state.b == run->b;
            if (continues) {
                run->text += character;
                run->centreX += glyphWidth / 2.0f;
            } else {
                frame.texts.push_back({std::string(1, character), call.x + glyphWidth / 2.0f, call.y,
                                       call.state.r, call.state.g, call.state.b, i});
            }
            nextX = call.x + glyphWidth;
        }
        return frame;
    }

    std::shared_ptr<TBitmapFont> savedFont_;
    std::shared_ptr<TGameText> savedText_;
};
