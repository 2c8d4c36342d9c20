#pragma once
// Starting other programs: always with an argument vector and never through
// a shell, so that no text the game passes can become a command or an option
// of its own.
#include <string>
#include <vector>

namespace platform {

// Runs the program argv[0], looked up on PATH, with the words of argv as its
// arguments, its output discarded, and input (when not empty) on its standard
// input; waits for it to end. Its exit status, or -1 when it could not be
// started or was ended by a signal.
int RunProgramAndWait(const std::vector<std::string>& argv, const std::string& input = std::string());
// Starts the program the same way without waiting for it; it is reaped off
// the main thread when it ends. false when it could not be started.
bool StartProgram(const std::vector<std::string>& argv);

}  // namespace platform
