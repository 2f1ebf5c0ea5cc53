#include "terminal/terminal_mouse.hpp"

#include <gtest/gtest.h>

#include <curses.h>

namespace beamlab {
namespace {

MouseState At(int row, int column, bool left = false, bool right = false) { return {row, column, left, right}; }

void ExpectStates(const std::vector<MouseState>& states, const std::vector<MouseState>& expected) {
  ASSERT_EQ(states.size(), expected.size());
  for (size_t i = 0; i < states.size(); ++i) {
    EXPECT_EQ(states[i].row, expected[i].row) << "state " << i;
    EXPECT_EQ(states[i].column, expected[i].column) << "state " << i;
    EXPECT_EQ(states[i].left, expected[i].left) << "state " << i;
    EXPECT_EQ(states[i].right, expected[i].right) << "state " << i;
  }
}

TEST(TerminalMouse, PressAndReleaseAreOneStateEach) {
  ExpectStates(MouseStatesFromEvent(BUTTON1_PRESSED, 9, 4, At(1, 1)), {At(5, 10, true)});
  ExpectStates(MouseStatesFromEvent(BUTTON1_RELEASED, 9, 4, At(5, 10, true)), {At(5, 10)});
  ExpectStates(MouseStatesFromEvent(BUTTON3_PRESSED, 0, 0, At(5, 10)), {At(1, 1, false, true)});
  ExpectStates(MouseStatesFromEvent(BUTTON3_RELEASED, 0, 0, At(1, 1, false, true)), {At(1, 1)});
}

TEST(TerminalMouse, AClickIsDownThenUp) {
  ExpectStates(MouseStatesFromEvent(BUTTON1_CLICKED, 79, 24, At(1, 1)), {At(25, 80, true), At(25, 80)});
  ExpectStates(MouseStatesFromEvent(BUTTON1_PRESSED | BUTTON1_RELEASED, 2, 3, At(1, 1)), {At(4, 3, true), At(4, 3)});
  ExpectStates(MouseStatesFromEvent(BUTTON1_DOUBLE_CLICKED, 2, 3, At(4, 3)), {At(4, 3, true), At(4, 3)});
  ExpectStates(MouseStatesFromEvent(BUTTON3_CLICKED, 2, 3, At(4, 3)), {At(4, 3, false, true), At(4, 3)});
}

TEST(TerminalMouse, AMovementKeepsTheButtons) {
  ExpectStates(MouseStatesFromEvent(REPORT_MOUSE_POSITION, 20, 10, At(5, 10, true)), {At(11, 21, true)});
  ExpectStates(MouseStatesFromEvent(REPORT_MOUSE_POSITION, 20, 10, At(11, 21, true)), {});
}

}  // namespace
}  // namespace beamlab
