// Which engine analyses a design: the induced-EMF model (one sinusoidal current per element,
// the default everywhere) or the moment method (several basis functions per element).
#pragma once

#include <optional>
#include <string_view>

#include "design/design.hpp"
#include "engine/engine.hpp"

namespace beamlab {

enum class EngineModel { kInducedEmf, kMomentMethod };

struct ModelChoice {
  EngineModel model = EngineModel::kInducedEmf;
  int segments = 0;  // moment method: basis functions (modes) per element; 0 = chosen from the wavelength
};

// "emf" or "mom", as the command lines spell them.
std::optional<EngineModel> ParseEngineModel(std::string_view name);
std::string_view EngineModelName(EngineModel model);

// RunEngine's contract for the chosen model: fills the feed-point impedance, drive power,
// forward gain, front-to-back and the angle loop's results. Throws EngineFault.
void RunModel(const ModelChoice& choice, const EngineGeometry& geometry, double frequency,
              const PatternSettings& settings, EngineTables& tables, PatternResults& pattern);

}  // namespace beamlab
