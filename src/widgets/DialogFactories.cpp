#include "widgets/DialogFactories.h"

#include "core/Globals.h"
#include "core/Input.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "graphics/Globals.h"
#include "graphics/TColor.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "graphics/TShadow.h"
#include "widgets/TDialogOK.h"
#include "widgets/TDialogYesNo.h"

namespace {

// The house style of the ready-made dialogs, then the start. Building the
// dialog takes a moment, which must not come back as catch-up ticks.
void Finish(TDialog& dialog, int red, int green, int blue) {
    dialog.DrawHighlight = 0;
    dialog.Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    dialog.SetupCaption(FontCalibri20, TColor::Create(red, green, blue, 1.0f), TShadow::Create(1.0f, 1.0f, 0.6f),
                        nullptr);
    dialog.Start();
    Game->FixedRateLogic->Init();
}

std::shared_ptr<platform::Image> Panel() {
    auto panel = images->Find(u"inputlong");
    return panel ? panel->image : nullptr;
}

}  // namespace

std::shared_ptr<TDialogOK> vqErrorDialog(const String& text) {
    auto dialog = TDialogOK::Create(text, Panel(), 0, 0, 0);
    Finish(*dialog, 255, 0, 0);
    return dialog;
}

std::shared_ptr<TDialogYesNo> vqMakeDialogYesNo(const String& text) {
    FlushKeys();
    auto dialog = TDialogYesNo::Create(text, Panel(), 0, 0, 0, 1, 50);
    Finish(*dialog, 255, 255, 255);
    return dialog;
}
