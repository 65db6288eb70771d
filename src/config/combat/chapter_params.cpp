#include "config/combat/chapter_params.h"

#include "config/json_config_loader.h"
#include "config/parsing.h"

namespace zarn::config {

int ChapterParamsRec::GetValue(int progress) const {
    int value = initial;
    for (const int threshold : growthLevels) {
        if (threshold > progress) break;
        value += growth;
    }
    return value;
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

void ChapterParams::ApplySettings(const SandboxSettingsResource* settings) {
    if (!settings) return;
    enemyHp.AddInitialValue(settings->enemyInitialHpDelta);
    enemyDamage.AddInitialValue(settings->enemyInitialDamageDelta);
    enemyAttackSpeed.AddInitialValue(settings->enemyInitialAttackSpeedDelta);
    enemyMissileSpeed.AddInitialValue(settings->enemyInitialMissileSpeedDelta);
}

}  // namespace zarn::config
