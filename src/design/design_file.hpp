// The design file (.INP): the element table written as text lines and read back unchanged.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "design/design.hpp"

namespace beamlab {

inline constexpr const char* kProductTag = "BEAMLAB 3.0";
inline constexpr const char* kTooManyElementsMessage = "File Unusable with CGA";
inline constexpr const char* kBadCountMessage = "Bad element count";

enum class FileResult {
  kSaved,             // saved (or loaded), or failed with a message
  kOverwriteRefused,  // the user kept the existing file
};

// What a load or save came to. `error` holds the text for the error box; empty when there
// is nothing to show.
struct FileOutcome {
  FileResult result = FileResult::kSaved;
  std::string error;
};

// Asks the user the given question ("NAME.INP Exists...Overwrite ?"); true = overwrite.
using OverwriteQuestion = std::function<bool(const std::string& question)>;

// "NAME.INP Exists...Overwrite ?"
std::string OverwriteQuestionText(const std::string& name);

// The date of saving as mm-dd-yyyy.
std::string DateText(const std::tm& date);

// The error box message for a failed file operation, from its errno value.
std::string FileErrorMessage(int error);

// Writes the design to `file` (its directory must exist). When a file of that name is
// already there, `askOverwrite` decides; a refusal gives FileResult::kOverwriteRefused and touches
// nothing. The new text goes to a temporary file in the same directory that then replaces
// the old one, so a failed save leaves any previous file as it was.
FileOutcome WriteDesign(const Design& design, const std::filesystem::path& file, const std::tm& date,
                        const OverwriteQuestion& askOverwrite);

// The whole text WriteDesign puts in a file, CR LF after every line.
std::string DesignFileText(const Design& design, const std::tm& date);

// Clears the design and loads `file`; FileName becomes the file's name. A file with more
// elements than the design can hold (or a negative count) loads nothing and leaves
// FileName empty; a file that ends early keeps what was read; a file that cannot be opened
// or read loads nothing and gives its message.
FileOutcome ReadDesign(Design& design, const std::filesystem::path& file);

// ReadDesign over a text already in memory; `name` becomes FileName.
FileOutcome ReadDesignText(Design& design, std::string_view text, const std::string& name);

}  // namespace beamlab
