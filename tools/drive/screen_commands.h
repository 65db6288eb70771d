#pragma once

namespace zarn::drive {

class Driver;

/// The commands that touch the screen and look at it. Every driver has them.
void AddScreenCommands(Driver& driver);

}  // namespace zarn::drive
