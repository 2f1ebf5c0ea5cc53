// Whole text files written safely: the new text goes to a temporary file beside the target
// and takes its place only once it is completely on disk.
#pragma once

#include <filesystem>
#include <string>

namespace beamlab {

// Puts `text` in place of `target` (a new file, or one that is replaced keeping its
// permissions). Returns 0, or the errno of the failure; a failure leaves any previous
// file as it was and no temporary file behind.
int ReplaceFile(const std::filesystem::path& target, const std::string& text);

// Creates `target` with `text` only if no file of that name exists when it is put in
// place (EEXIST otherwise), so that a file made meanwhile by another program is kept.
int CreateNewFile(const std::filesystem::path& target, const std::string& text);

}  // namespace beamlab
