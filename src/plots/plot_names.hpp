// The design's name as the plots show it, and the name a plot's hard copy is saved under.
#pragma once

#include <string>
#include <string_view>

namespace beamlab {

// The design file name without its last four characters (its ".INP"); empty for none.
std::string DesignNameOf(const std::string& fileName);

// "<design>-<plot>", such as "3EL20M-graph"; a design never saved is "BEAMLAB-<plot>".
std::string PlotHardCopyName(const std::string& fileName, std::string_view plot);

}  // namespace beamlab
