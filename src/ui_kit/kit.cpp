#include "ui_kit/kit.hpp"

#include "ui_kit/alert_box.hpp"
#include "ui_kit/list_box.hpp"

namespace beamlab {

namespace {
constexpr int kFirstHandle = 1;
constexpr int kLastHandle = 10;
}  // namespace

Kit::Kit(Console& console)
    : console_(console), windows_(console.Screen()), dialog_(console, windows_, look_), menus_(console) {}

void Kit::InitWindows() {
  windows_.Clear();
  dialog_.Clear();
}

void Kit::OpenWin(int handle, int top, int left, int bottom, int right, int textFore, int textBack, int frameFore,
                  int frameBack, int frameHighlight, int movable, int closable, int resizable, int modal, int frame,
                  const std::string& title) {
  if (handle < kFirstHandle || handle > kLastHandle) return;
  KitWindow window;
  window.handle = handle;
  window.inside = {top, left, bottom, right};
  window.textFore = textFore;
  window.textBack = textBack;
  window.frameFore = frameFore;
  window.frameBack = frameBack;
  window.frameHighlight = frameHighlight;
  window.movable = movable != 0;
  window.closable = closable != 0;
  window.resizable = resizable != 0;
  window.modal = modal == -1;
  window.frame = frame;
  window.title = title;
  if (!windows_.Fits(window.inside)) return;
  dialog_.CloseWindowControls(handle);
  windows_.Open(std::move(window));
}

void Kit::CloseWin(int handle) {
  dialog_.CloseWindowControls(handle);
  windows_.Close(handle);
}

void Kit::WinLocate(int row, int column) { windows_.Locate(row, column); }
void Kit::WinPrint(int mode, const std::string& text) { windows_.Print(mode, text); }
void Kit::WinBox(int top, int left, int bottom, int right) { windows_.Box(top, left, bottom, right); }
void Kit::WinRule(int row) { windows_.Rule(row); }

int Kit::AlertBox(int mode, const std::string& text, int top, int left, int bottom, int right,
                  const std::string& button1, const std::string& button2, const std::string& button3) {
  AlertRequest request;
  request.mode = mode;
  request.text = text;
  request.inside = {top, left, bottom, right};
  request.labels = {button1, button2, button3};
  return RunAlertBox(console_, windows_, look_, request);
}

int Kit::ChooseFromList(const std::vector<std::string>& texts, int count) {
  listChoice_ = RunListBox(console_, windows_, look_, texts, count, listChoice_);
  return listChoice_;
}

void Kit::OpenButton(int handle, int state, const std::string& text, int row, int column) {
  PushButton button;
  button.handle = handle;
  button.state = state;
  button.text = text;
  button.row = row;
  button.column = column;
  dialog_.OpenButton(std::move(button));
}

void Kit::OpenEditField(int handle, const std::string& text, int row, int column, int fore, int back,
                        int visibleLength, int maxLength) {
  EditField field;
  field.handle = handle;
  field.text = text;
  field.row = row;
  field.column = column;
  field.fore = fore;
  field.back = back;
  field.visibleLength = visibleLength;
  field.maxLength = maxLength;
  dialog_.OpenEditField(std::move(field));
}

int Kit::RunDialog(int focusButton, int focusField) { return dialog_.Run(focusButton, focusField); }

void Kit::ReadPointer(int& row, int& column, int& left, int& right) {
  const MouseState state = console_.ReadPointer();
  row = state.row;
  column = state.column;
  left = state.left ? -1 : 0;
  right = state.right ? -1 : 0;
}

}  // namespace beamlab
