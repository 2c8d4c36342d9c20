#pragma once
// The start-up loading lists: the images and sounds every screen takes
// from the banks by name. LoadData runs at the end of start-up; the load
// screen's first frame runs LoadSounds, LoadImages and LoadPak behind its
// loading bar.
#include <memory>

#include "platform/String.h"

namespace platform {
class Image;
}
class TImageBank;

// One step of the loading bar, run after each group the lists load. Set by
// LoadBehindBar to the load screen's bar; while unset a step does nothing.
// A set step then ends the game when a close request has come.
extern int (*LoadingBarHook)();
int LoadingBarStep();

// Wraps an image taken from the archives as a bank entry named `name`
// upper-cased, handle centred for a mid of 1, in `bank` (in `images` when
// none is given); an entry of that name is replaced.
int AddToImageBank(const std::shared_ptr<platform::Image>& image, const String& name, int mid,
                   const std::shared_ptr<TImageBank>& bank = nullptr);

// The first images: dialog panels, title picture, pointer, pause overlay.
int PreLoadImages();
// The ten effects of the sound bank; then one bar step.
int LoadSounds();
// The image banks' pictures and the opponent portraits; two bar steps.
int LoadImages();
// The full-screen backgrounds and the second particle; a bar step each.
int LoadPak();
// LoadSounds, LoadImages and LoadPak with the bar step as LoadingBarHook,
// which is unset again afterwards.
int LoadBehindBar(int (*barStep)());
// PreLoadImages, then the load screen becomes the current screen.
int LoadData();
