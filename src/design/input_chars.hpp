// The characters each kind of typed field accepts, shared by the field editor and the batch
// commands that take the same texts.
#pragma once

#include <string_view>

namespace beamlab {

inline constexpr std::string_view NumericChars = "0123456789.-";
inline constexpr std::string_view FileNameChars =
    "0123456789-(){}@#$%^&!_~abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view TextChars =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ !@#$%^&*()_={}[]:;~`<>,.'?/\\|\"";
inline constexpr std::string_view YesNoChars = "YNyn";

}  // namespace beamlab
