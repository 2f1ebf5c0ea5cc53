#include "files/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>

#include "files/write_all.hpp"

namespace beamlab {

namespace {

constexpr int kTemporaryAttempts = 100;

// Creates a new, hidden temporary file beside `target` under a name no one can guess or
// have left behind; -1 with errno set on failure.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device randomBits;
  for (int attempt = 1; attempt <= kTemporaryAttempts; ++attempt) {
    std::string suffix;
    for (int i = 0; i < 4; ++i) {
      for (unsigned bits = randomBits(), digit = 0; digit < 8; ++digit, bits >>= 4) suffix += kHex[bits & 15];
    }
    temporary = target.parent_path() / ("." + target.filename().string() + "." + suffix);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// The replaced file's owner, group and permissions on the new one, as far as this process
// may give them (only root may give a file away; an owner may pass it to another group of
// theirs). The permissions come after the owner, which would clear set-id bits.
bool KeepAttributes(int descriptor, const struct stat& existing) {
  if (::fchown(descriptor, existing.st_uid, existing.st_gid) != 0) {
    [[maybe_unused]] const int groupOnly = ::fchown(descriptor, static_cast<uid_t>(-1), existing.st_gid);
  }
  return ::fchmod(descriptor, existing.st_mode & 07777) == 0;
}

// Makes a new name in `directory` survive a power cut; 0 or the errno of the failure.
int SyncDirectory(const std::filesystem::path& directory) {
  const int descriptor = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  const int error = ::fsync(descriptor) == 0 ? 0 : errno;
  ::close(descriptor);
  return error;
}

// Writes `text` to a temporary file beside `target` and hands it to `putInPlace`, which
// moves it to the target; 0 or the errno of the failure, with the temporary file removed.
template <class PutInPlace>
int WriteThroughTemporary(const std::filesystem::path& target, const std::string& text, const struct stat* existing,
                          PutInPlace putInPlace) {
  std::filesystem::path temporary;
  const int descriptor = CreateTemporary(target, temporary);
  if (descriptor < 0) return errno;
  bool ok = (existing == nullptr || KeepAttributes(descriptor, *existing)) && WriteAll(descriptor, text) &&
            ::fsync(descriptor) == 0;
  int error = ok ? 0 : errno;
  if (::close(descriptor) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && !putInPlace(temporary)) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return error;
  }
  return SyncDirectory(target.parent_path());
}

}  // namespace

int FileThroughLinks(const std::filesystem::path& name, std::filesystem::path& file) {
  struct stat entry {};
  file = name;
  if (::lstat(name.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return 0;
  std::error_code error;
  file = std::filesystem::canonical(name, error);
  return error ? error.value() : 0;
}

int ReplaceableTarget(const std::filesystem::path& target, bool& exists, struct stat& existing) {
  exists = ::stat(target.c_str(), &existing) == 0;
  if (!exists) return errno == ENOENT ? 0 : errno;
  if (S_ISDIR(existing.st_mode)) return EISDIR;
  return S_ISREG(existing.st_mode) ? 0 : kNotRegularFile;
}

int ReplaceFile(const std::filesystem::path& name, const std::string& text) {
  std::filesystem::path target;
  if (const int error = FileThroughLinks(name, target); error != 0) return error;
  bool targetExists = false;
  struct stat existing {};
  if (const int refusal = ReplaceableTarget(target, targetExists, existing); refusal != 0) return refusal;
  if (targetExists && ::access(target.c_str(), W_OK) != 0) return errno;
  return WriteThroughTemporary(target, text, targetExists ? &existing : nullptr,
                               [&target](const std::filesystem::path& temporary) {
                                 // What is at the target's name is checked again right before it is replaced.
                                 bool exists = false;
                                 struct stat now {};
                                 if (const int refusal = ReplaceableTarget(target, exists, now); refusal != 0) {
                                   errno = refusal;
                                   return false;
                                 }
                                 return ::rename(temporary.c_str(), target.c_str()) == 0;
                               });
}

int CreateNewFile(const std::filesystem::path& target, const std::string& text) {
  // link() never replaces an existing name, so the check and the creation are one step.
  return WriteThroughTemporary(target, text, nullptr, [&target](const std::filesystem::path& temporary) {
    const bool linked = ::link(temporary.c_str(), target.c_str()) == 0;
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return linked;
  });
}

}  // namespace beamlab
