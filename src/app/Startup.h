#pragma once
// The program's spine: global preparation, the start-up sequence, the
// frame loop under the one catch-all handler, and the shut-down.
#include <exception>

#include "platform/String.h"

// The maker's pages, shipped with the game and opened from disk.
String vqInstallationUrl();
String vqHomePageUrl();

// main's preparation before the catch-all: tables, singletons, screen
// size, title, random seed.
int PrepareProgram();
// The start-up sequence.
int GameInits();
// Start-up, the frame loop and the catch-all; ends through Shutdown.
[[noreturn]] void RunProgram();
// Reports an error that escaped start-up or the frame loop; returns 0.
int HandleGeneralError(const std::exception_ptr& error);
// Ends the program: good-exit marker, channels, pointer, the first-run
// page, config.ini; exits with the given status (0 for a normal quit). A
// failure status (a fatal error) opens no page and leaves FirstRun alone.
[[noreturn]] void Shutdown(int status = 0);
// Start-up blocks the frame loop, whose logic ticks take a close request
// (a termination signal, the window's close button): the splash and the
// loading look for one themselves and end the game here, through the
// shut-down, as soon as one has come. Nothing is shown yet that a
// fade-out to the exit would cover.
void EndOnCloseRequest();
int vqOpenInstallationUrl(int flag);
int vqOpenURL(const String& address);
int vqOpenQuorvanelWebsite();
