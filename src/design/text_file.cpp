#include "design/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "design/numbers.hpp"

namespace beamlab {

namespace {

constexpr int kTemporaryAttempts = 100;

// Writes all of `text` to `descriptor`; false with errno set on failure.
bool WriteAll(int descriptor, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// Creates a new, hidden temporary file beside `target`; -1 with errno set on failure.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  for (int attempt = 1; attempt <= kTemporaryAttempts; ++attempt) {
    temporary = target.parent_path() / ("." + target.filename().string() + ".tmp" + NumberText(attempt).substr(1));
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// Writes `text` to a temporary file beside `target` and hands it to `putInPlace`, which
// moves it to the target; 0 or the errno of the failure, with the temporary file removed.
template <class PutInPlace>
int WriteThroughTemporary(const std::filesystem::path& target, const std::string& text, const struct stat* existing,
                          PutInPlace putInPlace) {
  std::filesystem::path temporary;
  const int descriptor = CreateTemporary(target, temporary);
  if (descriptor < 0) return errno;
  // A replaced file keeps its permissions.
  bool ok = (existing == nullptr || ::fchmod(descriptor, existing->st_mode & 07777) == 0) &&
            WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
  int error = ok ? 0 : errno;
  if (::close(descriptor) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && !putInPlace(temporary)) {
    ok = false;
    error = errno;
  }
  if (!ok) ::unlink(temporary.c_str());
  return error;
}

}  // namespace

int ReplaceFile(const std::filesystem::path& target, const std::string& text) {
  struct stat existing {};
  const bool targetExists = ::stat(target.c_str(), &existing) == 0;
  if (targetExists && S_ISDIR(existing.st_mode)) return EISDIR;
  if (targetExists && ::access(target.c_str(), W_OK) != 0) return errno;
  return WriteThroughTemporary(target, text, targetExists ? &existing : nullptr,
                               [&target](const std::filesystem::path& temporary) {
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
