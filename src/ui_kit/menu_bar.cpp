#include "ui_kit/menu_bar.hpp"

namespace beamlab {

void MenuBar::InitMenus() { menus_ = {}; }
void MenuBar::DefineMenuItem(int, int, int, const std::string&, int) {}
void MenuBar::SetMenuItemState(int, int, int) {}
int MenuBar::ItemState(int, int) const { return -1; }
void MenuBar::SetMenuShortcut(int, int, const Key&) {}
void MenuBar::LayoutMenuBar() {}
void MenuBar::DrawMenuBar() {}
Key MenuBar::ReadMenuKey() { return console_.ReadKey(true); }
int MenuBar::MenuChoice(int) { return 0; }
int MenuBar::TitleColumn(int) const { return 0; }
int MenuBar::ItemRow(int, int) const { return 0; }
int MenuBar::BoxLeft(int) const { return 0; }

}  // namespace beamlab
