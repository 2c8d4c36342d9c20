#pragma once
// An ordered row of image buttons that reports, by upper-cased name, the
// button under the pointer and the button clicked.
// Kept to the calls the screen base makes; the widgets issue completes it.
class TMenu {
public:
    virtual ~TMenu() = default;
    virtual int Manage(float x, float y) { (void)x; (void)y; return 0; }
    virtual int ManageNoSound(float x, float y) { (void)x; (void)y; return 0; }
    virtual int Draw(float x, float y) { (void)x; (void)y; return 0; }
    virtual int Kill() { return 0; }
};
