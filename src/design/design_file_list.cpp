/*
 * Gathers a directory's design files by testing each entry's name first and its type second, so
 * the type is looked at only for names that match.
 */
#include "design/design_file_list.hpp"

#include <system_error>

namespace beamlab {

bool IsDesignFileName(const std::string& name) {
  static constexpr char kExtension[] = ".INP";
  constexpr size_t kLength = sizeof kExtension - 1;
  if (name.size() <= kLength) return false;
  for (size_t i = 0; i < kLength; ++i) {
    char c = name[name.size() - kLength + i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != kExtension[i]) return false;
  }
  return true;
}

DesignFileList ListDesignFiles(const std::filesystem::path& directory) {
  DesignFileList list;
  std::error_code error;
  std::filesystem::directory_iterator entry(directory.empty() ? "." : directory, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code statusError;
    // An entry whose status cannot be read is skipped; its error is kept apart from `error`, which
    // would end the loop.
    if (!IsDesignFileName(name) || !entry->is_regular_file(statusError)) continue;
    // Tested before the push: exactly 80 matches leave moreExist false, and an 81st sets it.
    if (static_cast<int>(list.names.size()) == kMaxListedFiles) {
      list.moreExist = true;
      break;
    }
    list.names.push_back(name);
  }
  return list;
}

}  // namespace beamlab
