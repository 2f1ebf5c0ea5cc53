#include "operations/report.hpp"

#include "design/design_file.hpp"
#include "design/numbers.hpp"
#include "operations/column_text.hpp"

namespace beamlab {

namespace {

constexpr int kRuleWidth = 79;
constexpr char kFormFeed = 12;
// The time line puts the file name so that "FILE: NAME" ends in column 77.
constexpr int kFileNameEndColumn = 66;

std::string Rule() { return std::string(kRuleWidth, '-'); }

// A value 0..99 as two digits with a leading zero.
std::string TwoDigits(int value) {
  std::string text = FormatPicture(value, "##");
  for (char& c : text) {
    if (c == ' ') c = '0';
  }
  return text;
}

std::string TimeLine(const Design& design, const std::tm& now) {
  std::string line = TwoDigits(now.tm_hour) + ":" + TwoDigits(now.tm_min);
  if (!design.fileName.empty()) {
    const int blanks = kFileNameEndColumn - static_cast<int>(design.fileName.size());
    line += std::string(static_cast<size_t>(blanks > 0 ? blanks : 1), ' ') + "FILE: " + design.fileName;
  }
  return line;
}

// A two-element design whose second element lies behind the first has it as a director.
bool FirstElementIsDirector(const Design& design) {
  return design.elementCount == 2 && CellValue(design, 2, kSpacingColumn) < 0;
}

std::string ElementLine(const Design& design, int element) {
  ColumnText line;
  if (element == 1) {
    line.Then(FirstElementIsDirector(design) ? "Director" : "Reflector:");
  } else if (element == 2) {
    line.Then("Driven Ele.:");
  } else {
    line.Then("Director #:" + NumberText(element - 2) + " ");
  }
  line.At(18, FormatPicture(CellValue(design, element, kLengthColumn), "####.####"));
  if (element == 1) {
    line.At(45, NumberText(0) + " ");
  } else {
    line.At(38, FormatPicture(CellValue(design, element, kSpacingColumn), "####.####"));
  }
  line.At(59, FormatPicture(CellValue(design, element, kDiameterColumn), "###.#####"));
  return line.Text();
}

}  // namespace

std::string CentreFrequencyText(double frequency) {
  // The integer digits the value has once rounded to three decimals, counted on the value
  // printed with room to spare.
  const std::string wide = FormatPicture(frequency, "###############.###");
  const size_t first = wide.find_first_not_of(' ');
  const size_t digits = wide.find('.') - first;
  return FormatPicture(frequency, std::string(digits, '#') + ".###");
}

std::string ReportPage(const Design& design, const SweepTables& tables, const std::optional<std::string>& header,
                       const std::tm& now) {
  const UnitSystem& units = CurrentUnits(design);
  const std::string lengthUnit = units.lengthUnit;
  std::string page;
  const auto line = [&page](const std::string& text) { page += text + "\n"; };

  line(Rule());
  line("BEAMLAB 3.0 CALCULATION OF" + NumberText(design.elementCount) + " ELEMENT YAGI");
  if (header) line(*header);
  line(DateText(now));
  line(TimeLine(design, now));
  line(Rule());
  line(ColumnText()
           .NextZone("ELEMENT:")
           .NextZone("LENGTH (" + lengthUnit + ")")
           .NextZone("SPACING FROM " + std::string(FirstElementIsDirector(design) ? "DIR." : "REF.") + " (" +
                     lengthUnit + ")")
           .NextZone("ELEMENT DIA. (" + std::string(units.diameterUnit) + ")")
           .Text());
  for (int element = 1; element <= design.elementCount; ++element) line(ElementLine(design, element));
  line(Rule());
  line("Normalized Radiation Resistance at " +
       CentreFrequencyText(tables.impedance[kSweepFrequencyRow][tables.centerStep]) + " mHz is" +
       FormatPicture(tables.normalizedResistance, "####.##") + " Ohms");
  line(Rule());
  line(ColumnText()
           .At(1, "FREQ (mHz)")
           .At(15, "GAIN (dBi)")
           .At(30, "F/B (dB)")
           .At(44, "IMPEDANCE (ohms)")
           .At(67, "VSWR")
           .Text());
  for (int k = 1; k <= tables.stepCount; ++k) {
    line(ColumnText()
             .At(1, FormatPicture(tables.gain[kSweepFrequencyRow][k], "###.###"))
             .At(15, FormatPicture(tables.gain[kSweepGainRow][k], "###.##"))
             .At(30, FormatPicture(tables.gain[kSweepFrontToBackRow][k], "###.##"))
             .At(44, tables.impedanceText[k])
             .At(66, FormatPicture(tables.gain[kSweepVswrRow][k], "##.##"))
             .Text());
  }
  page += Rule() + kFormFeed;
  return page;
}

}  // namespace beamlab
