#pragma once
// The splashes of the start-up, over the blocking splash.

// The maker's logo with its sound, 1250 ms in, 1500 ms held, 1250 ms out,
// the sound swelling and fading with the picture at nine tenths of its
// speed (silent when the sound flag is 0). A key or click skips it.
int QuorvanelSplash(int sound, int withBackground);
// A distributor's logo "data/portallogo" + number (.png, else .jpg) with
// the given times (0 keeps the splash's own); this game shows none.
int PortalSplash(int in, int full, int out, int number);
