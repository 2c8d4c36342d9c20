#pragma once
// What the fuzz targets share: the game's error reports coming back as
// exceptions (as they do once start-up has read the game text) with the
// alerts kept quiet, a scratch folder in memory for the readers that take
// a path, and a check that ends the run as a crash libFuzzer records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Exceptions.h"

namespace fuzz {

// A new application object whose folders (data, per-user, profiles, text,
// resources) all point into the scratch folder; errors are thrown and
// alerts are silent.
void FreshGame();
// A folder of this process, in $TMPDIR, else under /dev/shm when there is
// one (the readers' files are written and synced on every input), removed
// at a normal exit; ends with "/".
const std::string& Scratch();
// The input as the whole of the file at path (below the scratch folder).
void WriteInput(const std::string& path, const uint8_t* data, std::size_t size);
std::vector<uint8_t> Bytes(const uint8_t* data, std::size_t size);
// Ends the process with an abort, and the message on stderr, unless the
// condition holds.
void Check(bool condition, const char* what);

// Runs a reader the way the game runs it: a damaged file may end in the
// usual error report (the stream's read error, a run-time error naming the
// file); any other exception, an abort or a sanitizer report is a finding.
template <typename F>
void Reported(F&& read) {
    try {
        read();
    } catch (const TException&) {
    }
}

}  // namespace fuzz
