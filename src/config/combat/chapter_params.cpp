/*
 * Reads the percentages by which a chapter changes its monsters and coins, and works out their
 * value at a given progress. Each record is parsed from its own JSON text, may then be shifted by
 * sandbox settings, and is clamped only when `GetValue` reads it. The stored numbers can therefore
 * lie outside the limits, which `FindOutOfRange` reports.
 */
#include "config/combat/chapter_params.h"

#include <algorithm>

#include "config/json_config_loader.h"
#include "config/parsing.h"
#include "engine/core/math.h"

namespace zarn::config {

int ChapterParamsRec::GetValue(int progress) const {
    // The sum is kept in 64 bits so that many large steps can't overflow before the clamp. With
    // initial -50, growth 10 and levels 3 and 6, progress 2 gives -50, 3 gives -40 and 6 gives
    // -30.
    int64_t value = initial;
    for (const int threshold : growthLevels) {
        // Stopping at the first level not yet reached relies on the ascending order.
        if (threshold > progress) break;
        value += growth;
    }
    return static_cast<int>(std::clamp<int64_t>(value, kLeastPercent, kMostPercent));
}

void ChapterParamsRec::AddInitialValue(int delta) {
    initial = SaturatingAdd(initial, delta);
}

bool ChapterParamsRec::LeavesRange() const {
    // The steps all go one way, so the ends are the value before the first and after the last.
    const int64_t last = initial + int64_t{growth} * std::ssize(growthLevels);
    const auto outside = [](int64_t value) { return value < kLeastPercent || value > kMostPercent; };
    return outside(initial) || outside(last);
}

ChapterParams ChapterParams::FromSceneResource(const ChapterResource& res) {
    return {ParseRec("enemyHp", res.enemyHpSettings), ParseRec("enemyDamage", res.enemyDamageSettings),
            ParseRec("enemyAttackSpeed", res.enemyAttackSpeedSettings),
            ParseRec("enemyMissileSpeed", res.enemyMissileSpeedSettings), ParseRec("coinDrop", res.coinDropSettings)};
}

ChapterParams ChapterParams::Standalone() {
    constexpr int kHalved = -50;
    ChapterParams params = FromSceneResource({});
    params.enemyHp.initial = params.enemyDamage.initial = kHalved;
    return params;
}

ChapterParamsRec ChapterParams::ParseRec(std::string id, std::string_view json) {
    if (json.empty()) return {std::move(id), 0, 0, {}};
    const CfgRecord rec = JsonConfigLoader::LoadRecFromString(json);
    return {std::move(id), Cfg::GetIntOrThrow(rec, "initial"), Cfg::GetIntOrThrow(rec, "growth"),
            ParseList<int>(Cfg::GetStringOrThrow(rec, "growthLevels"))};
}

const ChapterParamsRec* ChapterParams::FindOutOfRange() const {
    // The result points into this object, so it must not outlive it.
    for (const ChapterParamsRec* rec : {&enemyHp, &enemyDamage, &enemyAttackSpeed, &enemyMissileSpeed, &coinDrop})
        if (rec->LeavesRange()) return rec;
    return nullptr;
}

// The deltas are added to the current values, so a second call would shift them again. The coin
// drop is left as it is.
void ChapterParams::ApplySettings(const SandboxSettingsResource* settings) {
    if (!settings) return;
    enemyHp.AddInitialValue(settings->enemyInitialHpDelta);
    enemyDamage.AddInitialValue(settings->enemyInitialDamageDelta);
    enemyAttackSpeed.AddInitialValue(settings->enemyInitialAttackSpeedDelta);
    enemyMissileSpeed.AddInitialValue(settings->enemyInitialMissileSpeedDelta);
}

}  // namespace zarn::config
