#include "operations/report_printer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "design/design_file.hpp"

namespace beamlab {

std::string PrinterFileName(const Design& design) {
  if (design.fileName.empty()) return "BEAMLAB.PRN";
  return std::filesystem::path(design.fileName).stem().string() + ".PRN";
}

std::string PrintPage(const std::filesystem::path& file, const std::string& page) {
  // Pages go only into a regular file of this name: never through a link, and without
  // waiting on a FIFO that no one reads.
  const int descriptor =
      ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  // A link (ELOOP) or a FIFO without a reader (ENXIO) is not opened at all.
  if (descriptor < 0) return errno == ELOOP || errno == ENXIO ? kNotRegularFileMessage : FileErrorMessage(errno);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int error = errno;
    ::close(descriptor);
    return S_ISREG(status.st_mode) ? FileErrorMessage(error) : kNotRegularFileMessage;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(::fdopen(descriptor, "ab"), &std::fclose);
  if (!out) {
    const int error = errno;
    ::close(descriptor);
    return FileErrorMessage(error);
  }
  if (std::fwrite(page.data(), 1, page.size(), out.get()) != page.size()) return FileErrorMessage(errno);
  std::FILE* stream = out.release();
  if (std::fclose(stream) != 0) return FileErrorMessage(errno);
  return "";
}

}  // namespace beamlab
