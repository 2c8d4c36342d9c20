#pragma once
// The name prompt as the game's name entry builds it: the "entername"
// panel, ten characters with accents, OK with or without Cancel, captions
// in calibri 20 with a soft shadow, and the error box of the game.
#include <memory>

#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/TColor.h"
#include "graphics/TShadow.h"
#include "resources/FileHelpers.h"
#include "widgets/DialogFactories.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TTextInput.h"

namespace widgettest {

inline std::shared_ptr<TDialogTextInput> MakeNamePrompt(bool cancel, TDialogTextInput::ErrorCheckHook check) {
    auto prompt = TDialogTextInput::Create(u"Please enter your name:", String(), 10,
                                           ccLoadBitmap(Game->ImagePath + u"entername.png", -1), 0, 0, 0, 0);
    prompt->TextInput->AllowExtendedChars = 1;
    prompt->Gap = 11;
    prompt->BoxBorderH = 90;
    prompt->MenuCreate(cancel ? 1 : 0, 50);
    prompt->DrawHighlight = 0;
    prompt->Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    auto white = TColor::Create(255, 255, 255, 1.0f);
    auto shadow = TShadow::Create(1.0f, 1.0f, 0.6f);
    prompt->SetupCaption(FontCalibri20, white, shadow, nullptr);
    prompt->SetupText(FontCalibri20, white, shadow, 0, nullptr);
    prompt->ErrorCheckFunc = check;
    prompt->ErrorDialogFunc = vqErrorDialog;
    prompt->Start();
    return prompt;
}

}  // namespace widgettest
