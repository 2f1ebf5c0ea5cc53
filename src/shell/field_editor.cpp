#include "shell/field_editor.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include "design/numbers.hpp"
#include "ui_kit/keys.hpp"

namespace beamlab {

namespace {

constexpr int kBeepHighHz = 900;
constexpr int kBeepLowHz = 800;
constexpr int kBeepToneMs = 11;  // 0.2 ticks of the 18.2-per-second PC clock
constexpr int kCursorScanLine = 6;
constexpr int kMenuBarRow = 1;
constexpr int kHeaderRow = 2;
// The extended code 56 (the Alt key's own scan code): a one-key question takes it as Esc.
constexpr int kAltScanCode = 56;

bool IsNavigationScanCode(int code) {
  switch (code) {
    case scan::kDelete:
    case scan::kUp:
    case scan::kDown:
    case scan::kLeft:
    case scan::kRight:
    case scan::kHome:
    case scan::kPageUp:
    case scan::kPageDown:
    case scan::kEnd:
      return true;
    default:
      return false;
  }
}

bool InSet(const Key& key, std::string_view charSet) {
  return key.size() == 1 && key[0] != '\0' && charSet.find(key[0]) != std::string_view::npos;
}

char Capital(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// The screen column a table-mode click snaps to: the start of the cell under it.
int SnappedTableColumn(int clickColumn, int current) {
  if (clickColumn >= 22 && clickColumn <= 29) return 22;
  if (clickColumn >= 44 && clickColumn <= 51) return 44;
  if (clickColumn >= 68 && clickColumn <= 75) return 66;
  return current;
}

// One editing session of a field of width >= 1.
class FieldSession {
 public:
  FieldSession(Console& console, int& row, int& column, int width, std::string_view charSet,
               std::string& text, int decimals, int colourA, int colourB)
      : console_(console), screen_(console.Screen()), row_(row), column_(column), r_(row), c_(column),
        width_(width), charSet_(charSet), text_(text), initial_(text), picture_(FieldPicture(decimals)),
        decimals_(decimals), colourA_(colourA), colourB_(colourB),
        numeric_(charSet == NumericChars), table_(width == kTableCellWidth) {}

  void Run();

 private:
  void Start();
  // Acts on a left or right button press; a result when the click ends the field.
  std::optional<std::string> OnMouse(const MouseState& mouse);
  // Acts on a key; a result when the key ends the field.
  std::optional<std::string> OnKey(const Key& key);
  std::string Finish();
  // The value of a number text in the field's picture.
  std::string FieldNumber(const std::string& text) const;
  void ShowInitialValue();
  void Blank(int count);
  void EndWithNormalColours();

  Console& console_;
  TextScreen& screen_;
  int& row_;
  int& column_;
  const int r_;
  const int c_;
  const int width_;
  const std::string_view charSet_;
  std::string& text_;
  std::string initial_;
  const std::string picture_;
  const int decimals_;
  const int colourA_;
  const int colourB_;
  const bool numeric_;
  const bool table_;
  bool shown_ = false;  // the field shows its initial value: clicks and navigation keys act
  std::string typed_;
};

void FieldSession::Blank(int count) {
  screen_.Locate(r_, c_);
  screen_.Print(std::string(static_cast<size_t>(count), ' '));
}

void FieldSession::EndWithNormalColours() {
  screen_.SetCursorVisible(false);
  screen_.SetColor(colourA_, colourB_);
}

std::string FieldSession::FieldNumber(const std::string& text) const {
  std::string shown = FormatPicture(NumericValue(text), picture_);
  // A value too large for the picture keeps its "%" mark but runs no further than the
  // field or the picture, whichever is wider.
  const size_t room = std::max(static_cast<size_t>(width_), picture_.size());
  if (shown.front() == '%' && shown.size() > room) shown.resize(room);
  return shown;
}

void FieldSession::ShowInitialValue() {
  Blank(width_ + 2);
  screen_.Locate(r_, c_);
  screen_.Print(FieldNumber(initial_));
}

void FieldSession::Start() {
  console_.ShowPointer();
  if (numeric_ && width_ <= 2) {
    // A small count field always starts fresh.
    initial_.clear();
    return;
  }
  screen_.SetColor(0, colourA_);
  console_.HidePointer();
  if (numeric_ && NumericValue(initial_) != 0) {
    Blank(width_);
    screen_.Locate(r_, c_);
    screen_.Print(FieldNumber(initial_));
    shown_ = true;
  }
  console_.ShowPointer();
}

std::optional<std::string> FieldSession::OnMouse(const MouseState& mouse) {
  if (mouse.left) {
    const bool ignored = mouse.row == kHeaderRow ||
                         (table_ && mouse.row == 3 && mouse.column >= 30 && mouse.column <= 67);
    if (!ignored && shown_) {
      console_.HidePointer();
      if (table_) {
        screen_.SetColor(colourA_, colourB_);
      } else {
        screen_.SetColor(0, colourA_);
      }
      screen_.SetCursorVisible(false);
      ShowInitialValue();
      // The field shows its initial value again, so what was typed is dropped with it.
      typed_.clear();
      console_.ShowPointer();
      if (mouse.row == kMenuBarRow) {
        screen_.Locate(kMenuBarRow, mouse.column);
        screen_.SetCursorVisible(false);
        return std::string(kFieldEscape);
      }
      if (!table_ && mouse.row == r_ && mouse.column >= c_ + 1 && mouse.column <= c_ + width_ - 1) {
        screen_.SetCursorVisible(false);
        return std::string(kFieldUnchanged);
      }
      if (table_) {
        column_ = SnappedTableColumn(mouse.column, column_);
        row_ = mouse.row;
        screen_.SetCursorVisible(false);
        console_.HidePointer();
        return std::string(kFieldCellClicked);
      }
    }
  }
  if (mouse.right) {
    EndWithNormalColours();
    return std::string(kFieldEscape);
  }
  return std::nullopt;
}

std::optional<std::string> FieldSession::OnKey(const Key& key) {
  if (shown_ && IsNavigationScanCode(ScanCode(key))) {
    EndWithNormalColours();
    return std::string(1, static_cast<char>(ScanCode(key)));
  }
  if (key == Key(1, kEscape)) {
    EndWithNormalColours();
    return std::string(kFieldEscape);
  }
  if (key == Key(1, kEnter)) {
    screen_.SetCursorVisible(false);
    return Finish();
  }
  if (key == Key(1, kBackspace)) {
    if (typed_.empty()) {
      Beep(console_);
    } else {
      typed_.pop_back();
      screen_.Locate(r_, c_ + static_cast<int>(typed_.size()) + 1);
      screen_.Print(" ");
    }
    return std::nullopt;
  }
  if (!InSet(key, charSet_) || static_cast<int>(typed_.size()) >= width_) {
    Beep(console_);
    return std::nullopt;
  }
  if (typed_.empty()) {
    console_.HidePointer();
    screen_.SetCursorVisible(false);
    Blank(width_);
    console_.ShowPointer();
  }
  typed_ += Capital(key[0]);
  screen_.Locate(r_, c_ + static_cast<int>(typed_.size()));
  screen_.Print(std::string(1, typed_.back()));
  return std::nullopt;
}

std::string FieldSession::Finish() {
  std::string result;
  if (typed_.empty() && !initial_.empty()) {
    result = initial_;
  } else if (numeric_ && initial_.empty() && NumericValue(typed_) == 0) {
    result = kFieldUnchanged;  // a typed 0, "." or "-" counts as no entry
  } else {
    result = typed_;
  }
  if (table_) {
    screen_.SetColor(colourA_, colourB_);
  } else {
    screen_.SetColor(0, colourA_);
  }
  if (numeric_ && decimals_ > 0) {
    Blank(width_ + 2);
    screen_.Locate(r_, c_);
    screen_.Print(FieldNumber(result));
  }
  EndWithNormalColours();
  return result;
}

void FieldSession::Run() {
  Start();
  for (;;) {
    screen_.SetCursorShape(kCursorScanLine, kCursorScanLine);
    screen_.Locate(r_, c_ + static_cast<int>(typed_.size()) + 1);
    screen_.SetCursorVisible(true);
    const std::optional<InputEvent> event = console_.NextEvent(true);
    if (!event) continue;
    const std::optional<std::string> result =
        event->kind == InputEvent::Kind::kMouse ? OnMouse(event->mouse) : OnKey(event->key);
    if (result) {
      text_ = *result;
      return;
    }
  }
}

// A one-key question: the key in capitals, Esc or Enter.
std::string SingleKey(Console& console, std::string_view charSet) {
  console.Screen().SetCursorVisible(false);
  console.HidePointer();
  for (;;) {
    const std::optional<InputEvent> event = console.NextEvent(true);
    if (!event) continue;
    if (event->kind == InputEvent::Kind::kMouse) {
      if (event->mouse.right) return std::string(kFieldUnchanged);
      continue;
    }
    const Key& key = event->key;
    if (key == Key(1, kEnter)) return std::string(kFieldUnchanged);
    if (key == Key(1, kEscape) || ScanCode(key) == kAltScanCode) return std::string(kFieldEscape);
    if (!InSet(key, charSet)) {
      Beep(console);
      continue;
    }
    return std::string(1, Capital(key[0]));
  }
}

}  // namespace

void Beep(Console& console) {
  console.Tone(kBeepHighHz, kBeepToneMs);
  console.Tone(kBeepLowHz, kBeepToneMs);
}

std::string FieldPicture(int decimals) {
  const int places = std::clamp(decimals, 0, 8);
  return std::string(static_cast<size_t>(8 - places), '#') + "." + std::string(static_cast<size_t>(places), '#');
}

void FieldEditor(Console& console, int& row, int& column, int width, std::string_view charSet,
                 std::string& text, int decimals, int colourA, int colourB) {
  console.SetHelpTrapping(true);
  row = console.Screen().CursorRow();
  column = console.Screen().CursorColumn();
  if (width == kSingleKeyWidth) {
    text = SingleKey(console, charSet);
    return;
  }
  FieldSession(console, row, column, width, charSet, text, decimals, colourA, colourB).Run();
}

}  // namespace beamlab
