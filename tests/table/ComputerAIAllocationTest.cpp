// The computer players decide on every logic tick of a computer seat's
// turn, so a decision may not touch the heap. This test program already
// replaces operator new elsewhere, so the allocations are counted through
// the sanitizer's allocator hooks instead: the check runs in the sanitizer
// build and is skipped in a plain one.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

#include "ComputerAIFixture.h"
#include "table/TComputerAIBrenno.h"
#include "table/TComputerAINormal.h"

extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*mallocHook)(const volatile void*, std::size_t),
    void (*freeHook)(const volatile void*)) __attribute__((weak));

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void CountMalloc(const volatile void*, std::size_t) {
    if (counting.load()) ++allocations;
}
void IgnoreFree(const volatile void*) {}

bool InstallHooks() {
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks &&
        __sanitizer_install_malloc_and_free_hooks(CountMalloc, IgnoreFree) != 0;
    return installed;
}

class ComputerAIAllocation : public ComputerAIFixture {
protected:
    // Allocations made by one decision of the player on a ready table.
    template <class TAI>
    static long AllocationsOfOneDecision(TAI& ai) {
        ai.wasAvailableLastFrame = 1;
        const long before = allocations.load();
        counting = true;
        ai.Logic();
        counting = false;
        return allocations.load() - before;
    }
};

TEST_F(ComputerAIAllocation, DecisionsDoNotAllocate) {
    if (!InstallHooks()) GTEST_SKIP() << "needs the sanitizer build";
    struct Case {
        int mode;
        const char* dice;
        const char* held;
        int focus;
    };
    // Holds of every kind, throws and place-at-once decisions.
    const Case cases[] = {
        {TGamePlay::modeNormal, "23455", "", -1},  {TGamePlay::modeNormal, "66113", "", -1},
        {TGamePlay::modeNormal, "55331", "", 16},  {TGamePlay::modeNormal, "66642", "hh...", 10},
        {TGamePlay::modeNormal, "44444", "", -1},  {TGamePlay::modeBrenno, "123455", "", -1},
        {TGamePlay::modeBrenno, "666224", "", 29}, {TGamePlay::modeBrenno, "552233", "", 33},
        {TGamePlay::modeBrenno, "661123", "", -1}, {TGamePlay::modeBrenno, "112356", "", 29},
    };
    for (const auto& c : cases) {
        for (int level : {levelEasy, levelMedium}) {
            SCOPED_TRACE(std::string(c.dice) + ", level " + std::to_string(level));
            SetUpSeat(c.mode, level);
            LayHeld(c.dice, c.held);
            long made = 0;
            if (c.mode == TGamePlay::modeNormal) {
                TComputerAINormal ai;
                ai.focusOnCategory = c.focus;
                made = AllocationsOfOneDecision(ai);
            } else {
                TComputerAIBrenno ai;
                ai.focusOnCategory = c.focus;
                made = AllocationsOfOneDecision(ai);
            }
            EXPECT_EQ(made, 0);
        }
    }
}

}  // namespace
