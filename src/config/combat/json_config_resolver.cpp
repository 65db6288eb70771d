/*
 * Loads three folders of records into a repository, one folder after another. ProcessFolder runs a
 * handler over each asset in a folder, and the handler passes each record through ForEachRecord to
 * a reader and adds the result. Errors travel the other way: the record number and then the asset
 * name are appended on the way up, and ProcessAll catches the result.
 */
#include "config/combat/json_config_resolver.h"

#include "config/combat/config_repository.h"
#include "config/combat/json_def_readers.h"
#include "config/json_config_loader.h"
#include "engine/core/error.h"
#include "foundation/game_register.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/metric.h"

namespace zarn::config {
namespace {

using Processor = void (*)(const CfgList&, ConfigRepository&);

template <class Function>
void ForEachRecord(const CfgList& records, Function process) {
    for (size_t i = 0; i < records.size(); ++i) {
        try {
            process(records[i].As<CfgRecord>());
        } catch (const std::exception& e) {
            // Records are numbered from 1 in the message: index 2 gives "In record 3", to which
            // ProcessFolder adds the asset.
            throw Error(Format("{0} In record {1}", e.what(), i + 1));
        }
    }
}

void ProcessFolder(std::string metricName, std::string_view folder, Processor process, ConfigRepository& repo) {
    const Metric metric = Metric::Start(std::move(metricName));
    for (const auto& [asset, records] : JsonConfigLoader::LoadCollection(folder)) {
        try {
            process(records, repo);
        } catch (const std::exception& e) {
            throw Error(Format("{0} of {1}", e.what(), asset));
        }
    }
    metric.Stop();
}

}  // namespace

void JsonConfigResolver::ProcessAll() {
    ProcessAll(GameRegister::Get<ConfigRepository>());
}

void JsonConfigResolver::ProcessAll(ConfigRepository& repo) {
    try {
        // One try block covers all three folders, so a failure in the weapons also keeps the
        // creatures and active skills from being loaded.
        ProcessFolder("weapons load", "Configs/Weapons", ProcessWeapons, repo);
        ProcessFolder("creatures load", "Configs/Creatures", ProcessCreatures, repo);
        ProcessFolder("active skills load", "Configs/Amulets", ProcessActiveSkills, repo);
    } catch (const std::exception& e) {
        Console::Write(LogType::Error, std::string("Failed to load configs: ") + e.what(), TraceOf(e));
        DebugUtils::reportBug(e, true, false);
    }
}

void JsonConfigResolver::ProcessWeapons(const CfgList& records, ConfigRepository& repo) {
    // Each definition is added before the next record is read, so a record can refer to an earlier
    // one in its own list.
    ForEachRecord(records, [&](const CfgRecord& rec) { repo.AddSkillDef(JsonSkillHelper::MakeSkillDef(rec, repo)); });
}

void JsonConfigResolver::ProcessCreatures(const CfgList& records, ConfigRepository& repo) {
    ForEachRecord(records,
                  [&](const CfgRecord& rec) { repo.AddCreatureDef(JsonCreatureHelper::MakeCreatureDef(rec, repo)); });
}

void JsonConfigResolver::ProcessActiveSkills(const CfgList& records, ConfigRepository& repo) {
    ForEachRecord(
        records, [&](const CfgRecord& rec) { repo.AddActiveSkillDef(JsonActiveSkillHelper::MakeSkillDef(rec, repo)); });
}

}  // namespace zarn::config
