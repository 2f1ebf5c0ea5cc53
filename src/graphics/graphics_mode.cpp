#include "graphics/graphics_mode.hpp"

namespace beamlab {

namespace {

constexpr GraphicsModeLayout kLayouts[] = {
    {2, 640, 200, 1, 8, 25, 1.0f, 25, 5.0 / 12.0, 0.0},
    {9, 640, 350, 15, 8, 43, 1.75f, 43, 35.0 / 48.0, 0.5},
    {10, 640, 350, 1, 8, 43, 1.75f, 43, 35.0 / 48.0, 0.5},
    {11, 640, 480, 1, 16, 30, 2.4f, 30, 1.0, 1.0},
    {12, 640, 480, 15, 16, 30, 2.4f, 30, 1.0, 1.0},
};

}  // namespace

const GraphicsModeLayout& LayoutOfMode(int mode) {
  for (const GraphicsModeLayout& layout : kLayouts) {
    if (layout.mode == mode) return layout;
  }
  return kLayouts[0];
}

}  // namespace beamlab
