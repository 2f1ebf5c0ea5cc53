#include "engine/moment_method_far_field.hpp"

#include <cmath>

namespace beamlab {

ElementFields MomentMethodFields(const std::vector<WireSegmentation>& segmentation, const BasisCurrents& currents,
                                 double k) {
  return [&segmentation, &currents, k](int i, double cosTheta, double sinTheta) {
    const WireSegmentation& wire = segmentation[static_cast<size_t>(i)];
    const std::vector<Complex>& basis = currents[static_cast<size_t>(i)];
    // In the E-plane the direction has the component sin(theta) along the elements.
    const double along = k * sinTheta;
    Complex sum = basis[0];
    for (size_t q = 1; q < basis.size(); ++q) sum += 2 * std::cos(along * static_cast<double>(q) * wire.segment) * basis[q];
    const double kd = k * wire.segment;
    const double factor = (std::cos(kd * sinTheta) - std::cos(kd)) / (cosTheta * std::sin(kd));
    return ElementField{sum.real(), sum.imag(), factor};
  };
}

}  // namespace beamlab
