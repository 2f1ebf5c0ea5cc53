// Solves the moment method's complex symmetric systems (Z = Z^T, not Hermitian) by a blocked
// LDL^T factorization without pivoting: half the work of an LU factorization. Where a pivot
// comes out too small for that to be stable, it falls back to LU with partial pivoting.
#pragma once

#include <Eigen/Dense>
#include <optional>

namespace beamlab {

class SymmetricFactorization {
 public:
  SymmetricFactorization() = default;
  // `matrix` must be symmetric.
  explicit SymmetricFactorization(const Eigen::MatrixXcd& matrix) { Compute(matrix); }
  void Compute(const Eigen::MatrixXcd& matrix);
  Eigen::VectorXcd Solve(const Eigen::VectorXcd& right) const;
  // Whether the factorization fell back to pivoting.
  bool Pivoted() const { return pivoted_.has_value(); }

 private:
  Eigen::MatrixXcd factors_;  // the unit lower L below the diagonal, D on it
  std::optional<Eigen::PartialPivLU<Eigen::MatrixXcd>> pivoted_;
};

}  // namespace beamlab
