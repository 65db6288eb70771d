#pragma once

#include <optional>

#include "config/combat/chapter_def.h"
#include "controllers/abstract_controller.h"
#include "engine/core/math.h"
#include "model/profile/scene_data.h"
#include "protocol/profile/merchants.h"

namespace zarn::inline engine {
class BoxCollider;
}

namespace zarn::controllers {

/// Where a run meets the merchants that the profile lists, and what they offer. Nothing here asks the server.
class MerchantController : public AbstractController {
public:
    /// Once for each new run, when its chapter is known: types the stages, and gives some free ones in the middle to
    /// merchants.
    void GenerateMerchantsOnChapter(model::SceneData& sceneData, const config::IChapterDef& chapter);
    /// The profile's merchants that have something for this run and have not been met in it.
    void PrepareAvailableMerchants(model::SceneData& sceneData) const;

    /// The merchant's first group of offers that fits the run's chapter and hero.
    static std::optional<protocol::MerchantChapterStructure> GetSlotByChapterAndHero(
        const protocol::MerchantStructure& merchant, const model::SceneData& sceneData);
    /// The player has seen this group: the merchant loses it, in the run and in the profile.
    void RemoveSlotAndValidateMerchants(const std::optional<protocol::MerchantChapterStructure>& group,
                                        const protocol::MerchantStructure& merchant, model::SceneData& sceneData);

    /// Just inside the far edge of the stage's walk area.
    static Vector3 GetMerchantPosition(const BoxCollider* walkArea);

private:
    static void UpdateAvailableMerchants(model::SceneData& sceneData);
};

}  // namespace zarn::controllers
