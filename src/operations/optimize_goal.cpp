#include "operations/optimize_goal.hpp"

#include <algorithm>

namespace beamlab {

namespace {

// The goal is kept within +-kGoalBound so that the penalty steps below always separate the
// tiers: a lost kept limit, a missed other limit, all limits met.
constexpr double kGoalBound = 1000;
constexpr double kMissedLimitStep = 1e4;
constexpr double kKeptLimitStep = 1e6;
// Per dB of F/B short of its limit, or per unit of VSWR above its limit, up to a bound.
constexpr double kShortfallWeight = 100;
constexpr double kShortfallBound = 1000;
constexpr double kUnusableStep = 1e9;

double Penalty(bool met, bool kept, double shortfall) {
  if (met) return 0;
  return (kept ? kKeptLimitStep : kMissedLimitStep) + kShortfallWeight * std::min(shortfall, kShortfallBound);
}

}  // namespace

LimitsMet CheckLimits(const OptimizeLimits& limits, const BandFigures& figures) {
  LimitsMet met;
  if (limits.frontToBackMin) met.frontToBack = figures.lowestFrontToBack >= *limits.frontToBackMin;
  if (limits.vswrMax) met.vswr = figures.highestVswr <= *limits.vswrMax;
  if (limits.resistanceMin) met.resistance = figures.lowestResistance >= *limits.resistanceMin;
  return met;
}

double GoalValue(OptimizeGoal goal, const BandFigures& figures) {
  switch (goal) {
    case OptimizeGoal::kGain:
      return figures.lowestGain;
    case OptimizeGoal::kFrontToBack:
      return figures.lowestFrontToBack;
    case OptimizeGoal::kBalanced:
      break;
  }
  return figures.lowestGain +
         kBalancedFrontToBackWeight * std::min(figures.lowestFrontToBack, kBalancedFrontToBackCap);
}

DesignScore ScoreDesign(const OptimizeGoals& goals, const LimitsMet& kept, const BandFigures& figures) {
  const double goal = GoalValue(goals.goal, figures);
  const LimitsMet met = CheckLimits(goals.limits, figures);
  double value = std::clamp(goal, -kGoalBound, kGoalBound);
  if (goals.limits.frontToBackMin) {
    value -= Penalty(met.frontToBack, kept.frontToBack, *goals.limits.frontToBackMin - figures.lowestFrontToBack);
  }
  if (goals.limits.vswrMax) value -= Penalty(met.vswr, kept.vswr, figures.highestVswr - *goals.limits.vswrMax);
  if (goals.limits.resistanceMin) {
    value -= Penalty(met.resistance, kept.resistance, *goals.limits.resistanceMin - figures.lowestResistance);
  }
  return {value, goal, met};
}

DesignScore UnusableScore(double shortfall) {
  return {-kUnusableStep - kShortfallWeight * shortfall, 0, LimitsMet{false, false, false}};
}

}  // namespace beamlab
