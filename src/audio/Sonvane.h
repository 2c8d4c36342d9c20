#pragma once
// The music-streaming module's three units start once each, at program
// start: `music` makes the loader list, `audiostream` starts the shared
// 120 Hz timer and registers the WAV loader, `ogg` registers the Ogg
// Vorbis loader. Each first starts the units it builds on, and a second
// call does nothing; all return 0.
int SonvaneMusicInit();
int SonvaneAudioStreamInit();
int SonvaneOggInit();
