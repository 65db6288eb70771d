#pragma once

namespace zarn::drive {

/// A screen with one of every widget and every block of the kit, on four pages over the game, so that a script can try
/// them and take their pictures. Its "Status" label tells what happened last. Showing it again starts it afresh.
void ShowWidgetGallery();

}  // namespace zarn::drive
