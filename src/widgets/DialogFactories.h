#pragma once
// The ready-made dialogs in the house style: a panel of the image bank
// ("input", or "inputlong" for the long ones), caption in calibri 20 with a
// soft shadow, panel shadow (3, 3) at 0.4 and no highlight edges. Building
// one resets the tick clock, so the time it takes never comes back as
// catch-up ticks.
#include <memory>

#include "platform/String.h"

class TDialogOK;
class TDialogTextInput;
class TDialogYesNo;

// A message box with the text in red, started.
std::shared_ptr<TDialogOK> vqErrorDialog(const String& text);
// A yes/no question with the text in white, started. Pending keys are
// flushed first, so the key that led to the question cannot answer it.
std::shared_ptr<TDialogYesNo> vqMakeDialogYesNo(const String& text);
// Message boxes with the text in white, started; closing one reports 1.
std::shared_ptr<TDialogOK> vqMakeDialogOK(const String& text);
std::shared_ptr<TDialogOK> vqMakeLongDialogOK(const String& text);

// Name prompts, built but not started; the caller starts one, manages it
// every tick and reads the text once it reports 1. Cancel (and Escape)
// only with allowCancel. The first letter is upper-cased on OK.
// "<text><position>!" on the long panel; up to 13 characters, an empty
// name accepted.
std::shared_ptr<TDialogTextInput> vqEnterHighscoreNamePrompt(int allowCancel, int position, const String& text);
// Up to 14 characters on the normal panel; an empty name is refused and
// the characters " | * \ / : ; ~ ? < > cannot be typed, so that the name
// can be a file name.
std::shared_ptr<TDialogTextInput> vqEnterSaveGameNamePrompt(int allowCancel, const String& caption);
