// What the maximize command keeps between its steps and across commands.
#pragma once

namespace beamlab {

struct MaximizeState {
  int quantity = 0;          // 0 = no maximize running, 1 = forward gain, 2 = front-to-back
  int iteration = 0;         // evaluations so far
  bool sameCenter = false;   // the last maximize's frequencies still stand
};

}  // namespace beamlab
