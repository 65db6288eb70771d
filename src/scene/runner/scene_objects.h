#pragma once

#include <string>

#include "config/combat/chapter_components.h"
#include "config/combat/chapter_def.h"
#include "engine/physics/collider.h"
#include "foundation/pools/object_pool_container.h"

namespace zarn::inline engine {
class TextRenderer;
}

namespace zarn::battle {

class Gateway;

/// The fixed parts of a chapter's scene, set by whoever builds it.
class SceneObjectContainer final : public Component {
public:
    /// Where a place of a chapter file is in the world.
    Vector3 ToWorld(const config::RelativeVector2& position) const {
        return position.ToVector3(gridOrigin->Position());
    }

    Ref<GameObject> rootSceneObject;  ///< Levels are made under it.
    Ref<ObjectPoolContainer> vfxPoolContainer;
    Ref<ObjectPoolContainer> pickupPoolContainer;  ///< Missiles and zones too.
    Ref<ObjectPoolContainer> creaturesPoolContainer;

    Ref<Gateway> gateway;
    Ref<TextRenderer> levelText;  ///< Its grandparent is the sign over the exit.
    Ref<GameObject> bossArch;
    Ref<GameObject> crownArch;
    Ref<GameObject> topCenterCollider;  ///< Blocks the exit until the level is won.

    Ref<BoxCollider> fullGround;
    Ref<GameObject> bottomCollider;
    Ref<GameObject> bottomBackground;
    Ref<GameObject> gridOrigin;
    Ref<GameObject> cameraBoundsObject;

    Ref<config::ChapterId> chapterId;
    Ref<config::ChapterDef> chapterDef;  ///< For a chapter without a file.
};

/// What the running chapter and level are made of, for makers and skills to look up.
class SceneObjects final : public Object {
public:
    static SceneObjects& Current();

    Ref<GameObject> playerObject;
    Ref<GameObject> rootSceneObject;
    Ref<GameObject> levelRoot;
    Ref<BoxCollider> walkArea;
    Ref<ObjectPoolContainer> vfxPoolContainer;
    Ref<ObjectPoolContainer> objectPoolContainer;  ///< Pickups, missiles and zones.
    /// For a chapter from a file, also an `IObjectPoolContainerEx<const CreatureDef*>`.
    Ref<IObjectPoolContainer> creaturesPoolContainer;
    Ref<IObjectPoolContainerEx<std::string>> meshesPoolContainer;
    Ref<config::CinematicModeSettings> cinematicModeSettings;
};

}  // namespace zarn::battle
