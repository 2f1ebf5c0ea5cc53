#include "engine/impedances.hpp"

#include "engine/element_impedance.hpp"

namespace beamlab {

void ComputeImpedances(const EngineGeometry& geometry, double frequency, EngineTables& tables) {
  const int n = geometry.count;
  ImpedanceMatrix& z = tables.matrix;
  // Each element's own wavenumber for its self impedance; the last one is kept for the
  // mutual impedances and the far field.
  double k = 0;
  for (int i = 1; i <= n; ++i) {
    k = EffectiveWavenumberOf(geometry.radius[i], frequency);
    const Complex self = SelfImpedance(geometry.halfLength[i], geometry.radius[i], k);
    const int index = PackedIndex(i, i, n);
    z.re[index] = self.real();
    z.im[index] = self.imag();
  }
  tables.effectiveWavenumber = k;
  // The lower-numbered element is always the one the field is integrated along.
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      const double d = geometry.position[j] - geometry.position[i];
      const Complex mutual = MutualImpedance(geometry.halfLength[i], geometry.halfLength[j], d, k);
      const int index = PackedIndex(i, j, n);
      z.re[index] = mutual.real();
      z.im[index] = mutual.imag();
    }
  }
}

}  // namespace beamlab
