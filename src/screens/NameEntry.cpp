/*
 * Builds the prompt for a player's name, checks what is typed and makes a named player current.
 * The prompt reaches CheckPlayerName through ErrorCheckFunc. CreateProfile does no checking of its
 * own and also takes a name whose file exists, which it then loads.
 */
#include "screens/NameEntry.h"

#include "core/Globals.h"
#include "core/OwnFiles.h"
#include "core/TFixedRateLogic.h"
#include "core/TGame.h"
#include "graphics/TColor.h"
#include "graphics/TShadow.h"
#include "resources/FileHelpers.h"
#include "resources/Globals.h"
#include "resources/PlayerNames.h"
#include "resources/QVProfile.h"
#include "resources/TGameText.h"
#include "screens/ProfileFile.h"
#include "widgets/DialogFactories.h"
#include "widgets/TDialogTextInput.h"
#include "widgets/TTextInput.h"

std::shared_ptr<TDialogTextInput> EnterNamePrompt(int withCancel) {
    Game->FixedRateLogic->Init();
    auto panel = ccLoadBitmap(Game->ImagePath + u"entername.png", -1);
    auto prompt = TDialogTextInput::Create(ccGameText(u"Enter Name"), String(), 10, panel, 0, 0, 0, 0);
    prompt->TextInput->AllowExtendedChars = 1;
    prompt->TextInput->MakeCharsFileNameSafe();
    prompt->Gap = 11;
    prompt->MenuCreate(withCancel, 50);
    prompt->DrawHighlight = 0;
    prompt->Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    auto white = TColor::Create(255, 255, 255, 1.0f);
    prompt->SetupCaption(FontCalibri20, white, TShadow::Create(1.0f, 1.0f, 0.6f), nullptr);
    prompt->SetupText(FontCalibri20, white, TShadow::Create(1.0f, 1.0f, 0.6f), 0, nullptr);
    prompt->BoxBorderH = 90;
    prompt->ErrorCheckFunc = CheckPlayerName;
    prompt->ErrorDialogFunc = vqErrorDialog;
    Game->FixedRateLogic->Init();
    return prompt;
}

int CheckPlayerName(const String& name, String& message) {
    // Cleared first, so that the text of an earlier refusal does not stay behind when this name
    // passes.
    message.clear();
    // A blank name is the prompt's to refuse, silently.
    if (name.find_first_not_of(u" \t") == String::npos) return 1;
    // Tested before the file lookup, so a refused name never becomes part of a path.
    if (vqIsPlayerName(name) == 0) {
        message = ccGameText(u"Name Invalid");
        return -1;
    }
    if (ccFileExists(Game->ProfilePath + name + profileExtension) == 1) {
        message = ccGameText(u"Name Error");
        return -1;
    }
    return 1;
}

std::shared_ptr<QVProfile> vqMakeProfile(const String& name) {
    auto profile = QVProfile::Create(name);
    // Both functions work on the global currentProfile and not on the profile they are attached
    // to, so a profile must be made current before it is loaded or saved.
    profile->SaveFunction = SaveProfile;
    profile->LoadFunction = LoadProfile;
    return profile;
}

int CreateProfile(const String& name) {
    Game->ProfileName = name;
    if (currentProfile) {
        currentProfile->savedata = nullptr;
        currentProfile = nullptr;
    }
    currentProfile = vqMakeProfile(name);
    // Has to follow the assignment above, since LoadProfile takes the file name and the record to
    // fill from currentProfile.
    currentProfile->Load();
    Game->IniUpdate(1);
    return 0;
}
