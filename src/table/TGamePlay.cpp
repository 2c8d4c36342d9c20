#include "table/TGamePlay.h"

#include "table/Globals.h"

TGamePlay gameplay;

TGamePlay::TGamePlay()
    : vevidu(std::make_unique<TVeviduNormal>()),
      veviduBrenno(std::make_unique<TVeviduBrenno>()) {}

TGamePlay::~TGamePlay() = default;

int TGamePlay::IsBrenno() const { return currentMode == modeBrenno ? 1 : 0; }
