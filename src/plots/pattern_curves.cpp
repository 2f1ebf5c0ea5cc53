#include "plots/pattern_curves.hpp"

#include "graphics/graphics_text.hpp"
#include "plots/plot_page.hpp"

namespace beamlab {

namespace {

constexpr CurveLook kLooks[] = {
    {kPlotCurveColour, CurveDash::kSolid}, {10, CurveDash::kDashed}, {13, CurveDash::kDotted}, {9, CurveDash::kDashed}};
constexpr int kDashSegments = 4;
constexpr int kDotEvery = 4;
constexpr int kSampleSegments = 12;
constexpr int kSampleSegmentPixels = 3;
constexpr int kLegendLinePixels = 10;

}  // namespace

CurveLook CurveLookOf(int curve) {
  constexpr int count = static_cast<int>(std::size(kLooks));
  return kLooks[static_cast<size_t>(curve % count)];
}

bool DrawsSegment(CurveDash dash, int segment) {
  switch (dash) {
    case CurveDash::kDashed:
      return ((segment - 1) / kDashSegments) % 2 == 0;
    case CurveDash::kDotted:
      return (segment - 1) % kDotEvery == 0;
    default:
      return true;
  }
}

void DrawCurveLegend(GraphicsPage& page, const std::vector<std::string>& labels, int x, int y) {
  for (size_t curve = 0; curve < labels.size(); ++curve) {
    const CurveLook look = CurveLookOf(static_cast<int>(curve));
    const int top = y + static_cast<int>(curve) * kLegendLinePixels;
    {
      const ScopedRole sample(page, DrawnRole::kCurve);
      for (int segment = 1; segment <= kSampleSegments; ++segment) {
        if (!DrawsSegment(look.dash, segment)) continue;
        const int from = x + (segment - 1) * kSampleSegmentPixels;
        page.Line(from, top + 3, from + kSampleSegmentPixels, top + 3, look.colour);
      }
    }
    int textX = x + kSampleSegments * kSampleSegmentPixels + 6;
    DrawText(page, labels[curve], textX, top);
  }
}

}  // namespace beamlab
