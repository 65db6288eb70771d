/*
 * Converts a chapter run to its stored form and back. The two directions mirror each other, so a
 * field added to one needs its partner in the other, or it is lost on resuming. Run fields without
 * a stored counterpart, such as `enemiesKilled`, come back with their defaults.
 */
#include "model/profile/save_point.h"

namespace zarn::model {

SavePoint::SavePoint(const SceneData& run)
    : sceneId(run.sceneId),
      isTutorialRun(run.isTutorialRun),
      hero(run.hero),
      startTimePoint(run.startTimePoint),
      generatedEquipmentDrop(run.dropLayout.GetDrops<protocol::EquipmentItem>()),
      generatedScrollDrop(run.dropLayout.GetDrops<protocol::ScrollItem>()),
      stageProgress(run.stageProgress),
      passedLevelsId(run.passedLevelsId),
      passedPrefabs(run.passedPrefabs),
      currentHp(run.lastChapterHp),
      currentCharge(run.lastChapterCharge),
      coins(run.coins),
      experience(run.experience),
      abilities(run.abilities),
      abilityPicks(run.abilityPicks),
      scrollLoot(run.scrolls),
      bonusLoot(run.bonuses),
      equipmentLoot(run.items),
      wastedLives(run.wastedLives),
      purchasedLives(run.purchasedLives),
      lastChanceUsed(run.lastChanceUsed),
      metMerchants(run.metMerchants),
      stageTypes(run.stageTypes) {}

SceneData SavePoint::ToSceneData(const std::optional<protocol::HeroStructure>& fallbackHero) const {
    // The stored form has no game state: what it holds is a chapter, so the state is set here.
    SceneData run(sceneId, GameState::draskel);
    run.isTutorialRun = isTutorialRun;
    // A saved hero wins, so the run goes on with the equipment it began with.
    run.hero = hero ? hero : fallbackHero;
    run.startTimePoint = startTimePoint;
    run.dropLayout.AddDrops(generatedEquipmentDrop, true);
    run.dropLayout.AddDrops(generatedScrollDrop, false);
    run.stageProgress = stageProgress;
    run.passedLevelsId = passedLevelsId;
    run.passedPrefabs = passedPrefabs;
    run.lastChapterHp = currentHp;
    run.lastChapterCharge = currentCharge;
    run.coins = coins;
    run.experience = experience;
    run.abilities = abilities;
    run.abilityPicks = abilityPicks;
    run.scrolls = scrollLoot;
    run.bonuses = bonusLoot;
    run.items = equipmentLoot;
    run.wastedLives = wastedLives;
    run.purchasedLives = purchasedLives;
    run.lastChanceUsed = lastChanceUsed;
    // A null set would replace the one that `SceneData` creates for itself and break its rule that
    // the pointer is never null.
    if (metMerchants) run.metMerchants = metMerchants;
    run.stageTypes = stageTypes;
    return run;
}

}  // namespace zarn::model
