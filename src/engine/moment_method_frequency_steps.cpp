#include "engine/moment_method_frequency_steps.hpp"

#include <array>
#include <cmath>
#include <complex>

#include "engine/moment_method_system.hpp"
#include "engine/moment_method_factorization.hpp"

namespace beamlab {

namespace {

// A refined solve stops below this residual relative to the drive, or after this many steps;
// one that has not converged by then is solved directly.
constexpr double kResidualTolerance = 1e-10;
constexpr int kMaxRefinements = 40;
// Anchors cost three matrices and their factors, as much as three direct solves: they pay
// for a sweep, not for the five points of a search's band (each design a new run).
constexpr int kDirectCalls = 5;
// Beyond this many unknowns the anchors and their factors (six matrices, per thread) would
// take too much memory: every frequency is solved directly.
constexpr int kMostInterpolatedUnknowns = 600;

// Per element: half-length, position and radius.
std::vector<double> GeometryKey(const EngineGeometry& geometry) {
  std::vector<double> key;
  for (int i = 1; i <= geometry.count; ++i) {
    key.insert(key.end(), {geometry.halfLength[i], geometry.position[i], geometry.radius[i]});
  }
  return key;
}

// Per element: its number of modes.
std::vector<int> DivisionKey(const std::vector<ElementModes>& modes) {
  std::vector<int> key;
  for (size_t i = 1; i < modes.size(); ++i) key.push_back(modes[i].count);
  return key;
}

// The last refined solutions of a run, the start of the next by linear extrapolation.
struct RecentSolution {
  double frequency;
  Eigen::VectorXcd solution;
};

struct FrequencyRun {
  std::vector<double> geometry;
  std::vector<int> division;
  double lastFrequency = 0;
  int calls = 0;
  bool anchored = false;
  double centre = 0;  // MHz
  double spacing = 0;
  std::array<Eigen::MatrixXcd, 3> phaseFree;  // at centre - spacing, centre, centre + spacing
  std::array<SymmetricFactorization, 3> factors;
  std::vector<RecentSolution> recent;  // the last two refined solves, oldest first
};

// Multiplies every block (i, j) by exp(sign j k |x_i - x_j|): sign +1 takes the distance phase
// out, -1 puts it back.
void ApplyDistancePhase(const EngineGeometry& geometry, const std::vector<int>& offsets, double k, double sign,
                        Eigen::MatrixXcd& z) {
  for (int i = 1; i <= geometry.count; ++i) {
    for (int j = 1; j <= geometry.count; ++j) {
      if (i == j) continue;
      const double phase = sign * k * std::fabs(geometry.position[i] - geometry.position[j]);
      z.block(offsets[i], offsets[j], offsets[i + 1] - offsets[i], offsets[j + 1] - offsets[j]) *=
          std::complex<double>{std::cos(phase), std::sin(phase)};
    }
  }
}

double WavenumberAt(double frequency, double referenceFrequency, double referenceK) {
  return referenceK * frequency / referenceFrequency;
}

void SetAnchors(const EngineGeometry& geometry, const std::vector<ElementModes>& modes,
                const std::vector<int>& offsets, double frequency, double k, FrequencyRun& run) {
  const double direction = frequency >= run.lastFrequency ? 1 : -1;
  run.spacing = kAnchorSpacing * frequency;
  run.centre = frequency + direction * run.spacing;
  for (int a = 0; a < 3; ++a) {
    const double anchor = run.centre + (a - 1) * run.spacing;
    const double anchorK = WavenumberAt(anchor, frequency, k);
    Eigen::MatrixXcd z = AssembleSystem(geometry, modes, anchorK);
    run.factors[static_cast<size_t>(a)].Compute(z);
    ApplyDistancePhase(geometry, offsets, anchorK, 1, z);
    run.phaseFree[static_cast<size_t>(a)] = std::move(z);
  }
  run.anchored = true;
  run.recent.clear();
}

// The next solve's start: on the line through the last two solutions, or the last one, or
// the anchor's own solution.
Eigen::VectorXcd StartingSolution(const FrequencyRun& run, double frequency,
                                  const SymmetricFactorization& factors, const Eigen::VectorXcd& drive) {
  if (run.recent.size() == 2 && run.recent[0].frequency != run.recent[1].frequency) {
    const RecentSolution& older = run.recent[0];
    const RecentSolution& last = run.recent[1];
    const double slope = (frequency - last.frequency) / (last.frequency - older.frequency);
    return last.solution + slope * (last.solution - older.solution);
  }
  if (!run.recent.empty()) return run.recent.back().solution;
  return factors.Solve(drive);
}

thread_local FrequencyRun currentRun;

}  // namespace

Eigen::VectorXcd SolveAtFrequency(const EngineGeometry& geometry, const std::vector<ElementModes>& modes,
                                  double frequency, double k) {
  const Eigen::VectorXcd drive = DeltaGapDrive(modes);
  FrequencyRun& run = currentRun;
  std::vector<double> geometryKey = GeometryKey(geometry);
  if (geometryKey != run.geometry) {
    run = FrequencyRun{};
    run.geometry = std::move(geometryKey);
  }
  // A new division of the same design (a sweep crossing a division band) keeps the run going.
  std::vector<int> divisionKey = DivisionKey(modes);
  if (divisionKey != run.division) {
    run.division = std::move(divisionKey);
    run.anchored = false;
    run.recent.clear();
  }
  if (++run.calls <= kDirectCalls || drive.size() > kMostInterpolatedUnknowns) {
    run.lastFrequency = frequency;
    return SymmetricFactorization(AssembleSystem(geometry, modes, k)).Solve(drive);
  }
  const std::vector<int> offsets = UnknownOffsets(modes);
  if (!run.anchored || std::fabs(frequency - run.centre) > run.spacing) {
    SetAnchors(geometry, modes, offsets, frequency, k, run);
  }
  run.lastFrequency = frequency;

  // Lagrange weights of the three anchors at t = (f - centre) / spacing.
  const double t = (frequency - run.centre) / run.spacing;
  Eigen::MatrixXcd z = (t * (t - 1) / 2) * run.phaseFree[0] + (1 - t * t) * run.phaseFree[1] +
                       (t * (t + 1) / 2) * run.phaseFree[2];
  ApplyDistancePhase(geometry, offsets, k, -1, z);

  // The nearest anchor's factors, from the run's recent solutions.
  const auto& factors = run.factors[static_cast<size_t>(std::lround(t) + 1)];
  Eigen::VectorXcd solution = StartingSolution(run, frequency, factors, drive);
  for (int step = 0; step < kMaxRefinements; ++step) {
    const Eigen::VectorXcd residual = drive - z * solution;
    if (residual.norm() < kResidualTolerance * drive.norm()) {
      if (run.recent.size() == 2) run.recent.erase(run.recent.begin());
      run.recent.push_back({frequency, solution});
      return solution;
    }
    solution += factors.Solve(residual);
  }
  return SymmetricFactorization(z).Solve(drive);
}

}  // namespace beamlab
