#include "engine/moment_method_system.hpp"

#include <cmath>
#include <numeric>

#include "engine/moment_method_reaction.hpp"
#include "engine/solver.hpp"

namespace beamlab {

std::vector<int> UnknownOffsets(const std::vector<ElementModes>& modes) {
  std::vector<int> offsets(modes.size() + 1, 0);
  for (size_t i = 1; i < modes.size(); ++i) offsets[i + 1] = offsets[i] + modes[i].count;
  return offsets;
}

Eigen::MatrixXcd AssembleSystem(const EngineGeometry& geometry, const std::vector<ElementModes>& modes, double k) {
  const int n = geometry.count;
  const std::vector<int> offsets = UnknownOffsets(modes);
  const int size = offsets[static_cast<size_t>(n) + 1];
  Eigen::MatrixXcd z(size, size);
  std::vector<ElementQuadrature> quadrature;
  for (int i = 1; i <= n; ++i) quadrature.emplace_back(modes[static_cast<size_t>(i)]);
  for (int i = 1; i <= n; ++i) {
    const ElementModes& mi = modes[static_cast<size_t>(i)];
    z.block(offsets[i], offsets[i], mi.count, mi.count) = SelfReaction(mi, geometry.radius[i], k);
    for (int j = i + 1; j <= n; ++j) {
      const ElementModes& mj = modes[static_cast<size_t>(j)];
      const double distance = std::fabs(geometry.position[i] - geometry.position[j]);
      const Eigen::MatrixXcd block =
          MutualReaction(quadrature[static_cast<size_t>(i - 1)], quadrature[static_cast<size_t>(j - 1)], distance, k);
      z.block(offsets[i], offsets[j], mi.count, mj.count) = block;
      z.block(offsets[j], offsets[i], mj.count, mi.count) = block.transpose();
    }
  }
  return z;
}

Eigen::VectorXcd DeltaGapDrive(const std::vector<ElementModes>& modes) {
  const std::vector<int> offsets = UnknownOffsets(modes);
  Eigen::VectorXcd drive = Eigen::VectorXcd::Zero(offsets.back());
  drive.segment(offsets[kDrivenElement], modes[kDrivenElement].count).setOnes();
  return drive;
}

ModeCurrents CurrentsOf(const Eigen::VectorXcd& solution, const std::vector<ElementModes>& modes) {
  const std::vector<int> offsets = UnknownOffsets(modes);
  ModeCurrents currents(modes.size());
  for (size_t i = 1; i < modes.size(); ++i) {
    currents[i].assign(solution.data() + offsets[i], solution.data() + offsets[i] + modes[i].count);
  }
  return currents;
}

Complex CentreCurrent(const std::vector<Complex>& modeCurrents) {
  return std::accumulate(modeCurrents.begin(), modeCurrents.end(), Complex{0});
}

}  // namespace beamlab
