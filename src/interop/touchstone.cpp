#include "interop/touchstone.hpp"

#include <algorithm>
#include <vector>

#include "design/design_file.hpp"
#include "design/numbers.hpp"
#include "design/utf8_text.hpp"

namespace beamlab {

Reflection ReflectionOf(double r, double x, double referenceResistance) {
  // (a + jb) / (c + jb) with a = r - z0, c = r + z0.
  const double a = r - referenceResistance;
  const double c = r + referenceResistance;
  const double denominator = c * c + x * x;
  return {(a * c + x * x) / denominator, (x * c - a * x) / denominator};
}

std::string TouchstoneText(const SweepTables& tables, const TouchstoneRequest& request) {
  const double z0 = request.matched ? tables.normalizedResistance : request.referenceResistance;
  std::string text =
      "! " + std::string(kProductTag) + " (beamlab-cli sweep): " + PrintableText(request.designName) + "\n";
  text += request.matched ? "! feed point with the matching shunt reactance of the centre step, against the "
                            "normalized radiation resistance\n"
                          : "! feed-point impedance, induced-EMF model, free space\n";
  text += "# MHZ S RI R " + ShortestNumber(z0) + "\n";
  std::vector<int> steps;
  for (int k = 0; k < request.rows; ++k) steps.push_back(k);
  // Touchstone frequencies increase; a sweep with a negative increment is written backwards.
  if (request.rows > 1 && tables.Step(1).frequency < tables.Step(0).frequency) {
    std::reverse(steps.begin(), steps.end());
  }
  for (const int k : steps) {
    const SweepStep& step = tables.Step(k);
    const Reflection reflection = request.matched ? ReflectionOf(step.rParallel, step.xParallel, z0)
                                                  : ReflectionOf(step.r, step.x, z0);
    text += ShortestNumber(step.frequency) + " " + ShortestNumber(reflection.re) + " " +
            ShortestNumber(reflection.im) + "\n";
  }
  return text;
}

}  // namespace beamlab
