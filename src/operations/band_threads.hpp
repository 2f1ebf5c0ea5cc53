// How many threads analyse a design's band fastest: handing the points to other threads
// pays only where a point's work outweighs the hand-over, so both ways are timed on the
// design itself.
#pragma once

#include "design/design.hpp"
#include "engine/engine_model.hpp"
#include "operations/band_analysis.hpp"

namespace beamlab {

// One thread, or one per frequency up to the machine's cores where that analyses `geometry`
// over the band clearly faster, the two timed in turns. Throws EngineFault when the
// geometry cannot be analysed.
int FastestBandThreads(const ModelChoice& model, const BandPlan& plan, const VswrReference& reference,
                       int maxElements, const EngineGeometry& geometry);

}  // namespace beamlab
