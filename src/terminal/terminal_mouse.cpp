#include "terminal/terminal_mouse.hpp"

#include <curses.h>

#include <type_traits>

namespace beamlab {

static_assert(std::is_same_v<mmask_t, std::uint32_t>, "ncurses mouse masks are passed as 32-bit values");

namespace {

struct ButtonBits {
  mmask_t pressed;
  mmask_t released;
  mmask_t clicked;  // any click: single, double or triple
};

constexpr ButtonBits kLeft = {BUTTON1_PRESSED, BUTTON1_RELEASED,
                              BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED};
constexpr ButtonBits kRight = {BUTTON3_PRESSED, BUTTON3_RELEASED,
                               BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED};

// Appends the states that one button's bits stand for, changing `state` along.
void AddButtonStates(std::uint32_t buttons, const ButtonBits& bits, bool MouseState::*button, MouseState& state,
                     std::vector<MouseState>& states) {
  const bool pressed = (buttons & (bits.pressed | bits.clicked)) != 0;
  const bool released = (buttons & (bits.released | bits.clicked)) != 0;
  if (pressed) {
    state.*button = true;
    states.push_back(state);
  }
  if (released) {
    state.*button = false;
    states.push_back(state);
  }
}

}  // namespace

std::vector<MouseState> MouseStatesFromEvent(std::uint32_t buttons, int x, int y, const MouseState& before) {
  MouseState state = before;
  state.row = y + 1;
  state.column = x + 1;
  std::vector<MouseState> states;
  AddButtonStates(buttons, kLeft, &MouseState::left, state, states);
  AddButtonStates(buttons, kRight, &MouseState::right, state, states);
  if (states.empty() && (state.row != before.row || state.column != before.column)) states.push_back(state);
  return states;
}

}  // namespace beamlab
