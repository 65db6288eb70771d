#pragma once

#include <string>
#include <vector>

#include "config/ability_type.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"

namespace zarn::battle {

class EventInteraction;

/// The characters that a chapter's levels may meet. A name is also the template of the character's object.
ZARN_ENUM(AdventureEventType, Angel, FortuneWheel, Merchant, Trainer);

/// Decides when the chapter's characters appear near a level's exit, places them, opens their windows when the hero
/// walks into them and gives the ability they hand out. A service.
class EventsController final : public Object {
public:
    static constexpr config::AbilityType AngelDefaultAbility = config::AbilityType::Heal;

    /// Listens for chapter starts and for the end of a chapter's loading.
    void Init();
    void OnNewGameStart(bool isResume);
    /// The first pick of a new chapter, then perhaps the trainer.
    void OnSceneLoaded();

    /// After a won level has counted: perhaps the fortune wheel, perhaps a merchant.
    void SpawnNpcOnWin();
    /// Places the character by the exit; logs an error when it cannot be made.
    void SpawnNpc(AdventureEventType type);
    /// Only for a player of the trainer's level, and with an advertisement or the server within reach.
    void SpawnTrainer();

    void StartFortuneWheelEvent(EventInteraction& interaction);
    void StartMerchantEvent(EventInteraction& interaction);
    void StartAngelEvent(EventInteraction& interaction);
    void StartTrainerEvent(EventInteraction& interaction);
    /// Gives the ability a character offered, and sends the character away.
    void OnAbilitySelected(config::AbilityType type, const Ref<EventInteraction>& character);
    /// A character's window has closed: the character goes, once, whatever else its window reports.
    void FinishEvent(const Ref<EventInteraction>& character);

    int LastWheelSpawnStage() const { return lastWheelSpawnStage_; }
    int CurrentMerchantIx() const { return currentMerchantIx_; }

private:
    Ref<EventInteraction> Meet(EventInteraction& interaction);

    /// The characters met whose windows have not yet given their outcome: after a boss, the wheel and a merchant stand
    /// together, and the hero meets both at once.
    std::vector<Ref<EventInteraction>> met_;
    int lastWheelSpawnStage_ = -1;
    int currentMerchantIx_ = 0;
    bool isNewGameStart_ = false;
    /// The chapter that is loading goes on from a save point.
    bool isResume_ = false;
};

}  // namespace zarn::battle
