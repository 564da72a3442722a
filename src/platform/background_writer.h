// Saving without waiting for the disk: the program thread prepares the bytes
// of a set of files and hands them to one writer thread, which writes them in
// order, each atomically (a written file has its flushes, which may take tens
// of milliseconds; a frame must not wait for them).
//
// A set handed in while an earlier one still waits its turn replaces it: a
// newer set of the same files holds everything the older one did. Saves
// that must be on disk before the program goes on (leaving a screen, quitting)
// call finishBackgroundWrites() first and write themselves.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

void writeInBackground(std::vector<FileJob> jobs);
// Returns once every set handed in has been written (or has failed).
void finishBackgroundWrites();
// The error of the last set that failed since the previous call, or "".
std::string takeBackgroundWriteFailure();

}  // namespace platform
