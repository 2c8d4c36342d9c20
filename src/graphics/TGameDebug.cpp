// The application object's diagnostic panel over every frame, written with
// the text drawing. This game never switches it on (the debug key is off),
// but the timings behind it are kept every frame.
#include <malloc.h>

#include <cstdio>
#include <memory>

#include "core/DrawingLayer.h"
#include "core/Globals.h"
#include "core/NativeQueries.h"
#include "core/TDebugVar.h"
#include "core/TFPSCounter.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "core/TMousePointer.h"
#include "core/TScreen.h"
#include "graphics/DrawHelpers.h"
#include "graphics/TTextCursor.h"
#include "graphics/TextDrawing.h"

namespace {

String Number(long long value) { return platform::FromInt(value); }

String FloatText(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return platform::FromAscii(text);
}

String OnOff(int flag) { return flag != 0 ? u"on" : u"off"; }

// Bytes the program has taken from the heap and not given back.
long long HeapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

String MemoryLine() {
    const std::shared_ptr<TMemoryStatus> status = ccGetMemoryStatus();
    const int used = status->dwTotalPhys - status->dwAvailPhys;
    const int total = status->dwTotalPhys;
    // The platform reports no physical memory, so there is no load to
    // divide out: the panel shows 0 then.
    String load = u"0";
    if (total != 0) {
        load = FloatText(static_cast<float>(used) / static_cast<float>(total) * 100.0f);
        const std::size_t dot = load.find(u'.');
        if (dot != String::npos) load.resize(dot);
    }
    return u"Win Mem " + Number(used / 1024 / 1024) + u"MB Used/" + Number(total / 1024 / 1024) +
           u"MB Total = " + load + u"% Load";
}

}  // namespace

int TGame::DebugReset() {
    FixedRateLogic->maximum = 0;
    LogicTime->Init();
    DrawTime->Init();
    CodeTime->Init();
    FPS->Init();
    return 0;
}

int TGame::DebugPrint() {
    if (Debug != 1) return 0;
    int lines = GraphicPlacement == 1 ? 29 : 27;
    if (DebugShowFPSOnly == 1) lines = 1;

    platform::Renderer& r = ccRenderer();
    if (DebugPanel > 0.0f) {
        r.SetBlend(blendAlpha);
        r.SetAlpha(DebugPanel);
        r.SetColor(0, 0, 0);
        // 12 pixels a line whatever the gap.
        r.DrawRect(static_cast<float>(DebugDisplayX - 5), static_cast<float>(DebugDisplayY - 5), 350.0f,
                   static_cast<float>(lines * 12 + 10));
        r.SetColor(255, 255, 255);
        r.SetAlpha(1.0f);
    }
    // The drawing layer has no font of its own; the smallest game font
    // stands in for it.
    r.SetImageFont(DebugImageFont ? DebugImageFont : FontCalibri16);
    FPS->Calc();

    auto cursor = std::make_unique<TTextCursor>();
    cursor->Init(DebugDisplayX, DebugDisplayY, DebugImageFontGap);
    if (DebugShadow == 1) {
        cursor->Shadow = 1;
        ccShadowTextSet(1.0f, 1.0f, 1.0f);
    }

    if (DebugShowFPSOnly == 1) {
        cursor->OutputNL(FPS->GetDisplay());
        return 1;
    }

    cursor->OutputNL(LogicTime->GetDisplay());
    cursor->OutputNL(DrawTime->GetDisplay());
    cursor->OutputNL(FPS->GetDisplay());
    cursor->OutputNL(u"Desk Hz " + Number(DesktopRefreshRate));
    cursor->OutputNL(u"Game Hz " + Number(GameRefreshRate));
    cursor->OutputNL(FixedRateLogic->GetDisplay());
    cursor->OutputNL(u"Flip    " + Number(ccFlipSync));
    cursor->OutputNL(u"Fast    " + Number(Fast));
    cursor->OutputNL(u"Slow    " + Number(SlowMotion));
    cursor->OutputNL(u"VSync   " + Number(VSync));
    cursor->OutputNL(u"Timing  " + Number(NoTiming == 0 ? 1 : 0));
    cursor->OutputNL(Driver == 0 ? u"Gfx Drv DirectX " + DirectXVersion : String(u"Gfx Drv OpenGL"));
    cursor->OutputNL(u"Snd Drv " + SoundDriver);
    cursor->OutputNL(u"Os Ver  " + OSVersion);
    cursor->OutputNL(u"GC Mem  " + Number(HeapInUse()));
    cursor->OutputNL(MemoryLine());
    cursor->OutputNL(u"M. Vol. " + Number(MusicVolume) + u" (" + OnOff(Music) + u")");
    cursor->OutputNL(u"S. Vol. " + Number(SoundVolume) + u" (" + OnOff(Sound) + u")");
    cursor->OutputNL(u"Sp. Vol." + Number(SpeechVolume) + u" (" + OnOff(Speech) + u")");
    cursor->OutputNL(u"Mouse X " + Number(Mouse->x));
    cursor->OutputNL(u"Mouse Y " + Number(Mouse->y));
    cursor->OutputNL(u"Screen  " + (CurrentTScreen ? CurrentTScreen->name : String()));
    cursor->OutputNL(u"Handle  " + Number(WindowHandle));
    cursor->OutputNL(u"Debug1  " + Number(Debug1));
    cursor->OutputNL(u"Debug2  " + Number(Debug2));
    cursor->OutputNL(u"Debug3  " + FloatText(Debug3));
    cursor->OutputNL(u"Debug4  " + FloatText(Debug4));
    if (GraphicPlacement == 1) {
        cursor->OutputNL(u"GP X    " + Number(gpX));
        cursor->OutputNL(u"GP Y    " + Number(gpY));
    }
    return 0;
}
