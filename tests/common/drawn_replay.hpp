// The drawn list played back onto a fresh page with the page's own drawing calls: when the
// list is complete, the played-back pixels equal the page's.
#pragma once

#include <variant>

#include "graphics/graphics_page.hpp"

namespace beamlab::test {

inline GraphicsPage Replayed(const GraphicsPage& page) {
  GraphicsPage copy(page.Mode());
  for (const DrawnItem& item : page.Drawn()) {
    std::visit(
        [&](const auto& shape) {
          using Shape = std::decay_t<decltype(shape)>;
          if constexpr (std::is_same_v<Shape, DrawnLine>) {
            copy.Line(shape.x1, shape.y1, shape.x2, shape.y2, item.colour, shape.style);
          } else if constexpr (std::is_same_v<Shape, DrawnArc>) {
            copy.EllipseArc(shape.cx, shape.cy, shape.xRadius, shape.yRadius, shape.start, shape.end, item.colour);
          } else if constexpr (std::is_same_v<Shape, DrawnPoint>) {
            copy.SetPixel(shape.x, shape.y, item.colour);
          } else if constexpr (std::is_same_v<Shape, DrawnFill>) {
            copy.Fill(shape.left, shape.top, shape.right, shape.bottom, item.colour);
          } else if (shape.look == PageText::Look::kPrinted) {
            copy.SetForeground(item.colour);
            copy.Locate(shape.y / shape.cellHeight + 1, shape.x / GraphicsPage::kCellWidth + 1);
            copy.Print(shape.text);
          } else {
            copy.DrawText(shape);
          }
        },
        item.shape);
  }
  return copy;
}

}  // namespace beamlab::test
