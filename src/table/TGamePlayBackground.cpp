// The table's background, one of four felt pictures fixed or cycling with a
// cross-fade every five minutes, and the bursts of coloured sparks after a
// Yatzy and at the end of a game.
#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/Globals.h"
#include "graphics/ParticleEffects.h"
#include "graphics/TCrossFade.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TParticleList.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TState.h"
#include "table/TableBackgrounds.h"

namespace {

// Wall-clock time between two backgrounds of the cycle, and the blend.
constexpr int cycleInterval = 300000;
constexpr int crossFadeLength = 2000;
// A burst comes no sooner than the first and no later than the second
// number of milliseconds after the last one.
constexpr int burstSoonest = 250;
constexpr int burstLatest = 750;
constexpr int burstSparks = 50;
// Bursts keep this far from the screen's edges.
constexpr int burstMargin = 100;

int Now() { return platform::GetClock().Millisecs(); }

}  // namespace

int TGamePlay::InitBackground() {
    const int setting = vqBackgroundSetting();
    LastImage = setting == 0 ? platform::Rand(1, numBackgrounds) : setting;
    Image = vqTableBackground(LastImage);
    if (Image) Image->MidHandle(1);
    CrossFade.reset();
    LastFade = Now();
    return 0;
}

int TGamePlay::DoCrossFade() {
    if (Now() - LastFade >= cycleInterval) {
        if (vqBackgroundSetting() == 0) {
            const int next = LastImage + 1 > numBackgrounds ? 1 : LastImage + 1;
            const auto previous = vqTableBackground(LastImage);
            Image = vqTableBackground(next);
            CrossFade = TCrossFade::Create(previous ? previous->image : nullptr, Image ? Image->image : nullptr,
                                           crossFadeLength);
            const float x = static_cast<float>(ScreenWidth) / 2.0f, y = static_cast<float>(ScreenHeight) / 2.0f;
            CrossFade->SetImage1Coords(x, y);
            CrossFade->SetImage2Coords(x, y);
            LastImage = next;
        }
        LastFade = Now();
    }
    if (CrossFade) {
        CrossFade->Manage();
        if (!CrossFade->Anim || CrossFade->Anim->Active == 0) CrossFade.reset();
    }
    return 0;
}

int TGamePlay::DoVictoryParticles() {
    if ((states.stateFinished == 1 || states.showVictoryParticles == 1) && VictoryParticles) {
        // Drawn afresh every tick, so the wait between bursts varies.
        const int wait = platform::Rand(burstSoonest, burstLatest);
        if (Now() - LastVictoryParticle >= wait) {
            LastVictoryParticle = Now();
            const int y = platform::Rand(burstMargin, ScreenHeight - burstMargin);
            const int x = platform::Rand(burstMargin, ScreenWidth - burstMargin);
            VictoryParticlesMake(static_cast<float>(x), static_cast<float>(y), images->Find(u"particle2"),
                                 burstSparks);
        }
    }
    if (VictoryParticles) VictoryParticles->Move();
    return 0;
}

int TGamePlay::DrawBackground() const {
    if (CrossFade) {
        CrossFade->Draw();
    } else if (Image) {
        Image->Draw(static_cast<float>(ScreenWidth) / 2.0f, static_cast<float>(ScreenHeight) / 2.0f);
    }
    return 0;
}

int TGamePlay::DrawVictoryParticles() const {
    if (VictoryParticles) VictoryParticles->Draw();
    return 0;
}
