#include "plots/design_name.hpp"

namespace beamlab {

namespace {

constexpr size_t kExtensionLength = 4;

}  // namespace

std::string DesignNameOf(const std::string& fileName) {
  return fileName.size() <= kExtensionLength ? std::string() : fileName.substr(0, fileName.size() - kExtensionLength);
}

}  // namespace beamlab
