#include "engine/moment_method.hpp"

namespace beamlab {

void RunMomentMethod(const EngineGeometry&, double, const PatternSettings&, int, EngineTables&,
                     PatternResults&) {
  throw EngineFault("The moment-method engine is not built yet");
}

}  // namespace beamlab
