// Every screen and dialog as a player meets it, checked from the frame it
// draws: each picture on the 800 x 600 screen, no button grown under the
// pointer into a neighbour, the panel or dimming in front hiding what it
// stands for, glow pictures without a hard edge, and the card's numbers
// of neighbouring seats apart at their widest.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "DrawnFrame.h"
#include "ScreenStateList.h"
#include "graphics/Globals.h"
#include "graphics/TBitmapFont.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"

namespace {

using screentest::Box;
using screentest::Menus;
using screentest::ScreenState;
using screentest::ScreenStates;

// What a player counts as seen: faint halos and shadow tails are not.
constexpr int kSeen = 128;
// What still shows against the black beyond the screen's edge.
constexpr int kShows = 16;

class ScreenLayoutTest : public ScreenStates, public ::testing::WithParamInterface<ScreenState> {
protected:
    // The pictures the pointer and the particles are drawn with: they may
    // stand at the screen's edge or fly off it.
    static std::set<const platform::Image*> Loose() {
        std::set<const platform::Image*> loose;
        for (const auto& picture : {Game->Mouse->Image, Game->Mouse->Image2})
            if (picture) loose.insert(picture.get());
        for (const char16_t* name : {u"PARTICLE1", u"PARTICLE2"})
            if (auto it = images->find(name); it != images->end() && it->second->image)
                loose.insert(it->second->image.get());
        return loose;
    }
    // Bank pictures by name, for the messages.
    static std::string NameOf(const platform::Image* image) {
        for (const auto& bank : {images, imagesGameplay, imagesDice, imagesOppScreen, imagesScorecard})
            for (const auto& [name, picture] : *bank)
                if (picture && picture->image.get() == image) return platform::ToUtf8(name);
        std::ostringstream size;
        size << "a " << image->Width() << " x " << image->Height() << " picture";
        return size.str();
    }

    // A name may stand in more than one bank, each with a picture of its own.
    static std::set<const platform::Image*> BankPictures(const char16_t* name) {
        std::set<const platform::Image*> found;
        for (const auto& bank : {images, imagesGameplay, imagesDice, imagesOppScreen, imagesScorecard})
            if (auto it = bank->find(name); it != bank->end() && it->second) found.insert(it->second->image.get());
        return found;
    }

