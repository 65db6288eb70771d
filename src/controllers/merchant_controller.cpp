/*
 * Fills a run's stage types from its chapter, turns some default stages into merchant stages by
 * chance, and keeps the list of merchants that the run can still meet. That list holds filtered
 * copies of the profile's merchants, and its size decides how many stages are sought. When a group
 * of offers is spent, it leaves both lists, the run's list is filtered again and the profile is
 * saved.
 */
#include "controllers/merchant_controller.h"

#include "config/resources/resource_manager.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/random_source.h"
#include "engine/physics/collider.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"

namespace zarn::controllers {

using config::StageType;
using protocol::MerchantChapterStructure;
using protocol::MerchantStructure;

namespace {

// Merchants stand in the middle of a chapter, never too close together.
constexpr float MerchantMinStageCoeff = 0.2f;
constexpr float MerchantMaxStageCoeff = 0.8f;
// The comparison is `<=`, so within one pass a merchant at stage 5 rules out stages 6 to 8, and 9
// is the next possible one.
constexpr int MerchantStageMinInterval = 3;
constexpr float MerchantStartSpawnChance = 0.2f;
constexpr int MerchantGenerateAttempts = 10;
/// Metres from the far edge of the walk area.
constexpr float MerchantSpawnPointOffset = 0.8f;

void TypeStages(std::vector<StageType>& types, const config::IChapterDef& chapter) {
    const auto set = [&types](int stage, StageType type) {
        // A definition may name stages that the chapter doesn't have; these are ignored.
        if (stage >= 0 && stage < static_cast<int>(types.size())) types[stage] = type;
    };
    for (const config::ChapterStagesDef& stages : chapter.stageDefs) {
        if (stages.fromStage == stages.toStage) {
            set(stages.fromStage, stages.stageType);
        } else {
            // The end of a range is exclusive: from 3 to 6 types stages 3, 4 and 5. Equal bounds,
            // handled above, mean that single stage.
            for (int stage = stages.fromStage; stage < stages.toStage; ++stage) set(stage, stages.stageType);
        }
    }
    if (chapter.bossDef) {
        // Bosses are written last, so they win over a range that covers the same stage.
        for (const int stage : chapter.bossDef->stages) set(stage, StageType::Boss);
    }
}

/// One pass over the stages; gives how many merchants are still to be placed.
int PlaceMerchants(std::vector<StageType>& types, int count, int first, int last) {
    int lastPlaced = 0;
    for (int stage = 0; count > 0 && stage < static_cast<int>(types.size()); ++stage) {
        if (stage < first || stage > last || types[stage] != StageType::Default) continue;
        if (RandomSource::Shared().Value() > MerchantStartSpawnChance) continue;
        if (lastPlaced > 0 && stage - lastPlaced <= MerchantStageMinInterval) continue;
        types[stage] = StageType::Merchant;
        --count;
        lastPlaced = stage;
    }
    return count;
}

}  // namespace

void MerchantController::GenerateMerchantsOnChapter(model::SceneData& sceneData, const config::IChapterDef& chapter) {
    const config::ChapterResource* resource = Get<config::ResourceManager>().GetChapterSceneByNumber(sceneData.sceneId);
    // Without a resource the run gets no stages, so no merchant can be placed and those available
    // end up in the error below.
    const int stageCount = resource ? resource->stages : 0;
    sceneData.stageTypes.assign(stageCount, StageType::Default);
    TypeStages(sceneData.stageTypes, chapter);

    // Has to come before the count is taken, since it fills `availableMerchants` from the profile.
    PrepareAvailableMerchants(sceneData);
    int left = static_cast<int>(sceneData.availableMerchants.size());
    // Both bounds are cut down to whole stages and are inclusive: with 12 stages, 2.4 and 9.6
    // become stages 2 to 9.
    const int first = static_cast<int>(static_cast<float>(stageCount) * MerchantMinStageCoeff);
    const int last = static_cast<int>(static_cast<float>(stageCount) * MerchantMaxStageCoeff);
    // A pass can leave merchants over because its draws are random, so it is repeated up to ten
    // times. Stages taken earlier are no longer `Default` and can't be taken twice.
    for (int attempt = 0; left > 0 && attempt < MerchantGenerateAttempts; ++attempt) {
        left = PlaceMerchants(sceneData.stageTypes, left, first, last);
    }
    if (left > 0) {
        MobileLogger::logError(
            Format("Не удалось расставить всех торговцев на уровнях, количество нерасставленных: {0}", left));
    }
}

void MerchantController::PrepareAvailableMerchants(model::SceneData& sceneData) const {
    sceneData.availableMerchants = profile_.merchants;
    UpdateAvailableMerchants(sceneData);
}

void MerchantController::UpdateAvailableMerchants(model::SceneData& sceneData) {
    std::erase_if(sceneData.availableMerchants, [&sceneData](const MerchantStructure& merchant) {
        // A merchant stays if some group fits the run and its type has not been met.
        // `metMerchants` must be set before this runs.
        return !GetSlotByChapterAndHero(merchant, sceneData) || sceneData.metMerchants->contains(merchant.type);
    });
}

std::optional<MerchantChapterStructure> MerchantController::GetSlotByChapterAndHero(const MerchantStructure& merchant,
                                                                                    const model::SceneData& sceneData) {
    const config::ChapterResource* chapter =
        GameRegister::Get<config::ResourceManager>().GetChapterSceneByNumber(sceneData.sceneId);
    const int chapterNumber = chapter ? chapter->chapterNumber : sceneData.sceneId;
    // A run without a hero has id 0, which matches just the groups that are open to every hero.
    const int heroId = sceneData.hero ? sceneData.hero->id : 0;
    const auto found = std::ranges::find_if(merchant.slotsByChapter, [&](const MerchantChapterStructure& group) {
        // Zero in a group means any chapter or any hero. The first match wins, so the order of the
        // groups matters.
        return (group.chapter == 0 || group.chapter == chapterNumber) && (group.heroId == 0 || group.heroId == heroId);
    });
    if (found == merchant.slotsByChapter.end()) return std::nullopt;
    return *found;
}

void MerchantController::RemoveSlotAndValidateMerchants(const std::optional<MerchantChapterStructure>& group,
                                                        const MerchantStructure& merchant,
                                                        model::SceneData& sceneData) {
    if (!group) return;
    // The run holds copies, so the group leaves both the run's merchant and the profile's.
    const MerchantStructure seen = merchant;
    // Both searches compare with the copy, because `merchant` may itself be an element of one of
    // these lists and would change when its group is erased.
    const auto removeGroup = [&](std::vector<MerchantStructure>& merchants) {
        const auto found = std::ranges::find(merchants, seen);
        if (found == merchants.end()) return;
        const auto slot = std::ranges::find(found->slotsByChapter, *group);
        if (slot != found->slotsByChapter.end()) found->slotsByChapter.erase(slot);
    };
    removeGroup(profile_.merchants);
    removeGroup(sceneData.availableMerchants);
    // A merchant whose last fitting group has just gone leaves the run here.
    UpdateAvailableMerchants(sceneData);
    PersistProfile();
}

Vector3 MerchantController::GetMerchantPosition(const BoxCollider* walkArea) {
    if (!walkArea) {
        MobileLogger::logWarning("Couldn't align merchant: walkArea is missing!");
        return {};
    }
    const Vector3 position = walkArea->Node().Position();
    const Vector3 center = walkArea->Center();
    // The depth is the middle of the area plus half its size, less the offset: a middle at 10 and
    // a size of 6 give 10 + 3 - 0.8 = 12.2. The height is 0 whatever the area's own height is.
    return {position.x + center.x, 0, position.z + center.z + walkArea->Size().z * 0.5f - MerchantSpawnPointOffset};
}

}  // namespace zarn::controllers
