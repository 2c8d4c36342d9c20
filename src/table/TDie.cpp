#include "table/TDie.h"

#include "core/Globals.h"
#include "graphics/Globals.h"
#include "graphics/TGameImage.h"
#include "graphics/TImageBank.h"
#include "platform/Random.h"
#include "resources/StringHelpers.h"
#include "table/Globals.h"
#include "table/TGamePlay.h"
#include "table/TableSound.h"

namespace {

std::shared_ptr<TGameImage> FaceImage(int number) {
    return imagesDice->Find(u"die" + ccIntToString(number));
}

}  // namespace

void TDie::StartFlight(float toX, float toY, int milliseconds) {
    goalx = toX;
    goaly = toY;
    distx = x - goalx;
    disty = y - goaly;
    moveProgress.Clear();
    // Left active at its end, so the tick after the last one still finds
    // the timer finished rather than cleared.
    moveProgress.Init(milliseconds, 1, 0, 0, 0);
    moveProgress.Start();
}

bool TDie::StepFlight() {
    // A flight whose timer is not running (a die restored in mid-flight
    // from a saved game has its timer cleared) ends at once instead of
    // holding the table up for ever.
    if (moveProgress.Finished == 0 && moveProgress.Active != 0) {
        moveProgress.Manage();
        const float r = moveProgress.GetRatio();
        x = goalx + r * distx;
        y = goaly + r * disty;
        return false;
    }
    x = goalx;
    y = goaly;
    return true;
}

void TDie::FreeHoldSlot() {
    if (currentHoldSpot < 0 || currentHoldSpot >= numHoldSlots) return;
    int& slot = gameplay.holdPosition[currentHoldSpot];
    if (slot == index) slot = -1;
}

int TDie::InitThrow(int dieIndex) {
    if (state == stateHeld || state == stateFlyToHeld) return 0;
    x = startx;
    y = starty;
    StartFlight(goalx, goaly, throwLength);
    number = platform::Rand(1, 6);
    image = FaceImage(number);
    index = dieIndex;
    state = stateInThrow;
    return 0;
}

int TDie::Logic() {
    switch (state) {
        case stateInThrow: return LogicThrow();
        case stateFlyToHeld: return LogicFlyToHeld();
        case stateFlyOffScreen: return LogicFlyOffScreen();
        default: return 0;
    }
}

int TDie::LogicThrow() {
    if (StepFlight()) state = stateOnTable;
    return 0;
}

int TDie::LogicFlyToHeld() {
    // Back on its own spot it lies on the table; anywhere else it sits in
    // its slot.
    if (StepFlight()) state = y == boardPositionY ? stateOnTable : stateHeld;
    return 0;
}

int TDie::LogicFlyOffScreen() {
    if (StepFlight()) state = stateNotInPlay;
    return 0;
}

int TDie::StartFlyOffScreen() {
    // A die leaving from its slot gives the slot back, so that no slot
    // stays taken by a die that is gone.
    if (state == stateHeld || state == stateFlyToHeld) FreeHoldSlot();
    StartFlight(static_cast<float>(ScreenWidth + 100), static_cast<float>(ScreenHeight2),
                flyOffLength);
    state = stateFlyOffScreen;
    return 0;
}

int TDie::Draw() const {
    if (image) image->Draw(x, y);
    return 0;
}

int TDie::ClickedOn() {
    if (state == stateOnTable) return InitFlyToHeld();
    if (state == stateHeld) return InitFlyFromHeld();
    return 0;
}

int TDie::InitFlyToHeld() {
    const int slot = gameplay.GetFreeHoldPosition();
    if (slot < 0 || slot >= numHoldSlots) return 0;
    gameplay.holdPosition[slot] = index;
    boardPositionX = x;
    boardPositionY = y;
    currentHoldSpot = slot;
    StartFlight(HoldSlotX(slot), holdSlotY, holdLength);
    vqPlayTableSound(u"hold");
    state = stateFlyToHeld;
    return 0;
}

int TDie::InitFlyFromHeld() {
    int bx = 0, by = 0;
    GetValidBoardPosition(bx, by);
    FreeHoldSlot();
    StartFlight(static_cast<float>(bx), static_cast<float>(by), holdLength);
    vqPlayTableSound(u"unhold");
    state = stateFlyToHeld;
    return 0;
}

int TDie::GetValidBoardPosition(int& bx, int& by) {
    const int inPlay = gameplay.NumDiceInPlay();
    auto taken = [&] {
        for (int i = 0; i < inPlay; ++i) {
            const auto& die = gameplay.dice[i];
            if (die && die->x == boardPositionX && die->y == boardPositionY) return true;
        }
        return false;
    };
    // At most six dice lie on ten spots, so a free one always turns up.
    while (taken()) {
        const int spot = platform::Rand(0, numTableSpots - 1);
        boardPositionX = static_cast<float>(tableSpotX[spot]);
        boardPositionY = static_cast<float>(tableSpotY[spot]);
    }
    bx = static_cast<int>(boardPositionX);
    by = static_cast<int>(boardPositionY);
    return 0;
}
