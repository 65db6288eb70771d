/*
 * Feeds configuration files of three kinds to the loaders that the game uses. Two leading bytes
 * choose the kind and the one of its kind, and the rest is handed over as JSON text. A reader may
 * refuse at either of its stages, parsing or processing; other failures are faults. The shipped
 * data is loaded once and stays unchanged, so each input starts from the same state.
 */
#include "config/combat/chapter_def.h"
#include "config/combat/config_repository.h"
#include "config/combat/json_config_resolver.h"
#include "config/json_config_loader.h"
#include "config/resources/data_provider.h"
#include "config/resources/resource_manager.h"
#include "engine/core/assets.h"
#include "tests/fuzz/fuzz_target.h"

namespace zarn::fuzz {
namespace {

using namespace config;

// The first byte picks the kind of file, the second which one of its kind; the rest is the file.
enum Kind : uint8_t { kResourceTable, kCombatFolder, kChapter, kKindCount };
enum CombatFolder : uint8_t { kWeapons, kCreatures, kSkills, kFolderCount };
// Indexed by CombatFolder, so the two orders must match; the files in Amulets are the ones read as
// skills.
constexpr std::string_view kFolders[kFolderCount] = {"Weapons", "Creatures", "Amulets"};

struct Tables {
    Tables() {
        // A table's position in this list is the number that the second byte picks, for seeds and
        // runs alike.
        ForEachField(shipped, [&](auto table, auto&) { worksheets.emplace_back(table.Name()); });
        for (const auto& asset : JsonConfigLoader::LoadCollection("Configs/Weapons"))
            shippedWeapons.insert(shippedWeapons.end(), asset.values.begin(), asset.values.end());
    }

    /// The game reads a table, then checks and indexes every row of them all.
    void ReadTable(std::string_view worksheet, std::string_view json) const {
        // Works on a copy, as the input replaces one table among the shipped ones and the manager
        // then takes the whole set by move.
        DataProvider tables = shipped;
        if (Refused([&] { tables.LoadTable(worksheet, json); })) return;
        ResourceManager manager;
        // The result is dropped on purpose: a refusal is as good as success here, and Refused
        // still aborts on an allocation failure.
        Refused([&] { manager.Initialize(std::move(tables)); });
    }

    void ReadCombat(uint8_t folder, std::string_view json) const {
        ConfigRepository repository;
        CfgList records;
        if (Refused([&] { records = JsonConfigLoader::LoadCollectionFromString(json); })) return;
        Refused([&] {
            switch (folder) {
                case kWeapons: return JsonConfigResolver::ProcessWeapons(records, repository);
                case kCreatures:
                    // The shipped weapons go in first, so that creatures under test can find the
                    // weapons they refer to in an otherwise empty repository.
                    JsonConfigResolver::ProcessWeapons(shippedWeapons, repository);
                    return JsonConfigResolver::ProcessCreatures(records, repository);
                default: return JsonConfigResolver::ProcessActiveSkills(records, repository);
            }
        });
    }

    void ReadChapter(std::string_view json) const {
        Refused([&] { JsonChapterHelper::MakeChapterDef(JsonConfigLoader::LoadRecFromString(json)); });
    }

    void Run(ByteSpan input) const {
        // Both choosing bytes must be there; the file itself may be empty.
        if (input.size() < 2) return;
        const std::string json = TextOf(input.subspan(2));
        // The remainders keep any byte in range. Bytes 4 and 1 give 4 % 3 = 1, a combat folder,
        // and 1 % 3 = 1, the creatures.
        switch (input[0] % kKindCount) {
            case kResourceTable: return ReadTable(worksheets[input[1] % worksheets.size()], json);
            case kCombatFolder: return ReadCombat(input[1] % kFolderCount, json);
            case kChapter: return ReadChapter(json);
        }
    }

    std::vector<Bytes> Seeds() const {
        std::vector<Bytes> seeds;
        for (size_t i = 0; i < worksheets.size(); ++i) {
            const Bytes file = BytesOf(Assets::Read("Tables/" + worksheets[i] + ".json"));
            // The inner call adds the second byte and the outer one the first, so the kind ends up
            // in front. The index has to fit in a byte to pick the same table again.
            seeds.push_back(Tagged(kResourceTable, Tagged(static_cast<uint8_t>(i), file)));
        }
        for (uint8_t folder = 0; folder < kFolderCount; ++folder) {
            for (const auto& asset : JsonConfigLoader::LoadCollection("Configs/" + std::string(kFolders[folder])))
                seeds.push_back(Tagged(kCombatFolder, Tagged(folder, BytesOf(Assets::Read(asset.asset)))));
        }
        for (const auto& file : FilesUnder(Assets::Root() / "Configs" / "Chapters")) {
            const std::string name = std::filesystem::relative(file, Assets::Root()).string();
            // The 0 only fills the second byte, which chapters ignore but Run still strips.
            seeds.push_back(Tagged(kChapter, Tagged(0, BytesOf(Assets::Read(name)))));
        }
        return seeds;
    }

    const DataProvider shipped = DataProvider::Shipped();
    std::vector<std::string> worksheets;
    CfgList shippedWeapons;
};

std::unique_ptr<Tables> tables;

}  // namespace

Target TablesTarget() {
    return {
        .name = "tables",
        .about = "resource tables, combat configuration folders and chapter files",
        .prepare = [] { tables = std::make_unique<Tables>(); },
        .seeds = [] { return tables->Seeds(); },
        .run = [](ByteSpan input) { tables->Run(input); },
    };
}

}  // namespace zarn::fuzz
