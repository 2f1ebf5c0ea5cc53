#include "ui_kit/dialog_controls.hpp"

namespace beamlab {

void DialogControls::Clear() {
  buttons_.clear();
  fields_.clear();
}
void DialogControls::OpenButton(PushButton button) { buttons_.push_back(std::move(button)); }
void DialogControls::OpenEditField(EditField field) { fields_.push_back(std::move(field)); }
void DialogControls::CloseWindowControls(int) {}
int DialogControls::Run(int, int) { return 0; }
int DialogControls::Event(int) const { return 0; }
std::string DialogControls::FieldText(int) const { return ""; }

}  // namespace beamlab
