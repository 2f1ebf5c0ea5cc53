#include "shell/field_editor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_kit/headless_backend.hpp"
#include "ui_kit/keys.hpp"

namespace beamlab {
namespace {

constexpr int kFore = 15;
constexpr int kBack = 1;
constexpr int kRow = 12;
constexpr int kColumn = 30;

Key Scan(int code) { return ExtendedKey(code); }

class FieldEditorTest : public ::testing::Test {
 protected:
  // Runs the editor at (kRow, kColumn) after the scripted input.
  std::string Edit(int width, std::string_view charSet, std::string initial, int decimals = 0,
                   int row = kRow, int column = kColumn) {
    console.Screen().Locate(row, column);
    editedRow = 0;
    editedColumn = 0;
    FieldEditor(console, editedRow, editedColumn, width, charSet, initial, decimals, kFore, kBack);
    return initial;
  }
  int Beeps() const { return static_cast<int>(backend.bells.size()) / 2; }
  std::string Shown(int first, int last, int row = kRow) {
    return console.Screen().RowText(row, first, last);
  }

  HeadlessBackend backend;
  Console console{backend};
  int editedRow = 0;
  int editedColumn = 0;
};

TEST(Beep, IsTwoShortTones) {
  HeadlessBackend backend;
  Console console(backend);
  Beep(console);
  EXPECT_EQ(backend.bells, (std::vector<std::pair<int, int>>{{900, 11}, {800, 11}}));
}

TEST(FieldPicture, HasEightMinusDecimalsIntegerPlaces) {
  EXPECT_EQ(FieldPicture(3), "#####.###");
  EXPECT_EQ(FieldPicture(4), "####.####");
  EXPECT_EQ(FieldPicture(5), "###.#####");
}

TEST(CharacterSets, HoldWhatEachFieldAccepts) {
  EXPECT_EQ(NumericChars, "0123456789.-");
  EXPECT_EQ(YesNoChars, "YNyn");
  EXPECT_EQ(FileNameChars.size(), 24u + 52u);
  for (char c : std::string_view("aZ9~_{")) EXPECT_NE(FileNameChars.find(c), std::string_view::npos) << c;
  for (char c : std::string_view(". ,\\:")) EXPECT_EQ(FileNameChars.find(c), std::string_view::npos) << c;
  for (char c : std::string_view("aZ9 \"'`|\\,.?")) EXPECT_NE(TextChars.find(c), std::string_view::npos) << c;
  for (char c : std::string_view("+\t")) EXPECT_EQ(TextChars.find(c), std::string_view::npos) << c;
}

// Typed input and the result it gives, with the number of beeps on the way.
struct TypedCase {
  const char* name;
  int width;
  std::string_view charSet;
  const char* initial;
  int decimals;
  std::vector<Key> keys;
  std::string result;
  int beeps;
};

class FieldEditorResults : public FieldEditorTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(FieldEditorResults, GiveTheTableResult) {
  const TypedCase& c = GetParam();
  for (const Key& key : c.keys) backend.Press(key);
  EXPECT_EQ(Edit(c.width, c.charSet, c.initial, c.decimals), c.result);
  EXPECT_EQ(Beeps(), c.beeps);
  EXPECT_TRUE(backend.ScriptDone());
}

const Key kEnterKey(1, kEnter);
const Key kEscKey(1, kEscape);
const Key kBackspaceKey(1, kBackspace);

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldEditorResults,
    ::testing::Values(
        TypedCase{"FileNameInCapitals", 8, FileNameChars, "", 0, {"a", "b", "c", kEnterKey}, "ABC", 0},
        TypedCase{"EscGivesCharacter27", 8, FileNameChars, "", 0, {"a", kEscKey}, "\x1b", 0},
        TypedCase{"EmptyNumericEnterIsNoEntry", 8, NumericChars, "", 3, {kEnterKey}, "\r", 0},
        TypedCase{"TypedZeroIsNoEntry", 8, NumericChars, "", 3, {"0", kEnterKey}, "\r", 0},
        TypedCase{"TypedPointIsNoEntry", 9, NumericChars, "", 3, {".", kEnterKey}, "\r", 0},
        TypedCase{"TypedMinusIsNoEntry", 9, NumericChars, "", 3, {"-", kEnterKey}, "\r", 0},
        TypedCase{"TypedNumber", 8, NumericChars, "", 3, {"1", "4", ".", "2", kEnterKey}, "14.2", 0},
        TypedCase{"ZeroOverAValueIsTaken", 10, NumericChars, "17.6", 4, {"0", kEnterKey}, "0", 0},
        TypedCase{"EnterKeepsInitialText", 10, NumericChars, "17.6", 4, {kEnterKey}, "17.6", 0},
        TypedCase{"EnterKeepsInitialTextField", 8, FileNameChars, "old", 0, {kEnterKey}, "old", 0},
        TypedCase{"EmptyTextFieldGivesEmpty", 8, FileNameChars, "", 0, {kEnterKey}, "", 0},
        TypedCase{"UpInShownCell", 10, NumericChars, "17.6", 4, {Scan(scan::kUp)}, "H", 0},
        TypedCase{"UpAfterTypingDropsTyped", 10, NumericChars, "17.6", 4, {"1", "8", Scan(scan::kUp)}, "H", 0},
        TypedCase{"DelInShownCell", 10, NumericChars, "17.6", 4, {Scan(scan::kDelete)}, "S", 0},
        TypedCase{"DownInShownPrompt", 9, NumericChars, "28", 3, {Scan(scan::kDown)}, "P", 0},
        TypedCase{"LeftRightHomeEnd", 10, NumericChars, "1", 4, {Scan(scan::kLeft)}, "K", 0},
        TypedCase{"Right", 10, NumericChars, "1", 4, {Scan(scan::kRight)}, "M", 0},
        TypedCase{"Home", 10, NumericChars, "1", 4, {Scan(scan::kHome)}, "G", 0},
        TypedCase{"PageUp", 10, NumericChars, "1", 4, {Scan(scan::kPageUp)}, "I", 0},
        TypedCase{"PageDown", 10, NumericChars, "1", 4, {Scan(scan::kPageDown)}, "Q", 0},
        TypedCase{"End", 10, NumericChars, "1", 4, {Scan(scan::kEnd)}, "O", 0},
        TypedCase{"UpInEmptyCellBeeps", 10, NumericChars, "", 4, {Scan(scan::kUp), kEscKey}, "\x1b", 1},
        TypedCase{"UpOverZeroCellBeeps", 10, NumericChars, "0", 4, {Scan(scan::kUp), kEnterKey}, "0", 1},
        TypedCase{"UpInTextFieldBeeps", 8, FileNameChars, "ABC", 0, {Scan(scan::kUp), kEnterKey}, "ABC", 1},
        TypedCase{"ThirdDigitRefused", 2, NumericChars, "", 0, {"1", "2", "3", kEnterKey}, "12", 1},
        TypedCase{"CountFieldStartsFresh", 2, NumericChars, "5", 0, {Scan(scan::kUp), kEnterKey}, "\r", 1},
        TypedCase{"BackspaceOnEmptyBeeps", 8, FileNameChars, "", 0, {kBackspaceKey, "x", kEnterKey}, "X", 1},
        TypedCase{"BackspaceRemovesLast", 8, FileNameChars, "", 0, {"a", "b", kBackspaceKey, "c", kEnterKey}, "AC", 0},
        TypedCase{"KeyOutsideSetBeeps", 8, FileNameChars, "", 0, {"a", ".", ",", "b", kEnterKey}, "AB", 2},
        TypedCase{"ControlAndFunctionKeysBeep", 8, FileNameChars, "", 0,
                  {Key(1, kTab), FunctionKey(3), Key(1, kCtrlX), kEnterKey}, "", 3},
        TypedCase{"StackCountSet", 1, "12345678", "", 0, {"9", "3", "4", kEnterKey}, "3", 2},
        TypedCase{"ReportTextKeepsBlanksAndCapitals", 60, TextChars, "", 0,
                  {"a", " ", "\"", "b", "?", kEnterKey}, "A \"B?", 0},
        TypedCase{"YesNoSingleKey", kSingleKeyWidth, YesNoChars, "", 0, {"n"}, "N", 0},
        TypedCase{"YesNoRefusesOthers", kSingleKeyWidth, YesNoChars, "", 0, {"x", Scan(scan::kUp), "y"}, "Y", 2},
        TypedCase{"YesNoEnter", kSingleKeyWidth, YesNoChars, "", 0, {kEnterKey}, "\r", 0},
        TypedCase{"YesNoEsc", kSingleKeyWidth, YesNoChars, "", 0, {kEscKey}, "\x1b", 0},
        TypedCase{"YesNoAltCode", kSingleKeyWidth, YesNoChars, "", 0, {Scan(56)}, "\x1b", 0}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

TEST_F(FieldEditorTest, SetsRowAndColumnFromTheCursor) {
  backend.Press(kEnterKey);
  Edit(8, FileNameChars, "", 0, 7, 41);
  EXPECT_EQ(editedRow, 7);
  EXPECT_EQ(editedColumn, 41);
}

TEST_F(FieldEditorTest, TypedCharactersAppearInCapitalsAfterTheStartColumn) {
  console.Screen().SetColor(kFore, kBack);
  backend.Type("ab");
  backend.Press(kBackspaceKey);
  backend.Type("x");
  backend.Press(kEnterKey);
  Edit(8, FileNameChars, "");
  EXPECT_EQ(Shown(kColumn, kColumn + 3), " AX ");
  const TextCell& typed = console.Screen().At(kRow, kColumn + 1);
  EXPECT_EQ(typed.fore, 0);
  EXPECT_EQ(typed.back, kFore);
  EXPECT_EQ(console.Screen().Fore(), kFore);
  EXPECT_EQ(console.Screen().Back(), kBack);
  EXPECT_FALSE(console.Screen().CursorVisible());
}

TEST_F(FieldEditorTest, ShownValueUsesTheFieldFormatAndFinishReformats) {
  std::string shownOnEntry;
  console.SetHelpHandler([&] { shownOnEntry = Shown(kColumn, kColumn + 9); });
  backend.Press(FunctionKey(1));
  backend.Press(kEnterKey);
  EXPECT_EQ(Edit(10, NumericChars, "17.6", 4), "17.6");
  EXPECT_EQ(shownOnEntry, "  17.6000 ");
  EXPECT_EQ(Shown(kColumn, kColumn + 11), "  17.6000   ");
}

TEST_F(FieldEditorTest, FinishShowsTheTypedValueFormatted) {
  backend.Type("14.2");
  backend.Press(kEnterKey);
  EXPECT_EQ(Edit(8, NumericChars, "", 3), "14.2");
  EXPECT_EQ(Shown(kColumn, kColumn + 9), "   14.200 ");
}

TEST_F(FieldEditorTest, AValueTooLargeForThePictureStaysInsideTheField) {
  backend.Type("12345678");
  backend.Press(kEnterKey);
  EXPECT_EQ(Edit(10, NumericChars, "", 4), "12345678");
  EXPECT_EQ(Shown(kColumn, kColumn + 11), "%12345678.  ");
}

TEST_F(FieldEditorTest, F1IsTrappedAndEditingResumesWithTheCursorAfterTheTypedText) {
  console.SetHelpTrapping(false);
  int helpCursorColumn = 0;
  console.SetHelpHandler([&] {
    helpCursorColumn = console.Screen().CursorColumn();
    console.Screen().Locate(1, 1);
  });
  backend.Type("12");
  backend.Press(FunctionKey(1));
  backend.Type("3");
  backend.Press(kEnterKey);
  EXPECT_EQ(Edit(8, NumericChars, "", 3), "123");
  EXPECT_TRUE(console.HelpTrapping());
  EXPECT_EQ(helpCursorColumn, kColumn + 3);
  EXPECT_EQ(Shown(kColumn, kColumn + 8), "  123.000");
}

TEST_F(FieldEditorTest, KeyTakenWhileThePointerRestsOnRow2) {
  backend.Mouse(2, 10, false);
  backend.Type("5");
  backend.Press(kEnterKey);
  EXPECT_EQ(Edit(8, NumericChars, "", 3), "5");
}

TEST_F(FieldEditorTest, RightButtonIsEsc) {
  backend.Mouse(kRow, 50, false, true);
  EXPECT_EQ(Edit(8, FileNameChars, ""), "\x1b");
}

TEST_F(FieldEditorTest, RightButtonAnswersAYesNoQuestionWithEnter) {
  backend.Mouse(kRow, 50, false, true);
  EXPECT_EQ(Edit(kSingleKeyWidth, YesNoChars, ""), "\r");
  EXPECT_FALSE(console.PointerVisible());
}

TEST_F(FieldEditorTest, ClickInsideAShownPromptIsEnterWithoutChange) {
  backend.Click(kRow, kColumn + 3);
  EXPECT_EQ(Edit(9, NumericChars, "28.5", 3), "\r");
}

TEST_F(FieldEditorTest, ClickOnTheMenuBarIsEsc) {
  backend.Click(1, 12);
  EXPECT_EQ(Edit(9, NumericChars, "28.5", 3), "\x1b");
  EXPECT_EQ(console.Screen().CursorRow(), 1);
  EXPECT_EQ(console.Screen().CursorColumn(), 12);
}

TEST_F(FieldEditorTest, ClickElsewhereRestoresTheShownValueAndDropsTheTypedText) {
  backend.Type("99");
  backend.Click(20, 5);
  backend.Press(kEnterKey);
  EXPECT_EQ(Edit(9, NumericChars, "28.5", 3), "28.5");
}

TEST_F(FieldEditorTest, ClicksInAPlainFieldAreNotActedOn) {
  backend.Click(1, 5);
  backend.Click(kRow, kColumn + 2);
  backend.Type("a");
  backend.Press(kEnterKey);
  EXPECT_EQ(Edit(8, FileNameChars, ""), "A");
}

// A click in a table cell and where the editor says it went.
struct TableClick {
  int row;
  int column;
  int resultRow;
  int resultColumn;
};

TEST_F(FieldEditorTest, TableClickSnapsToTheCellColumn) {
  const TableClick clicks[] = {{6, 45, 6, 44}, {4, 22, 4, 22}, {7, 29, 7, 22}, {5, 70, 5, 66},
                               {9, 75, 9, 66}, {6, 35, 6, 44}, {30, 10, 30, 44}};
  for (const TableClick& click : clicks) {
    backend.Click(click.row, click.column);
    EXPECT_EQ(Edit(kTableCellWidth, NumericChars, "4.2", 4, 5, 44), "R");
    EXPECT_EQ(editedRow, click.resultRow) << click.row << "," << click.column;
    EXPECT_EQ(editedColumn, click.resultColumn) << click.row << "," << click.column;
    EXPECT_FALSE(console.PointerVisible());
  }
}

TEST_F(FieldEditorTest, TableClicksOnTheHeaderAndOnReflectorSpacingAreIgnored) {
  backend.Click(2, 25);
  backend.Click(3, 45);
  backend.Press(Scan(scan::kDown));
  EXPECT_EQ(Edit(kTableCellWidth, NumericChars, "17.6", 4, 3, 22), "P");
}

TEST_F(FieldEditorTest, TableClickOnAnEmptyCellIsNotActedOn) {
  backend.Click(6, 45);
  backend.Press(kEscKey);
  EXPECT_EQ(Edit(kTableCellWidth, NumericChars, "", 4, 5, 22), "\x1b");
}

}  // namespace
}  // namespace beamlab
