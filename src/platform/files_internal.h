// The steps of an atomic write, shared by the single-file writer and by the
// writer of file sets that take effect all together.
#pragma once

#include <string>

#include "platform/files.h"

namespace platform {

// "<path>.tmp-<this process id>": where a new version of path is written
// before it replaces path.
std::string temporaryNameOf(const std::string& path);
// Creates (or truncates) path, writes bytes, syncs and closes it, every step
// checked. On failure the file is removed and the error says which step.
WriteResult writeSyncedFile(const std::string& path, const std::string& bytes);
// Syncs the folder holding path, so a rename or removal there is durable.
void syncFolderOf(const std::string& path);
// The system's words for an error number.
std::string errnoMessage(int err);

}  // namespace platform
