#include "plots/plot_names.hpp"

namespace beamlab {

namespace {

constexpr size_t kExtensionLength = 4;

}  // namespace

std::string DesignNameOf(const std::string& fileName) {
  return fileName.size() <= kExtensionLength ? std::string() : fileName.substr(0, fileName.size() - kExtensionLength);
}

std::string PlotHardCopyName(const std::string& fileName, std::string_view plot) {
  const std::string design = DesignNameOf(fileName);
  return (design.empty() ? std::string("BEAMLAB") : design) + "-" + std::string(plot);
}

}  // namespace beamlab
