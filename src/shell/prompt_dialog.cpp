#include "shell/prompt_dialog.hpp"

#include "design/numbers.hpp"

namespace beamlab {

namespace {

constexpr int kPromptTop = 11;
constexpr int kPromptBottom = 13;
constexpr int kPromptText = 3;       // columns from the window's left edge to the prompt
constexpr int kPromptRoom = 13;      // columns of the window beyond the prompt
constexpr int kWindowFore = 0;
constexpr int kWindowBack = 7;
constexpr int kFrameHighlight = 15;
constexpr int kModal = -1;
constexpr int kSingleFrame = 1;
constexpr int kCentredPrint = 4;
constexpr int kPromptDecimals = 3;

}  // namespace

int CentredColumn(int length, int centre) { return static_cast<int>(RoundHalfEven(centre - length / 2.0)); }

PromptColumns PromptDialogColumns(int promptLength, int centre) {
  const int left = CentredColumn(promptLength, centre);
  return {left, promptLength + left + kPromptRoom};
}

FieldResult PromptDialog(App& app, const std::string& prompt, const std::string& title, const std::string& defaultText,
                         int width, int centre) {
  const PromptColumns columns = PromptDialogColumns(static_cast<int>(prompt.size()), centre);
  app.kit.OpenWin(1, kPromptTop, columns.left, kPromptBottom, columns.right, kWindowFore, kWindowBack, kWindowFore,
                  kWindowBack, kFrameHighlight, 0, 0, 0, kModal, kSingleFrame, title);
  app.kit.WinLocate(2, 4);
  app.kit.WinPrint(kCentredPrint, "");
  TextScreen& screen = app.console.Screen();
  screen.Locate(kPromptRow, columns.left + kPromptText);
  screen.Print(prompt);
  return FieldEditor(app.console, FieldMode::kField, width, NumericChars, defaultText, kPromptDecimals,
                     app.display.colours);
}

}  // namespace beamlab
