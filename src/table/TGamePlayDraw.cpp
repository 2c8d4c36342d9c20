// The table drawn once a frame: background, score card, the table picture,
// the current-player panel, what the state shows, the bonus picture, the
// computer's panel, the card's tooltips, the tutorial pages and the victory
// sparks, bottom to top. Everything here only reads the table, and every
// piece puts back the alpha, scale, rotation and blend it changed.
#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "graphics/DrawHelpers.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TextDrawing.h"
#include "resources/StringHelpers.h"
#include "resources/TGameText.h"
#include "table/TGamePlay.h"

namespace {

// Where the table's pieces stand on the screen.
constexpr float tableX = 549.0f, tableY = 286.0f;
constexpr float panelLeft = 513.0f, panelTop = 42.0f;
constexpr float throwButtonX = 553.0f, throwButtonY = 540.0f;
constexpr float pleaseEnterTop = 13.0f;
constexpr float computerPanelX = 408.0f, computerPanelY = 68.0f, computerTextTop = 54.0f;

void DrawPicture(const TImageBank& bank, const char16_t* name, float x, float y) {
    if (const auto picture = bank.Find(name)) picture->Draw(x, y);
}

// A label and its value in one buffer that keeps its room, since the
// panels compose their lines every frame; valid until the next call.
const String& Labelled(std::u16string_view labelKey, std::u16string_view value) {
    static thread_local String text;
    return ccComposeInto(text, {ccGameText(labelKey), value});
}

}  // namespace

int TGamePlay::Draw() const {
    DrawBackground();
    if (scorecard) {
        if (currentMode == modeNormal)
            scorecard->DrawNormal();
        else
            scorecard->DrawBrenno();
    }
    DrawPicture(*imagesGameplay, IsBrenno() ? u"table" : u"table2", tableX, tableY);
    DrawCurrentPlayerInfo();
    switch (state) {
        case stateStartShowUsers: DrawStartShowUsers(); break;
        case stateShowUsers: DrawShowUsers(); break;
        case stateStartGame: DrawStartGame(); break;
        case stateWaitForPlayer:
        case stateThrowingDice: DrawGameplay(); break;
        case stateStartGameOver: DrawStartGameOver(); break;
        case stateShowGameFinishedMessage: DrawGameOverMessage(); break;
        default: break;
    }
    // A message raised by the game's last entry runs on over the results.
    if (bonusCounter > 0.0f) DrawBonusMessage();
    if (state != stateStartGameOver && state != stateShowGameFinishedMessage) {
        const TPlayer* seat = CurrentSeat();
        if (seat && seat->isHuman == 0) DrawComputerIsPlayingMessage();
        if (scorecard) scorecard->DrawTooltips();
        DrawTutorial();
    }
    DrawVictoryParticles();
    return 0;
}

int TGamePlay::DrawCurrentPlayerInfo() const {
    DrawPicture(*imagesGameplay, u"currplayerback", panelLeft, panelTop);
    const TPlayer* seat = CurrentSeat();
    if (!seat) return 0;
    const int throwsLeft = seat->extraThrows + maxThrows - numThrows;
    vqDrawBitmapText(Labelled(u"Current Player Field", seat->name), 530.0f, 43.0f, BitMapFont20, 0, 0, 0, 0);
    vqDrawBitmapText(Labelled(u"Score Field", ccIntToString(seat->score)), 531.0f, 64.0f, BitMapFont20, 0, 0, 0, 0);
    vqDrawBitmapText(Labelled(u"Throws Left Field", ccIntToString(throwsLeft)), 653.0f, 64.0f, BitMapFont20, 0, 0,
                     0, 0);
    return 0;
}

int TGamePlay::DrawGameplay() const {
    const TPlayer* seat = CurrentSeat();
    const bool human = seat && seat->isHuman != 0;
    if (numThrows == maxThrows && human) DrawPleaseEnterPoints();
    DrawThrowButton();
    DrawDice();
    if (switchedUserCounter.GetRatio() > 0.0f) DrawSwitchedUser();
    return 0;
}

int TGamePlay::DrawPleaseEnterPoints() const {
    DrawPicture(*imagesGameplay, u"pleaseenter", pleaseEnterX, pleaseEnterTop);
    return 0;
}

int TGamePlay::DrawThrowButton() const {
    const TPlayer* seat = CurrentSeat();
    const bool human = seat && seat->isHuman != 0;
    // Only these grey the button; an entry or dice in flight do not.
    if (numThrows == maxThrows || !human || bonusCounter > 0.0f || cannotThrow == 1) {
        DrawPicture(*imagesGameplay, u"throw3", throwButtonX, throwButtonY);
        return 0;
    }
    if (playerinput->mouseAboveThrowButton != 0) {
        DrawPicture(*imagesGameplay, u"throw2", throwButtonX, throwButtonY);
        return 0;
    }
    DrawPicture(*imagesGameplay, u"throw1", throwButtonX, throwButtonY);
    if (throwGlow) {
        // The same picture once more in light, as bright as the pulse.
        throwGlow->Process1_StartGlow();
        DrawPicture(*imagesGameplay, u"throw1", throwButtonX, throwButtonY);
        throwGlow->Process2_EndGlow();
    }
    return 0;
}

int TGamePlay::DrawDice() const {
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < NumDiceInPlay(); ++i) {
            const auto& die = dice[i];
            if (!die) continue;
            const bool flying = die->state == TDie::stateFlyToHeld;
            if (flying == (pass == 1)) die->Draw();
        }
    }
    return 0;
}

int TGamePlay::DrawSwitchedUser() const {
    auto& gfx = ccRenderer();
    // Opaque for the first half, then fading out.
    const float ratio = switchedUserCounter.GetRatio();
    if (ratio < 0.5f) gfx.SetAlpha(ratio / 0.5f);
    DrawPicture(*imagesGameplay, u"nextplayerback", static_cast<float>(ScreenWidth2),
                static_cast<float>(ScreenHeight2));
    const TPlayer* seat = CurrentSeat();
    vqDrawBitmapText(Labelled(showSwitchUserMessage == 1 ? u"Next Player" : u"Starting Player",
                              seat ? std::u16string_view(seat->name) : std::u16string_view()),
                     static_cast<float>(ScreenWidth2), static_cast<float>(ScreenHeight2 - 24), BitMapFont45, 1, 0, 0,
                     0);
    gfx.SetAlpha(1.0f);
    return 0;
}

int TGamePlay::DrawBonusMessage() const {
    auto& gfx = ccRenderer();
    if (bonusMessageStage == 1) {
        // Grows from nothing to full size while turning once.
        const float s = (BonusMessageStage1Time - bonusCounter) / BonusMessageStage1Time;
        gfx.SetScale(s, s);
        gfx.SetRotation(s * 360.0f);
    } else if (bonusMessageStage == 3) {
        gfx.SetAlpha(bonusCounter / 100.0f);
    }
    if (const auto picture = imagesDice->Find(bonusfile))
        picture->Draw(static_cast<float>(ScreenWidth) / 2.0f, static_cast<float>(ScreenHeight) / 2.0f);
    gfx.SetScale(1.0f, 1.0f);
    gfx.SetRotation(0.0f);
    if (bonusMessageStage == 3) gfx.SetAlpha(1.0f);
    return 0;
}

int TGamePlay::DrawComputerIsPlayingMessage() const {
    DrawPicture(*images, u"computerplayingback", computerPanelX, computerPanelY);
    vqDrawBitmapText(ccGameText(u"Computer Playing"), computerPanelX, computerTextTop, BitMapFont20, 1, 0, 1, 0);
    return 0;
}
