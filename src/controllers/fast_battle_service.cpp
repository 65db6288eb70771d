/*
 * Keeps a list of each chapter's fast-battle parameters, built once from the resource tables and
 * then read by index or chapter number.
 */
#include "controllers/fast_battle_service.h"

#include "config/resources/resource_manager.h"
#include "engine/core/error.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "model/profile/user_profile.h"

namespace zarn::controllers {

FastBattleService& FastBattleService::OnAppInit() {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    fastBattles_.clear();
    // Stops at the first number without a chapter, so index 0 is chapter 1. If chapter 4 were
    // absent, the list would end at chapter 3.
    for (int number = 1; const config::ChapterResource* chapter = resources.GetChapterSceneByNumber(number); ++number)
        fastBattles_.push_back(config::FastBattleParams::Of(*chapter));
    return *this;
}

const config::FastBattleParams& FastBattleService::GetFastBattleByIndex(int index) const {
    if (index < 0 || index >= FastBattleCount()) throw Error("No fast battle of index " + std::to_string(index));
    return fastBattles_[index];
}

bool FastBattleService::IsFastBattleAllowed(const model::UserProfile& profile) {
    // A player still in chapter 1 is refused even when the setting is on.
    return GameSettings::Current().FastBattleEnabled && profile.currentChapter > 1;
}

}  // namespace zarn::controllers
