#include "operations/report_printer.hpp"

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
  errno = 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "ab"), &std::fclose);
  if (!out) return FileErrorMessage(errno);
  if (std::fwrite(page.data(), 1, page.size(), out.get()) != page.size()) return FileErrorMessage(errno);
  std::FILE* stream = out.release();
  if (std::fclose(stream) != 0) return FileErrorMessage(errno);
  return "";
}

}  // namespace beamlab
