#pragma once
// The title's question whether to continue the saved game: the yes/no
// question with the pictures "Continue" and "NewGame", 25 px apart, and the
// same keys (Y, Enter and Space continue; N and Escape start anew). It
// reports 1 for Continue and -1 for NewGame. Choosing flushes nothing, so
// the title can still see a C held while NewGame is chosen.
#include "widgets/TDialogYesNo.h"

class TDialogYesNoModified : public TDialogYesNo {
public:
    TDialogYesNoModified();

    // With withButtons 0 the caller must call MenuCreate before the dialog
    // is laid out.
    static std::shared_ptr<TDialogYesNoModified> Create(const String& caption,
                                                        std::shared_ptr<platform::Image> background, int width,
                                                        int height, int px, int withButtons);

    int YesClick() override;
    int NoClick() override;
};
