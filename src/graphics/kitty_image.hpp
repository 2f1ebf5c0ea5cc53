// The graphics page for terminals that speak the kitty graphics protocol: the page's PNG
// picture sent in base64 chunks, scaled by the terminal to a cell area.
#pragma once

#include <string>
#include <string_view>

#include "graphics/graphics_page.hpp"
#include "graphics/page_scaling.hpp"

namespace beamlab {

// Deletes every image shown (quietly: the terminal sends no answer).
inline constexpr std::string_view kKittyDeleteImages = "\x1b_Ga=d,q=2\x1b\\";

// The bytes that show the page over `area`'s columns and rows from the cursor, leaving the
// cursor where it was.
std::string KittyImage(const GraphicsPage& page, const PictureArea& area);

// Standard base64 with padding.
std::string Base64(const std::uint8_t* data, size_t size);

}  // namespace beamlab
