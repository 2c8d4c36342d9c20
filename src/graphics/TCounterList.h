#pragma once
// Countdowns run together, in the order they were added; finished ones may
// leave the list in the same pass.
#include <memory>

#include "graphics/TCounter.h"
#include "graphics/TObjectList.h"

class TCounterList : public TObjectList<TCounter> {
public:
    // A started counter of that length, appended.
    std::shared_ptr<TCounter> AddNew(int milliseconds);
    // Every counter's Manage; with removeFinished set, those that ran out in
    // this tick leave the list.
    int Manage(int removeFinished);
};
