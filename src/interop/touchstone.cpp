#include "interop/touchstone.hpp"

#include <algorithm>
#include <vector>

#include "design/design_file.hpp"
#include "design/numbers.hpp"
#include "design/version.hpp"
#include "engine/reflection.hpp"
#include "design/utf8_text.hpp"

namespace beamlab {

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
    const Complex z = request.matched ? Complex{step.rParallel, step.xParallel} : Complex{step.r, step.x};
    const Complex reflection = ReflectionCoefficient(z, z0);
    text += ShortestNumber(step.frequency) + " " + ShortestNumber(reflection.real()) + " " +
            ShortestNumber(reflection.imag()) + "\n";
  }
  return text;
}

}  // namespace beamlab
