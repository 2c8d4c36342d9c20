#pragma once
// The program's own keyboard and pointer input: reads consume hits, and
// while polled input is on the platform's own state answers instead.
int KeyHit(int key);
int KeyDown(int key);
int GetChar();
// The lowest key with exactly one pending hit, else -1; clears nothing.
int KeyPressed();
int FlushKeys();
int FlushMouse();
int ccFlushAll();
int ccAnyKeyPressed();
int ccMouseHit();
int ccMouseButtons();
int ccEnablePolledInput();
int ccDisablePolledInput();
