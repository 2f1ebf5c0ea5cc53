#include "app/cli/cli_design.hpp"

#include "design/design_file.hpp"
#include "design/numbers.hpp"
#include "design/units.hpp"

namespace beamlab {

namespace {

constexpr int kMinElements = 2;


const char* CellName(int column) {
  switch (column) {
    case kLengthColumn:
      return "length";
    case kSpacingColumn:
      return "spacing";
    default:
      return "diameter";
  }
}

// The file line of a cell: the columns follow one another after the count and unit lines.
int CellLine(int elementCount, int element, int column) { return 2 + (column - 1) * elementCount + element; }

}  // namespace

std::string LoadDesignForAnalysis(const std::filesystem::path& file, LoadedDesign& loaded) {
  Design& design = loaded.design;
  const std::string where = file.string() + ": ";
  const FileOutcome outcome = ReadDesign(design, file);
  if (outcome.error == kTooManyElementsMessage) {
    return where + "line 1: " + outcome.error + ": more than " + UnsignedNumberText(design.maxElements) +
           " elements (the most this display holds; see --rows)";
  }
  if (!outcome.error.empty()) return where + (outcome.error == kBadCountMessage ? "line 1: " : "") + outcome.error;
  if (design.elementCount < kMinElements) {
    return where + "line 1: element count " + UnsignedNumberText(design.elementCount) + ": a design needs at least " +
           UnsignedNumberText(kMinElements) + " elements";
  }
  if (design.unitCode.size() != 1 || UnitSystemByCode(design.unitCode[0]) == nullptr) {
    return where + "line 2: unit code \"" + design.unitCode + "\" is not E, M, I or C";
  }
  ApplyUnits(design);
  const DesignCheck check = CheckDesign(design);
  if (!check.ok) {
    return where + "line " + UnsignedNumberText(CellLine(design.elementCount, check.element, check.column)) + ": element " +
           UnsignedNumberText(check.element) + ": " + CellName(check.column) + " cell is empty or not a number";
  }
  BuildGeometry(design, loaded.geometry);
  return "";
}

}  // namespace beamlab
