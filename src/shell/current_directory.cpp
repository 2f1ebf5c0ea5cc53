#include "shell/current_directory.hpp"

#include <filesystem>
#include <system_error>

namespace beamlab {

CurrentDirectory ReadCurrentDirectory() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::current_path(error);
  return {"", error ? std::string() : path.string()};
}

}  // namespace beamlab
