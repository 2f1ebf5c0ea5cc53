#include "ui_kit/pointer_events.hpp"

#include <vector>

namespace beamlab {

MouseState AwaitRelease(Console& console) {
  std::vector<Key> typed;
  MouseState state = console.ReadPointer();
  while (state.left) {
    const std::optional<InputEvent> event = console.NextEvent(true);
    if (event->kind == InputEvent::Kind::kKey) {
      typed.push_back(event->key);
    } else {
      state = event->mouse;
    }
  }
  for (auto key = typed.rbegin(); key != typed.rend(); ++key) console.UnreadKey(*key);
  return state;
}

}  // namespace beamlab
