// The list of design files (".INP", any case) in a directory, as the load and save dialogs see it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace beamlab {

inline constexpr int kMaxListedFiles = 80;

struct DesignFileList {
  std::vector<std::string> names;  // real names in directory order, at most kMaxListedFiles
  bool moreExist = false;          // further design files were left out
};

// True for a name of at least one character followed by ".INP" in any case.
bool IsDesignFileName(const std::string& name);

// The regular files of `directory` whose names end in ".INP" (any case); an unreadable or
// missing directory lists nothing.
DesignFileList ListDesignFiles(const std::filesystem::path& directory);

}  // namespace beamlab
