#include "engine/gauss_legendre.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>

namespace beamlab {

namespace {

// Newton's method on the Legendre polynomial from the usual cosine estimates of its roots.
QuadratureRule ComputeRule(int n) {
  QuadratureRule rule;
  rule.nodes.resize(static_cast<size_t>(n));
  rule.weights.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    double x = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
    double slope = 1;
    for (int iteration = 0; iteration < 100; ++iteration) {
      double p = 1;
      double previous = 0;
      for (int j = 0; j < n; ++j) {
        const double older = previous;
        previous = p;
        p = ((2 * j + 1) * x * previous - j * older) / (j + 1);
      }
      slope = n * (x * p - previous) / (x * x - 1);
      const double step = p / slope;
      x -= step;
      if (std::fabs(step) < 1e-16) break;
    }
    rule.nodes[static_cast<size_t>(i)] = x;
    rule.weights[static_cast<size_t>(i)] = 2 / ((1 - x * x) * slope * slope);
  }
  return rule;
}

}  // namespace

const QuadratureRule& GaussLegendre(int n) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<QuadratureRule>> rules;
  const std::lock_guard<std::mutex> lock(mutex);
  std::unique_ptr<QuadratureRule>& rule = rules[n];
  if (!rule) rule = std::make_unique<QuadratureRule>(ComputeRule(n));
  return *rule;
}

}  // namespace beamlab
