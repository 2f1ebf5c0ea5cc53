// The menu loop: the kit reads keys and mouse, and every menu choice or shortcut runs one
// command inside the command wrapper, which also catches a fault that abandons the command.
#pragma once

#include <functional>

#include "shell/app.hpp"

namespace beamlab {

// Runs menu choices until the user has asked to quit and confirmed it.
void MenuLoop(App& app);

inline constexpr const char* kInternalFaultMessage = "The command stopped on an internal fault; the design is kept";
inline constexpr const char* kOutOfMemoryMessage = "The command ran out of memory; the design is kept";

// The command wrapper: text cursor shown and the list choice forgotten before the command;
// a fault inside it abandons the command and tells the user why in an error box (an engine
// fault's reason, or what came of any other exception); afterwards the normal colours and
// HelpContext 6.
void CommandWrapper(App& app, const std::function<void()>& command);

// RunCommand of `menu`, `item` inside the command wrapper.
void RunWrappedCommand(App& app, int menu, int item);

}  // namespace beamlab
