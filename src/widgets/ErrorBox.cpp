#include "widgets/ErrorBox.h"

#include <vector>

#include "core/Globals.h"
#include "core/Input.h"
#include "core/TGame.h"
#include "platform/Display.h"
#include "platform/ImageFont.h"
#include "platform/Platform.h"
#include "platform/System.h"
#include "resources/StringHelpers.h"

int ccDialogOK(const String& message, int width, int height) {
    auto& services = platform::Get();
    if (!services.display || !services.display->IsOpen()) return 0;
    // The box writes in the game's smallest font. Before the fonts are
    // loaded there is nothing to write with, and a box without its words
    // would only wait for a key: the native message box shows it instead.
    if (!FontCalibri16) {
        platform::Alert(GAMENAME, message);
        return 0;
    }
    platform::Renderer& r = platform::GetDisplay().GetRenderer();
    const int x = (ScreenWidth - width) / 2;
    const int y = (ScreenHeight - height) / 2;
    const int margin = 10;
    r.SetBlend(platform::SOLIDBLEND);
    r.SetAlpha(1.0f);
    r.SetColor(255, 255, 255);
    r.SetImageFont(FontCalibri16);
    std::vector<String> lines = ccWordWrapMeasured(
        ccSplitStringIntoLines(message), width - 2 * margin, width - 2 * margin, 0,
        [&r](const String& text) { return static_cast<double>(r.TextWidth(text)); });
    ccFlushAll();
    const String prompt = u"<press any key>";
    while (ccAnyKeyPressed() == 0 && ccMouseHit() == 0) {
        r.SetColor(0, 0, 0);
        r.DrawRect(static_cast<float>(x + 4), static_cast<float>(y + 4), static_cast<float>(width),
                   static_cast<float>(height));
        r.SetColor(150, 150, 150);
        r.DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                   static_cast<float>(height));
        r.SetColor(220, 220, 200);
        r.DrawLine(x, y, x + width - 1, y);
        r.DrawLine(x + width - 1, y, x + width - 1, y + height - 1);
        r.DrawLine(x + width - 1, y + height - 1, x, y + height - 1);
        r.DrawLine(x, y + height - 1, x, y);
        int lineY = y + margin;
        for (const String& line : lines) {
            float lx = static_cast<float>(ScreenWidth / 2) - r.TextWidth(line) / 2.0f;
            r.SetColor(0, 0, 0);
            r.DrawText(line, lx + 1.0f, static_cast<float>(lineY) + 1.0f);
            r.SetColor(0, 220, 220);
            r.DrawText(line, lx, static_cast<float>(lineY));
            lineY += r.TextHeight(line);
        }
        float px = static_cast<float>(ScreenWidth / 2) - r.TextWidth(prompt) / 2.0f;
        float py = static_cast<float>(y + height - r.TextHeight(prompt) - margin);
        r.SetColor(0, 0, 0);
        r.DrawText(prompt, px + 1.0f, py + 1.0f);
        r.SetColor(0, 220, 0);
        r.DrawText(prompt, px, py);
        r.Flip(ccFlipSync == 1);
        // The box stands still: the flips show nothing new, and the wait
        // for a key rests between them.
        if (Game) Game->PaceFrame();
        platform::Events().PumpOnce();
    }
    r.SetColor(255, 255, 255);
    ccFlushAll();
    return 0;
}
