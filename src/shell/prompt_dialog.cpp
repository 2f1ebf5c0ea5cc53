#include "shell/prompt_dialog.hpp"

#include "design/numbers.hpp"

namespace beamlab {

namespace {

constexpr int kWindowFore = 0;
constexpr int kWindowBack = 7;
constexpr int kFrameHighlight = 15;
constexpr int kModal = -1;
constexpr int kSingleFrame = 1;
constexpr int kCentredPrint = 4;
constexpr int kPromptDecimals = 3;

}  // namespace

int CentredColumn(int length, int centre) { return static_cast<int>(RoundHalfEven(centre - length / 2.0)); }

PromptColumns PromptDialogColumns(int promptLength, int centre, int room) {
  const int left = CentredColumn(promptLength, centre);
  return {left, promptLength + left + room};
}

void OpenPromptWindow(App& app, int top, int left, int bottom, int right, const std::string& title) {
  app.kit.OpenWin(1, top, left, bottom, right, kWindowFore, kWindowBack, kWindowFore, kWindowBack, kFrameHighlight, 0,
                  0, 0, kModal, kSingleFrame, title);
  app.kit.WinLocate(2, 4);
  app.kit.WinPrint(kCentredPrint, "");
}

FieldResult PromptDialog(App& app, const std::string& prompt, const std::string& title, const std::string& defaultText,
                         int width, int centre) {
  const PromptColumns columns = PromptDialogColumns(static_cast<int>(prompt.size()), centre);
  OpenPromptWindow(app, kPromptTop, columns.left, kPromptBottom, columns.right, title);
  TextScreen& screen = app.console.Screen();
  screen.Locate(kPromptRow, columns.left + kPromptText);
  screen.Print(prompt);
  return FieldEditor(app.console, FieldMode::kField, width, NumericChars, defaultText, kPromptDecimals,
                     app.display.colours);
}

}  // namespace beamlab