    struct DrawnButton {
        std::string name;
        Box rest, grown;
        std::size_t lastDraw;
    };
    // The buttons of the menus that the frame draws, at rest and at their
    // full hover growth, with the index of their last draw.
    static std::vector<DrawnButton> Buttons(const Menus& menus, const std::vector<platform::DrawCall>& frame) {
        std::vector<DrawnButton> found;
        for (const auto& menu : menus) {
            for (const auto& button : menu->Items()) {
                std::set<const platform::Image*> pictures;
                for (const auto& picture : {button->image, button->ImageMouseOver, button->ImageMouseClick,
                                            button->ImageDisabled})
                    if (picture && picture->image) pictures.insert(picture->image.get());
                std::size_t last = frame.size();
                for (std::size_t i = 0; i < frame.size(); ++i)
                    if (pictures.count(frame[i].image)) last = i;
                if (last == frame.size() || !button->image || !button->image->image) continue;
                const float x = button->x + button->offx, y = button->y + button->offy;
                auto place = [&](const std::shared_ptr<TGameImage>& picture) {
                    const Box ink = screentest::InkOf(*picture->image, 0, kSeen);
                    return Box{x + ink.x0, y + ink.y0, x + ink.x1, y + ink.y1};
                };
                const auto& over = button->ImageMouseOver && button->ImageMouseOver->image ? button->ImageMouseOver
                                                                                           : button->image;
                const float grow = std::max(1.0f, button->ScaleOnMOMax);
                found.push_back({platform::ToUtf8(button->name), place(button->image),
                                 place(over).Grown(grow, x + button->w / 2.0f, y + button->h / 2.0f), last});
            }
        }
        return found;
    }
};

TEST_P(ScreenLayoutTest, WhatIsDrawnFitsTheScreenAndStandsClearOfItsNeighbours) {
    const ScreenState& state = GetParam();
    (this->*state.reach)();
    if (HasFatalFailure()) return;
    Frame(5);
    const std::vector<platform::DrawCall> frame = Gfx().LastFrame();
    ASSERT_FALSE(frame.empty());

    // Every picture on the screen, none cut off by its edge. A drop shadow
    // (the picture again in black) may reach beyond it unseen.
    const auto loose = Loose();
    for (const auto& call : frame) {
        if (!screentest::IsPicture(call) || loose.count(call.image)) continue;
        if (call.state.r == 0 && call.state.g == 0 && call.state.b == 0) continue;
        const Box shown = screentest::InkOnScreen(call, kShows);
        if (shown.Empty()) continue;
        EXPECT_TRUE(shown.x0 >= -0.5f && shown.y0 >= -0.5f && shown.x1 <= 800.5f && shown.y1 <= 600.5f)
            << NameOf(call.image) << " reaches " << shown << ", beyond the screen";
    }

    // A picture drawn again as added light (a glow) fades out before its
    // edges, or its rectangle lights up.
    for (const auto& call : frame) {
        if (!screentest::IsPicture(call) || call.kind != platform::DrawCall::Image ||
            call.state.blend != platform::LIGHTBLEND)
            continue;
        const platform::Pixmap& pixels = call.image->Frame(call.frame);
        auto light = [&](int x, int y) {
            const uint32_t p = pixels.ReadPixel(x, y);
            const int brightest = std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
            return brightest * int(screentest::AlphaOf(p)) / 255;
        };
        int edge = 0;
        for (int x = 0; x < pixels.Width(); ++x) edge = std::max({edge, light(x, 0), light(x, pixels.Height() - 1)});
        for (int y = 0; y < pixels.Height(); ++y) edge = std::max({edge, light(0, y), light(pixels.Width() - 1, y)});
        EXPECT_LE(edge, 2) << NameOf(call.image) << " glows up to its edge, adding light of " << edge;
    }

    // A button grown under the pointer keeps clear of every other one.
    const auto front = Buttons(state.front(), frame);
    EXPECT_FALSE(front.empty()) << "no button of the menus in front is drawn";
    for (const auto& grown : front)
        for (const auto& other : front)
            if (&grown != &other) {
                EXPECT_FALSE(grown.grown.Overlaps(other.rest))
                    << grown.name << " grown " << grown.grown << " reaches " << other.name << " at " << other.rest;
            }

    // The plates under the buttons (information panels) keep clear of
    // them, grown or not.
    for (const char16_t* plate : state.plates) {
        const auto pictures = BankPictures(plate);
        ASSERT_FALSE(pictures.empty()) << platform::ToUtf8(plate);
        for (const auto& call : frame) {
            if (!pictures.count(call.image)) continue;
            const Box shown = screentest::InkOnScreen(call, kSeen);
            for (const auto& button : front)
                EXPECT_FALSE(button.grown.Overlaps(shown))
                    << button.name << " grown " << button.grown << " reaches " << platform::ToUtf8(plate) << " at "
                    << shown;
        }
    }

    // Pictures that stand side by side keep apart.
    for (const auto& [first, second] : state.apart) {
        const auto a = BankPictures(first), b = BankPictures(second);
        ASSERT_FALSE(a.empty() || b.empty()) << platform::ToUtf8(first) << ", " << platform::ToUtf8(second);
        for (const auto& one : frame)
            for (const auto& other : frame)
                if (a.count(one.image) && b.count(other.image)) {
                    const Box shownA = screentest::InkOnScreen(one, kSeen), shownB = screentest::InkOnScreen(other, kSeen);
                    EXPECT_FALSE(shownA.Overlaps(shownB)) << platform::ToUtf8(first) << " at " << shownA << " and "
                                                          << platform::ToUtf8(second) << " at " << shownB << " overlap";
                }
    }

    // What stands in front hides, or dims by half, every button and picture
    // it is there to hide.
    auto expectHidden = [&](const std::string& what, const Box& area, std::size_t lastDraw,
                            const std::function<bool(float, float)>& shows) {
        float least = 1;
        float atX = 0, atY = 0;
        for (float y = std::max(0.0f, area.y0) + 1; y < std::min(600.0f, area.y1); y += 3)
            for (float x = std::max(0.0f, area.x0) + 1; x < std::min(800.0f, area.x1); x += 3) {
                if (!shows(x, y)) continue;
                const float hidden = screentest::HiddenFrom(frame, lastDraw + 1, x, y);
                if (hidden < least) {
                    least = hidden;
                    atX = x;
                    atY = y;
                }
            }
        EXPECT_GE(least, 0.5f) << what << " at " << area << " shows through at (" << atX << ", " << atY
                               << "), hidden only by " << least;
    };
    for (const auto& button : Buttons(state.hidden(), frame))
        expectHidden(button.name, button.rest, button.lastDraw, [](float, float) { return true; });
    for (const platform::Image* picture : state.covered()) {
        for (std::size_t i = 0; i < frame.size(); ++i) {
            if (frame[i].image != picture) continue;
            const screentest::Placed placed(frame[i]);
            expectHidden(NameOf(picture), screentest::InkOnScreen(frame[i], kSeen), i, [&](float x, float y) {
                float px = 0, py = 0;
                placed.ToPicture(x, y, px, py);
                return px >= 0 && py >= 0 && px < picture->Width() && py < picture->Height() &&
                       screentest::AlphaOf(picture->Frame(frame[i].frame).ReadPixel(int(px), int(py))) >= kSeen;
            });
        }
    }

    if (state.extra) state.extra(frame);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayoutTest, ::testing::ValuesIn(screentest::AllScreenStates()),
                         [](const ::testing::TestParamInfo<ScreenState>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += *c == '-' ? '_' : *c;
                             return name;
                         });

class CardNumbersTest : public ScreenStates {};

// The widest numbers a cell holds stand in every cell of every seat.
TEST_F(CardNumbersTest, NeighbouringSeatsNumbersStandApartAtTheirWidest) {
    struct Case {
        int mode;
        int value;
    };
    const Case cases[] = {{TGamePlay::modeNormal, 888}, {TGamePlay::modeNormal, 999},
                          {TGamePlay::modeBrenno, 888}, {TGamePlay::modeBrenno, 999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode == TGamePlay::modeBrenno ? "six dice, " : "five dice, ") +
                     std::to_string(c.value));
        TearDown();
        SetUp();
        Table(c.mode, 4);
        TScoreCard& card = *gameplay.scorecard;
        for (int seat = 0; seat < 4; ++seat) {
            for (auto& row : card.categoryPointsNormal) row[seat] = c.value;
            for (auto& row : card.categoryPointsBrenno) row[seat] = c.value;
        }
        Frame(5);
        // The glyphs drawn on the card's score columns, by line.
        std::map<int, std::vector<Box>> lines;
        for (const auto& call : Gfx().LastFrame()) {
            if (call.kind != platform::DrawCall::SubImage || call.image != BitMapFont20->Image.get()) continue;
            if (call.x < card.posx + TScoreCard::nameColumnRight || call.x > card.ColumnCentre(3) + 32) continue;
            lines[int(call.y)].push_back(screentest::InkOnScreen(call, 1));
        }
        ASSERT_GE(lines.size(), c.mode == TGamePlay::modeBrenno ? 24u : 17u);
        float narrowest = 1e9f;
        std::string where;
        for (const auto& [y, glyphs] : lines) {
            Box seats[4];
            for (auto& seat : seats) seat = {1e9f, 1e9f, -1e9f, -1e9f};
            for (const Box& glyph : glyphs) {
                if (glyph.Empty()) continue;
                const float middle = (glyph.x0 + glyph.x1) / 2;
                int seat = 0;
                for (int s = 1; s < 4; ++s)
                    if (std::abs(middle - card.ColumnCentre(s)) < std::abs(middle - card.ColumnCentre(seat))) seat = s;
                seats[seat].x0 = std::min(seats[seat].x0, glyph.x0);
                seats[seat].x1 = std::max(seats[seat].x1, glyph.x1);
            }
            for (int s = 0; s + 1 < 4; ++s) {
                if (seats[s].GapTo(seats[s + 1]) >= narrowest) continue;
                narrowest = seats[s].GapTo(seats[s + 1]);
                std::ostringstream at;
                at << "line " << y << ": seat " << s + 1 << " ends at " << seats[s].x1 << ", seat " << s + 2
                   << " begins at " << seats[s + 1].x0;
                where = at.str();
            }
        }
        EXPECT_GE(narrowest, 3.0f) << where;
    }
}

}  // namespace
