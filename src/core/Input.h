#pragma once
// The program's own keyboard and pointer input. Once per logic tick the
// event drain (TGame::DoPeekEvent) fills 256 key-hit counters, 256 held
// flags and a 256-slot ring of typed characters (core/Globals.h) and the
// pointer (Game->Mouse). Reads consume: KeyHit clears a key's whole count,
// GetChar takes the oldest character. While polled input is on (around
// blocking loops that run outside the logic tick) the platform's own
// polled state answers instead of the tables.
//
// Typing keeps its order: the drain lets at most one typed character into
// the ring per tick and leaves the next key press waiting in the platform
// queue behind it, so a text field that takes one character per tick sees
// a fast burst whole and in order, and an Enter typed after it arrives
// only once the characters before it have been delivered.
//
// Enter pressed while Alt is held is the full-screen chord (AltEnterHit):
// it is held, but counts no hit and types no character.
#include "core/TPoint.h"

// 0 for a key outside 0..255; 1 once per pending hit count, which it clears.
int KeyHit(int key);
// 1 while the key is held.
int KeyDown(int key);
// The oldest typed character, or 0 when none waits.
int GetChar();
// The lowest key with exactly one pending hit, else -1; clears nothing.
int KeyPressed();
// Clears every hit and held flag and the character ring.
int FlushKeys();
// Clears the pointer's held buttons and hits.
int FlushMouse();
// FlushKeys, then FlushMouse.
int ccFlushAll();
// Takes the hit of the lowest key that has one: 1; 0 when no key has.
int ccAnyKeyPressed();
// 1 when the platform's polled state holds a click of button 1, 2 or 3
// (tested in that order, each test consuming that button's clicks).
int ccMouseHit();
// The platform's polled clicks of the three buttons together, consumed.
int ccMouseButtons();
int ccEnablePolledInput();
// Switches polled input off and throws away every event queued meanwhile;
// a close request among them is kept.
int ccDisablePolledInput();
int ccAnyInput();
int ccControlDown();
int ccShiftDown();
// The platform's polled held state of the three buttons.
int ccMouseDown();
int ccMouseDownTotal();
// Shows the system pointer when it left the window, hides it when it came
// back (one queued event per call).
int ccMouseShowHide();
TPoint ccGetCursorPos();
// Blocks until a key or a click.
int ccWaitForKeyOrMouse();
// Waits the milliseconds; -1 when a key or a click cut it short.
int ccWaitForTime(float milliseconds);
