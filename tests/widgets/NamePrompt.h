#pragma once
// The game's name prompt, started, with the test's own name check and its
// caption set (the widgets' tests run without the game text).
#include <memory>

#include "screens/NameEntry.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TLabel.h"

namespace widgettest {

inline std::shared_ptr<TDialogTextInput> MakeNamePrompt(bool cancel, TDialogTextInput::ErrorCheckHook check) {
    auto prompt = EnterNamePrompt(cancel ? 1 : 0);
    prompt->Caption->Text = u"Please enter your name:";
    prompt->ErrorCheckFunc = check;
    prompt->Start();
    return prompt;
}

}  // namespace widgettest
