#include "operations/maximize_run.hpp"

#include "engine/vswr_stage.hpp"
#include "operations/analysis_pass.hpp"

namespace beamlab {

namespace {

constexpr int kTrialSteps = 3;
constexpr int kTrialCenterStep = 2;

MaximizeEnd Iterate(MaximizeWork& work, MaximizeState& state, const MaximizeObserver& observer) {
  while (true) {
    std::optional<TrialResult> trial = EvaluateTrial(work, state, observer.stopRequested);
    if (!trial) return MaximizeEnd::kStopped;
    const std::string trialText = CellText(work.design, state.element, state.dimension);
    const IterationOutcome outcome = IterationStep(state, trialText, *trial);
    if (observer.judged) observer.judged(outcome);
    switch (outcome.close) {
      case MaximizeClose::kNone:
        SetCellText(work.design, state.element, state.dimension, outcome.cellText);
        break;
      case MaximizeClose::kNoImprovement:
        SetCellText(work.design, state.element, state.dimension, outcome.cellText);
        return MaximizeEnd::kNoImprovement;
      case MaximizeClose::kOffer: {
        const bool replace = observer.replace && observer.replace(outcome);
        SetCellText(work.design, state.element, state.dimension, AnsweredCellText(state, outcome, replace));
        return replace ? MaximizeEnd::kReplaced : MaximizeEnd::kKept;
      }
    }
  }
}

}  // namespace

std::optional<TrialResult> EvaluateTrial(MaximizeWork& work, MaximizeState& state,
                                         const std::function<bool()>& stopRequested) {
  std::array<double, 4>& band = work.settings.bandFreqs;
  work.design.frequency = band[kLowerBandEdge];
  work.tables.stepCount = kTrialSteps;
  state.stop = MaximizeStop::kNone;
  BuildGeometry(work.design, work.geometry);
  TrialResult trial;
  for (int k = 1; k <= kTrialSteps; ++k) {
    work.design.frequency = band[k];
    const StepAnalysis step = AnalyzeStep(work.model, work.geometry, work.design.frequency, work.engine, work.pattern);
    work.settings.freqText = step.frequencyText;
    StoreStepImpedance(work.tables, k, step);
    if (stopRequested && stopRequested()) return std::nullopt;
    trial.gain[k] = step.gain;
    trial.frontToBack[k] = step.frontToBack;
  }
  work.tables.centerStep = kTrialCenterStep;
  state.sameCenter = true;
  VswrStage(work.tables);
  for (int k = 1; k <= kTrialSteps; ++k) {
    trial.impedanceText[k] = work.tables.impedanceText[k];
    trial.vswr[k] = work.tables.gain[kSweepVswrRow][k];
  }
  return trial;
}

MaximizeEnd RunMaximize(MaximizeWork& work, MaximizeState& state, const MaximizeObserver& observer) {
  work.settings.lastCenterFreq = work.settings.bandFreqs[kBandCenter];
  if (observer.started) observer.started();
  const std::string before = CellText(work.design, state.element, state.dimension);
  MaximizeEnd end;
  try {
    end = Iterate(work, state, observer);
  } catch (...) {
    SetCellText(work.design, state.element, state.dimension, before);
    EndMaximize(state);
    throw;
  }
  EndMaximize(state);
  return end;
}

}  // namespace beamlab
