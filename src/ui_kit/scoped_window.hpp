// A kit window open for as long as a dialog needs it: opened on construction and closed, with
// what it covered restored, when its scope ends, on every way out.
#pragma once

#include "ui_kit/kit.hpp"
#include "ui_kit/window_settings.hpp"

namespace beamlab {

class ScopedWindow {
 public:
  ScopedWindow(Kit& kit, int handle, const WindowSettings& settings) : kit_(kit), handle_(handle) {
    kit_.OpenWin(handle_, settings);
  }
  ~ScopedWindow() { Close(); }
  ScopedWindow(const ScopedWindow&) = delete;
  ScopedWindow& operator=(const ScopedWindow&) = delete;

  // Closes the window before its scope ends, where what follows must see the screen without it.
  void Close() {
    if (open_) kit_.CloseWin(handle_);
    open_ = false;
  }

 private:
  Kit& kit_;
  int handle_;
  bool open_ = true;
};

}  // namespace beamlab
