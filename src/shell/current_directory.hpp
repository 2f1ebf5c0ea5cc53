// The current drive and directory as the dialogs and the status line show them. There are
// no drive letters here: the drive is empty and the path is the real current directory.
#pragma once

#include <string>

namespace beamlab {

struct CurrentDirectory {
  std::string drive;
  std::string path;
};

// Read from the system each time; a directory that cannot be read (removed while in use)
// gives an empty path.
CurrentDirectory ReadCurrentDirectory();

}  // namespace beamlab
