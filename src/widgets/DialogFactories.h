#pragma once
// The game's ready-made dialogs on the "inputlong" panel of the image
// bank, caption in calibri 20 with a soft shadow, panel shadow (3, 3) at
// 0.4 and no highlight edges. Both come back started.
#include <memory>

#include "platform/String.h"

class TDialogOK;
class TDialogYesNo;

// A message box with the text in red.
std::shared_ptr<TDialogOK> vqErrorDialog(const String& text);
// A yes/no question with the text in white. Pending keys are flushed first,
// so the key that led to the question cannot answer it.
std::shared_ptr<TDialogYesNo> vqMakeDialogYesNo(const String& text);
