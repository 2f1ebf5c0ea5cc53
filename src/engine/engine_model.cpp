#include "engine/engine_model.hpp"

#include "engine/moment_method.hpp"

namespace beamlab {

std::optional<EngineModel> ParseEngineModel(std::string_view name) {
  if (name == "emf") return EngineModel::kInducedEmf;
  if (name == "mom") return EngineModel::kMomentMethod;
  return std::nullopt;
}

std::string_view EngineModelName(EngineModel model) {
  return model == EngineModel::kMomentMethod ? "mom" : "emf";
}

void RunModel(const ModelChoice& choice, const EngineGeometry& geometry, double frequency,
              const PatternSettings& settings, EngineTables& tables, PatternResults& pattern) {
  if (choice.model == EngineModel::kMomentMethod) {
    RunMomentMethod(geometry, frequency, settings, choice.segments, tables, pattern);
  } else {
    RunEngine(geometry, frequency, settings, tables, pattern);
  }
}

}  // namespace beamlab
