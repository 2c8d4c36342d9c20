/*
 * Assembles the ready-made dialogs along two shared paths. Message boxes and the yes/no question
 * are created and then pass through Finish, which styles and starts them. The name prompts pass
 * through NamePrompt, which styles without starting and takes a callable for the limits in which
 * they differ. The image bank, Game and its FixedRateLogic must exist before a factory is called.
 */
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
#include "widgets/TDialogTextInput.h"
#include "widgets/TDialogYesNo.h"
#include "widgets/TTextInput.h"

namespace {

std::shared_ptr<TColor> White() { return TColor::Create(255, 255, 255, 1.0f); }
std::shared_ptr<TShadow> TextShadow() { return TShadow::Create(1.0f, 1.0f, 0.6f); }

void HouseStyle(TDialog& dialog, std::shared_ptr<TColor> captionColor) {
    dialog.DrawHighlight = 0;
    dialog.Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    dialog.SetupCaption(FontCalibri20, std::move(captionColor), TextShadow(), nullptr);
}

// The house style, then the start. Building the dialog takes a moment,
// which must not come back as catch-up ticks.
void Finish(TDialog& dialog, std::shared_ptr<TColor> captionColor) {
    HouseStyle(dialog, std::move(captionColor));
    dialog.Start();
    Game->FixedRateLogic->Init();
}

// A picture the bank does not find gives a null image, which goes on to the dialog's Create as it
// is.
std::shared_ptr<platform::Image> Panel(const String& name) {
    auto panel = images->Find(name);
    return panel ? panel->image : nullptr;
}

std::shared_ptr<TDialogOK> MessageBox(const String& text, const String& panel, std::shared_ptr<TColor> color) {
    auto dialog = TDialogOK::Create(text, Panel(panel), 0, 0, 0);
    Finish(*dialog, std::move(color));
    return dialog;
}

// The name prompts' shared construction; `limits` sets what differs
// between them before the entered text takes its style.
template <typename Limits>
std::shared_ptr<TDialogTextInput> NamePrompt(const String& caption, int maxLength, const String& panel,
                                             int allowCancel, int boxBorder, Limits limits) {
    Game->FixedRateLogic->Init();
    auto prompt = TDialogTextInput::Create(caption, String(), maxLength, Panel(panel), 0, 0, 0, 0);
    // Runs after Create because the callables write through prompt.TextInput, which must exist by
    // then.
    limits(*prompt);
    prompt->Gap = 11;
    prompt->MenuCreate(allowCancel, 50);
    // HouseStyle is called directly, not through Finish, because Finish would also start the
    // prompt, and that is left to the caller.
    HouseStyle(*prompt, White());
    prompt->SetupText(FontCalibri20, White(), TextShadow(), 0, nullptr);
    prompt->BoxBorderH = boxBorder;
    prompt->TextInput->DotCol = White();
    prompt->TextInput->AllowExtendedChars = 1;
    // Second reset: the one at the top comes before the construction, so the time spent since then
    // has to be dropped here.
    Game->FixedRateLogic->Init();
    return prompt;
}

}  // namespace

std::shared_ptr<TDialogOK> vqErrorDialog(const String& text) {
    return MessageBox(text, u"inputlong", TColor::Create(255, 0, 0, 1.0f));
}

std::shared_ptr<TDialogYesNo> vqMakeDialogYesNo(const String& text) {
    FlushKeys();
    auto dialog = TDialogYesNo::Create(text, Panel(u"inputlong"), 0, 0, 0, 1, 50);
    Finish(*dialog, White());
    return dialog;
}

std::shared_ptr<TDialogOK> vqMakeDialogOK(const String& text) { return MessageBox(text, u"input", White()); }

std::shared_ptr<TDialogOK> vqMakeLongDialogOK(const String& text) { return MessageBox(text, u"inputlong", White()); }

std::shared_ptr<TDialogTextInput> vqEnterHighscoreNamePrompt(int allowCancel, int position, const String& text) {
    // The text is joined to the number without a space, so it must bring its own: "Place " with
    // position 3 gives "Place 3!".
    return NamePrompt(text + platform::FromInt(position) + u"!", 13, u"inputlong", allowCancel, 80,
                      [](TDialogTextInput& prompt) {
                          prompt.AllowNull = 1;
                          // Empties the banned set, whatever it held after Create; the save-game
                          // prompt replaces it with its own list instead.
                          prompt.TextInput->BannedChars.clear();
                      });
}

std::shared_ptr<TDialogTextInput> vqEnterSaveGameNamePrompt(int allowCancel, const String& caption) {
    return NamePrompt(caption, 14, u"input", allowCancel, 40, [](TDialogTextInput& prompt) {
        // Whatever a file name cannot hold; the entry then never takes it.
        prompt.TextInput->BannedChars = u"\"|*\\/:;~?<>";
    });
}
