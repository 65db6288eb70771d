#pragma once

namespace zarn::drive {

class Driver;

/// `characters pass|stop`: from here on, the windows of the characters by a chapter's exit are closed unused as soon
/// as they stand still (the fortune wheel after its free spin), so that long waits in a chapter are not held up.
void AddCharactersCommand(Driver& driver);

}  // namespace zarn::drive
