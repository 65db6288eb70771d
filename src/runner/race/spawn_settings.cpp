/*
 * Places a character in a centred grid by its start index.
 */
#include "runner/race/spawn_settings.h"

namespace zarn::runner {

void BoxSpawnSettings::SetSpawnPositionAndRotation(Transform& t, int spawnIndex) const {
    const int cols = SpawnCols();
    const auto along = [](float margin, int count, int place) { return margin * (place - (count - 1) * 0.5f); };
    // For 30 players in 5 rows there are 6 columns; index 7 is column 1, row 1, at x -1.8 and z
    // -1.2 from the centre.
    t.SetPosition(pos_ + Vector3(along(spawnColMargin, cols, spawnIndex % cols), 0,
                                 along(spawnRowMargin, spawnRows, spawnIndex / cols)));
    t.SetRotation(Node().Rotation());
}

}  // namespace zarn::runner
