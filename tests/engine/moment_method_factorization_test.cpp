// The symmetric solver against LU: over several blocks, and where a zero pivot makes it
// fall back to pivoting.
#include <gtest/gtest.h>

#include <complex>

#include "engine/moment_method_factorization.hpp"

namespace beamlab {
namespace {

TEST(SymmetricFactorization, SolvesAsLuDoesOverSeveralBlocks) {
  for (int n : {1, 7, 32, 100}) {
    Eigen::MatrixXcd a = Eigen::MatrixXcd::Random(n, n);
    a = (a + a.transpose()).eval();
    a.diagonal().array() += std::complex<double>{2.0 * n, 1.0 * n};
    const Eigen::VectorXcd b = Eigen::VectorXcd::Random(n);
    const SymmetricFactorization factors(a);
    EXPECT_FALSE(factors.Pivoted()) << n;
    EXPECT_LT((factors.Solve(b) - a.partialPivLu().solve(b)).norm(), 1e-12 * b.norm()) << n;
  }
}

TEST(SymmetricFactorization, FallsBackToPivotingAtAZeroPivot) {
  Eigen::MatrixXcd a(3, 3);
  a << 0, 1, 2, 1, 0, 3, 2, 3, 1;
  const Eigen::VectorXcd b = Eigen::VectorXcd::Ones(3);
  const SymmetricFactorization factors(a);
  EXPECT_TRUE(factors.Pivoted());
  EXPECT_LT((a * factors.Solve(b) - b).norm(), 1e-14);
}

}  // namespace
}  // namespace beamlab
