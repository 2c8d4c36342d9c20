/*
 * Counts a blink effect down in ticks. Create turns milliseconds into tick counts; each Manage
 * call then takes Delta off the total and, once the delay is over, off the current phase. A spent
 * phase flips FlashState and reloads FlashCounter.
 */
#include "graphics/TFlasher.h"

#include "audio/TChannelArray.h"
#include "core/Globals.h"
#include "core/TGame.h"
#include "graphics/TickLength.h"

std::unique_ptr<TFlasher> TFlasher::Create(int totalMs, int onMs, int offMs, int delayMs) {
    auto flasher = std::make_unique<TFlasher>();
    flasher->AnimCounter = ccTicksFor(static_cast<float>(totalMs));
    flasher->OnLength = static_cast<int>(ccTicksFor(static_cast<float>(onMs)));
    flasher->OffLength = static_cast<int>(ccTicksFor(static_cast<float>(offMs)));
    flasher->FlashCounter = static_cast<float>(flasher->OnLength);
    // A level of the falling AnimCounter, not a duration: with 100 ticks in all and a delay of 30,
    // phases start to run down at 70.
    flasher->DelayEnd = static_cast<int>(flasher->AnimCounter - ccTicksFor(static_cast<float>(delayMs)));
    return flasher;
}

int TFlasher::Manage() {
    if (AnimCounter > 0.0f) {
        AnimCounter -= Delta;
        if (AnimCounter <= 0.0f) {
            // Set to exactly 0 so that the equality test at the end reports completion on this
            // call and later ones.
            AnimCounter = 0.0f;
        } else if (AnimCounter <= static_cast<float>(DelayEnd)) {
            FlashCounter -= Delta;
            if (FlashCounter < 0.0f) {
                if (FlashState == 0) {
                    FlashState = 1;
                    FlashCounter = static_cast<float>(OnLength);
                    PlayFlashSound();
                } else {
                    SetToOff();
                }
            }
        }
    }
    return AnimCounter == 0.0f ? 1 : 0;
}

int TFlasher::PlayFlashSound() {
    if (FlashSound && Game && Game->Channels) Game->Channels->PlayGameSound(FlashSound, nullptr, 1.0f, 0.0f);
    return 0;
}

int TFlasher::SetToOff() {
    FlashCounter = static_cast<float>(OffLength);
    FlashState = 0;
    return 0;
}
