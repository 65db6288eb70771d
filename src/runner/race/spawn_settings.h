#pragma once

#include "engine/core/game_object.h"

namespace zarn::runner {

/// Turns a start index into a place around its own object.
class SpawnSettings : public Component {
public:
    virtual void SetSpawnPositionAndRotation(Transform& t, int spawnIndex) const = 0;

    int maxPlayers = 30;

protected:
    const Vector3 pos_ = Node().Position();
};

/// A grid along the world's axes, filled row by row from its smallest x and z.
class BoxSpawnSettings : public SpawnSettings {
public:
    void SetSpawnPositionAndRotation(Transform& t, int spawnIndex) const override;
    int SpawnCols() const { return CeilToInt(static_cast<float>(maxPlayers) / static_cast<float>(spawnRows)); }

    int spawnRows = 5;
    float spawnColMargin = 1.2f;
    float spawnRowMargin = 1.2f;
};

/// Leaves the characters where their template put them.
class CircleSpawnSettings : public SpawnSettings {
public:
    void SetSpawnPositionAndRotation(Transform&, int) const override {}

    Ref<GameObject> spawnCircleCenter;
};

}  // namespace zarn::runner
