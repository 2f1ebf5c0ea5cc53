// Appending to a file, as a printer's queue takes pages: only ever to a regular file.
#pragma once

#include <filesystem>
#include <string_view>

namespace beamlab {

// Appends `text` to `target`, creating it when needed. A link is never followed and a FIFO
// never waited on: a link, FIFO, device or socket there gives kNotRegularFile and is left
// alone. Returns 0, or the errno of the failure (or kNotRegularFile).
int AppendToRegularFile(const std::filesystem::path& target, std::string_view text);

}  // namespace beamlab
