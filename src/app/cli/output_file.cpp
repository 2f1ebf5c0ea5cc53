#include "app/cli/output_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "design/design_file.hpp"
#include "files/text_file.hpp"

namespace beamlab {

std::string CheckOutputFolder(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path parent = fs::path(path).parent_path();
  const fs::path folder = parent.empty() ? fs::path(".") : parent;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return path + ": the folder " + folder.string() + " does not exist";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return path + ": " + FileErrorMessage(errno);
  return "";
}

std::string WriteOutputFile(const std::string& path, const std::string& text, bool force) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The link itself is looked at: replacing a link would cut it, not write where it leads.
  const fs::file_status status = fs::symlink_status(path, error);
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status)) return path + ": exists and is not a regular file; it is left alone";
    if (!force) return path + ": exists; give --force to replace it";
  }
  const int failure = fs::exists(status) ? ReplaceFile(path, text) : CreateNewFile(path, text);
  if (failure == EEXIST) return path + ": was created meanwhile by another program; give --force to replace it";
  if (failure != 0) return path + ": " + FileErrorMessage(failure);
  return "";
}

}  // namespace beamlab
