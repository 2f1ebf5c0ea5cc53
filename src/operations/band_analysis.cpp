#include "operations/band_analysis.hpp"

#include <algorithm>
#include <cmath>

#include "engine/vswr_stage.hpp"
#include "operations/analysis_pass.hpp"

namespace beamlab {

std::vector<BandAnalyzer::Slot> BandAnalyzer::SlotsFor(const BandPlan& plan, const VswrReference& reference) {
  std::vector<Slot> slots;
  for (const double frequency : BandFrequencies(plan)) slots.emplace_back(frequency, true);
  const double center = BandCenter(plan);
  const auto centerPoint = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.frequency == center; });
  if (!reference.z0 && centerPoint == slots.end()) {
    const auto above = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.frequency > center; });
    slots.insert(above, Slot(center, false));
  }
  return slots;
}

BandAnalyzer::BandAnalyzer(const ModelChoice& model, const BandPlan& plan, const VswrReference& reference,
                           int maxElements, int threads)
    : model_(model),
      reference_(reference),
      slots_(SlotsFor(plan, reference)),
      matchTables_(static_cast<int>(slots_.size())),
      threadCount_(std::clamp(threads, 1, static_cast<int>(slots_.size()))),
      start_(threadCount_),
      done_(threadCount_) {
  const double center = BandCenter(plan);
  for (size_t s = 0; s < slots_.size(); ++s) {
    if (slots_[s].frequency == center) centerSlot_ = static_cast<int>(s);
  }
  for (int w = 0; w < threadCount_; ++w) workers_.emplace_back(maxElements);
  for (int w = 1; w < threadCount_; ++w) threads_.emplace_back(&BandAnalyzer::WorkerLoop, this, w);
}

BandAnalyzer::~BandAnalyzer() {
  finished_ = true;
  start_.arrive_and_wait();
  for (std::thread& thread : threads_) thread.join();
}

void BandAnalyzer::WorkerLoop(int worker) {
  for (;;) {
    start_.arrive_and_wait();
    if (finished_) return;
    AnalyzeShare(worker);
    done_.arrive_and_wait();
  }
}

void BandAnalyzer::AnalyzeShare(int worker) {
  Worker& own = workers_[static_cast<size_t>(worker)];
  for (size_t s = static_cast<size_t>(worker); s < slots_.size(); s += static_cast<size_t>(threadCount_)) {
    Slot& slot = slots_[s];
    slot.fault = nullptr;
    // A backward field of exactly zero keeps the last front-to-back of these tables: start
    // every point from the same value, whichever thread ran the point before.
    own.engine.frontToBack = 0;
    try {
      RunModel(model_, *geometry_, slot.frequency, PatternSettings{}, own.engine, own.pattern);
      slot.r = own.engine.feedR;
      slot.x = own.engine.feedX;
      slot.gain = own.engine.forwardGain;
      slot.frontToBack = own.engine.frontToBack;
    } catch (...) {
      slot.fault = std::current_exception();
    }
  }
}

BandFigures BandAnalyzer::Analyze(const EngineGeometry& geometry) {
  geometry_ = &geometry;
  if (threadCount_ > 1) start_.arrive_and_wait();
  AnalyzeShare(0);
  if (threadCount_ > 1) done_.arrive_and_wait();
  for (const Slot& slot : slots_) {
    if (slot.fault) std::rethrow_exception(slot.fault);
  }
  return Combine();
}

BandFigures BandAnalyzer::Combine() {
  std::vector<double> vswr(slots_.size());
  if (reference_.z0) {
    for (size_t s = 0; s < slots_.size(); ++s) vswr[s] = LineVswr(slots_[s].r, slots_[s].x, *reference_.z0);
  } else {
    auto& z = matchTables_.impedance;
    for (size_t s = 0; s < slots_.size(); ++s) {
      z[kSweepFrequencyRow][s + 1] = slots_[s].frequency;
      z[kSweepResistanceRow][s + 1] = slots_[s].r;
      z[kSweepReactanceRow][s + 1] = slots_[s].x;
    }
    matchTables_.stepCount = static_cast<int>(slots_.size());
    matchTables_.centerStep = centerSlot_ + 1;
    VswrStage(matchTables_);
    for (size_t s = 0; s < slots_.size(); ++s) vswr[s] = matchTables_.gain[kSweepVswrRow][s + 1];
  }
  BandFigures figures;
  for (size_t s = 0; s < slots_.size(); ++s) {
    const Slot& slot = slots_[s];
    if (slot.bandPoint) figures.points.push_back({slot.frequency, slot.r, slot.x, slot.gain, slot.frontToBack, vswr[s]});
  }
  const PointFigures& first = figures.points.front();
  figures.lowestGain = first.gain;
  figures.lowestFrontToBack = first.frontToBack;
  figures.highestVswr = first.vswr;
  figures.lowestResistance = first.r;
  for (const PointFigures& point : figures.points) {
    figures.lowestGain = std::min(figures.lowestGain, point.gain);
    figures.lowestFrontToBack = std::min(figures.lowestFrontToBack, point.frontToBack);
    figures.highestVswr = std::max(figures.highestVswr, point.vswr);
    figures.lowestResistance = std::min(figures.lowestResistance, point.r);
  }
  return figures;
}

std::vector<double> BandFrequencies(const BandPlan& plan) {
  std::vector<double> frequencies;
  for (int i = 0; i < plan.points; ++i) {
    frequencies.push_back(plan.points == 1 ? BandCenter(plan)
                                           : plan.lower + (plan.upper - plan.lower) * i / (plan.points - 1));
  }
  return frequencies;
}

double LineVswr(double r, double x, double z0) {
  const double reflection = std::hypot(r - z0, x) / std::hypot(r + z0, x);
  return (1 + reflection) / (1 - reflection);
}

SweepTables BandTable(const BandFigures& figures) {
  SweepTables tables(static_cast<int>(figures.points.size()));
  tables.stepCount = static_cast<int>(figures.points.size());
  for (size_t k = 1; k <= figures.points.size(); ++k) {
    const PointFigures& point = figures.points[k - 1];
    tables.impedance[kSweepFrequencyRow][k] = point.frequency;
    tables.impedance[kSweepResistanceRow][k] = point.r;
    tables.impedance[kSweepReactanceRow][k] = point.x;
    tables.gain[kSweepFrequencyRow][k] = point.frequency;
    tables.gain[kSweepGainRow][k] = point.gain;
    tables.gain[kSweepFrontToBackRow][k] = point.frontToBack;
    tables.gain[kSweepVswrRow][k] = point.vswr;
    tables.impedanceText[k] = ImpedanceText(point.r, point.x);
  }
  return tables;
}

}  // namespace beamlab
