#include "engine/moment_method_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/pws_impedance.hpp"
#include "engine/pws_reaction_quadrature.hpp"
#include "engine/solver.hpp"

namespace beamlab {

namespace {

// The rows of element i tested against element j's symmetric unknowns: the basis at q
// segments from j's centre stands for itself and its mirror image at -q.
void FillBlock(const EngineGeometry& geometry, const std::vector<WireSegmentation>& segmentation, int i, int j,
               double k, int rowOffset, int columnOffset, Eigen::MatrixXcd& z) {
  const WireSegmentation& wi = segmentation[static_cast<size_t>(i)];
  const WireSegmentation& wj = segmentation[static_cast<size_t>(j)];
  const double distance = i == j ? geometry.radius[i] : std::fabs(geometry.position[i] - geometry.position[j]);
  if (i != j && distance >= kQuadratureDistanceSegments * std::max(wi.segment, wj.segment)) {
    const PwsBlockQuadrature block(wi, wj, distance, k);
    for (int p = 0; p < wi.halfSegments; ++p) {
      for (int q = 0; q < wj.halfSegments; ++q) {
        z(rowOffset + p, columnOffset + q) = block.Reaction(p, q) + (q > 0 ? block.Reaction(p, -q) : Complex{0});
      }
    }
    return;
  }
  if (i == j) {
    // Equal segments along one wire: the reaction depends only on how many segments apart.
    std::vector<Complex> byOffset(static_cast<size_t>(2 * wi.halfSegments - 1));
    for (size_t offset = 0; offset < byOffset.size(); ++offset) {
      byOffset[offset] = PwsMutualImpedance({0, wi.segment}, {static_cast<double>(offset) * wi.segment, wi.segment},
                                            distance, k);
    }
    for (int p = 0; p < wi.halfSegments; ++p) {
      for (int q = 0; q < wj.halfSegments; ++q) {
        Complex entry = byOffset[static_cast<size_t>(std::abs(p - q))];
        if (q > 0) entry += byOffset[static_cast<size_t>(p + q)];
        z(rowOffset + p, columnOffset + q) = entry;
      }
    }
    return;
  }
  for (int p = 0; p < wi.halfSegments; ++p) {
    const PwsDipole test{p * wi.segment, wi.segment};
    for (int q = 0; q < wj.halfSegments; ++q) {
      Complex entry = PwsMutualImpedance(test, {q * wj.segment, wj.segment}, distance, k);
      if (q > 0) entry += PwsMutualImpedance(test, {-q * wj.segment, wj.segment}, distance, k);
      z(rowOffset + p, columnOffset + q) = entry;
    }
  }
}

}  // namespace

std::vector<int> UnknownOffsets(const std::vector<WireSegmentation>& segmentation) {
  std::vector<int> offsets(segmentation.size() + 1, 0);
  for (size_t i = 1; i < segmentation.size(); ++i) offsets[i + 1] = offsets[i] + segmentation[i].halfSegments;
  return offsets;
}

Eigen::MatrixXcd AssembleSystem(const EngineGeometry& geometry, const std::vector<WireSegmentation>& segmentation,
                                double k) {
  const int n = geometry.count;
  const std::vector<int> offsets = UnknownOffsets(segmentation);
  const int size = offsets[static_cast<size_t>(n) + 1];
  Eigen::MatrixXcd z(size, size);
  for (int i = 1; i <= n; ++i) {
    for (int j = i; j <= n; ++j) FillBlock(geometry, segmentation, i, j, k, offsets[i], offsets[j], z);
  }
  // Reciprocity: row (j, q), column (i, p) tests with one dipole of a mirrored pair and sums
  // over the other pair, so it is the transposed entry weighted by pair sizes c_p / c_q.
  auto pairSize = [](int index) { return index == 0 ? 1.0 : 2.0; };
  for (int i = 1; i <= n; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      for (int p = 0; p < segmentation[static_cast<size_t>(i)].halfSegments; ++p) {
        for (int q = 0; q < segmentation[static_cast<size_t>(j)].halfSegments; ++q) {
          z(offsets[j] + q, offsets[i] + p) = z(offsets[i] + p, offsets[j] + q) * (pairSize(p) / pairSize(q));
        }
      }
    }
  }
  return z;
}

Eigen::VectorXcd DeltaGapDrive(const std::vector<WireSegmentation>& segmentation) {
  const std::vector<int> offsets = UnknownOffsets(segmentation);
  Eigen::VectorXcd drive = Eigen::VectorXcd::Zero(offsets.back());
  drive(offsets[kDrivenElement]) = 1;
  return drive;
}

BasisCurrents CurrentsOf(const Eigen::VectorXcd& solution, const std::vector<WireSegmentation>& segmentation) {
  const std::vector<int> offsets = UnknownOffsets(segmentation);
  BasisCurrents currents(segmentation.size());
  for (size_t i = 1; i < segmentation.size(); ++i) {
    currents[i].assign(solution.data() + offsets[i], solution.data() + offsets[i] + segmentation[i].halfSegments);
  }
  return currents;
}

}  // namespace beamlab
