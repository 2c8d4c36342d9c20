#pragma once
// The making of the screen objects.

// The screen objects, in the order the program entry makes them; the load
// screen is given the loading it does behind its bar.
int CreateScreens();
