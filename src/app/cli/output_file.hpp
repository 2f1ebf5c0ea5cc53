// Files a beamlab-cli command writes for an output option: a name that exists is left
// alone unless --force is given, and only a regular file is ever replaced.
#pragma once

#include <string>

namespace beamlab {

// Whether a file could be made at `path`: its folder exists and may be written in. Returns
// "" or the line to show, starting with the path. A full disk shows only when writing.
std::string CheckOutputFolder(const std::string& path);

// Writes `text` to `path` whole (nothing is left half-written). Returns "" or the line to
// show, starting with the path.
std::string WriteOutputFile(const std::string& path, const std::string& text, bool force);

}  // namespace beamlab
