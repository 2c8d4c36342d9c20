// The bitmap-font descriptor (".fnt"): the glyph table it fills, then the
// measuring and drawing that the score card and the table do with it.
#include <cmath>

#include "FuzzSupport.h"
#include "graphics/TBitmapFont.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"
#include "platform/Platform.h"
#include "platform/Renderer.h"
#include "platform/Stream.h"

namespace {

platform::HeadlessServices& Headless() {
    // Built on the first call and kept, so the display is opened once per process and shared by
    // later inputs.
    static platform::HeadlessServices services = [] {
        platform::HeadlessServices made = platform::InstallHeadlessServices();
        made.display->Open(800, 600, 0, 60);
        return made;
    }();
    return services;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::FreshGame();
    platform::HeadlessServices& services = Headless();
    static const std::shared_ptr<platform::Image> page =
        platform::Image::FromPixmap(platform::Pixmap(64, 64, 0xFFFFFFFFu), -1);

    TBitmapFont font;
    font.Image = page;
    platform::MemoryStream stream(fuzz::Bytes(data, size));
    // A descriptor that ends in an error report does not end the run: the partly filled font must
    // still pass the checks and be measured and drawn.
    fuzz::Reported([&] { font.ReadDescriptor(stream, 2); });
    fuzz::Check(std::isfinite(font.ScaleFactor) && font.ScaleFactor > 0.0, "a scale that cannot draw");
    // Extra glyphs may use only the slots beyond the first 256: an ArraySize of 300 would leave
    // room for 44.
    fuzz::Check(font.NumExtraChars <= font.ArraySize - 256, "more extra glyphs than slots");

    const String text = u"Zellomar 0123 \u00C5\u0141\u20AC?";
    font.StringWidth(text);
    font.StringHeight(font.TestString);
    font.TruncateString(text, 40);
    font.DrawAligned(text, 400.0, 300.0, 3, 1, 1, 0);
    font.DrawStringArray({text, u"", text}, 10.0, 10.0, 1, 0, 1, 1, 1, 0, 1);
    // The renderer outlives this input, so its recorded calls are dropped here instead of piling
    // up from run to run.
    services.display->renderer.Clear();
    return 0;
}
