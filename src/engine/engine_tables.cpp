#include "engine/engine.hpp"

namespace beamlab {

namespace {

size_t Slots(int upperIndex) { return static_cast<size_t>(upperIndex) + 1; }

}  // namespace

PatternResults::PatternResults(int arraySize) : gain(Slots(arraySize)), angle(Slots(arraySize)) {}

ImpedanceMatrix::ImpedanceMatrix(int maxElements)
    : re(Slots(maxElements * (maxElements + 1) / 2)), im(Slots(maxElements * (maxElements + 1) / 2)) {}

EngineTables::EngineTables(int maxElements)
    : matrix(maxElements), currentRe(Slots(maxElements)), currentIm(Slots(maxElements)) {}

}  // namespace beamlab
