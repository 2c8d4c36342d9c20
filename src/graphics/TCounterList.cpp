/*
 * Starts countdowns and runs them together in one pass.
 */
#include "graphics/TCounterList.h"

std::shared_ptr<TCounter> TCounterList::AddNew(int milliseconds) {
    auto counter = TCounter::Create(milliseconds, 1);
    AddLast(counter);
    return counter;
}

int TCounterList::Manage(int removeFinished) {
    ForEach([this, removeFinished](const Item& counter) {
        // Manage is tested first, so counters run even when finished ones are kept.
        if (counter->Manage() == 1 && removeFinished != 0) Remove(counter.get());
    });
    return 0;
}
