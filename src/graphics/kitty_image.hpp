// The graphics page for terminals that speak the kitty graphics protocol: the page drawn at
// the size it is shown, as a palette PNG sent in base64 chunks and shown pixel for pixel.
#pragma once

#include <string>
#include <string_view>

#include "graphics/graphics_page.hpp"

namespace beamlab {

// Deletes every image shown (quietly: the terminal sends no answer).
inline constexpr std::string_view kKittyDeleteImages = "\x1b_Ga=d,q=2\x1b\\";

// The bytes that show the page drawn at width x height pixels (DrawSizedPicture) from the
// cursor, leaving the cursor where it was; nothing for an empty size.
std::string KittyImage(const GraphicsPage& page, int width, int height);

// Standard base64 with padding.
std::string Base64(const std::uint8_t* data, size_t size);

}  // namespace beamlab
