// The settings file: the answers BEAMLAB remembers from one run to the next, as NAME=VALUE
// lines in $XDG_CONFIG_HOME/beamlab/settings (by default ~/.config/beamlab/settings).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/start_options.hpp"

namespace beamlab {

struct SettingsRead {
  StartSettings settings;
  std::vector<std::string> otherLines;  // settings of names this version does not know, kept
  std::string notice;                   // why the file was ignored; empty when it was not
};

// Where the settings live for this environment (XDG_CONFIG_HOME, else HOME, each only when
// an absolute path); empty when neither is.
std::filesystem::path SettingsFilePath(const char* configHome, const char* home);

// Reads a settings text leniently: blank lines, "#" comments and names it does not know are
// passed over; a line that is not NAME=VALUE, a value a name does not take or a control
// character makes the whole text ignored, with a notice naming the line.
SettingsRead ReadSettingsText(std::string_view text);

// The text of `settings` (only those that are set) followed by `otherLines`.
std::string SettingsText(const StartSettings& settings, const std::vector<std::string>& otherLines);

// ReadSettingsText over the file at `file`; a missing file gives no settings and no notice,
// one that cannot be read or is far too long gives a notice naming it.
SettingsRead ReadSettingsFile(const std::filesystem::path& file);

// Writes the settings to `file` whole, making its folder (for the user alone) where needed.
// Returns "" or what went wrong.
[[nodiscard]] std::string WriteSettingsFile(const std::filesystem::path& file, const StartSettings& settings,
                                            const std::vector<std::string>& otherLines);

}  // namespace beamlab
