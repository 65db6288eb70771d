/*
 * Keeps the player's profile in a table of two rows: row 0 is the record of the last sync, row 1
 * the profile as this device has it. RestoreFromStructure carries a record into the registry's
 * profile and ConvertToStructure carries the profile back, so a new field has to go into both.
 * Load reads row 1, Persist rewrites it, and OnSync replaces both rows. When the rows are missing,
 * DoWipe builds both from the profile in memory.
 */
#include "controllers/tables/user_profile_dao.h"

#include <algorithm>

#include "config/resources/resource_manager.h"
#include "controllers/tables/abstract_dao_internal.h"
#include "engine/core/console.h"
#include "engine/core/localization.h"
#include "engine/core/type_name.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/random/random_utils.h"
#include "foundation/timing/time_utils.h"
#include "model/profile/user_profile.h"

namespace zarn::controllers {

template class AbstractDao<EmptyHeader, protocol::UserProfileStructure>;

using namespace protocol;

namespace {

constexpr int16_t kInitialSkins[] = {1, 2};
constexpr int kNewEnergy = 35;
constexpr int kNewCoins = 100;
constexpr int kNewCredits = 100;
/// A new player's first epic chest for a video waits a week.
constexpr int32_t kEpicChestVideoDelay = 10080;
constexpr std::string_view kEpicChestVideoKey = "chest.epic.1";

model::UserProfile& Profile() {
    return GameRegister::Get<model::UserProfile>();
}

// Works on the profile it is given and not on Profile(), because CreateProfile calls it before the
// registry has the new object.
void InitProfile(model::UserProfile& profile) {
    profile.id = 0;
    profile.SetEnergy(kNewEnergy);
    profile.lastEnergyUpdateTime = 0;
    profile.level = 1;
    profile.experience = 0;
    profile.credits = kNewCredits;
    profile.SetCoins(kNewCoins);
    profile.rating = profile.maxRating = 0;
    profile.currentChapter = 1;
    profile.chapterProgress = 0;
    profile.talentUpgradeCount = 0;
    // The delay is 7 * 24 * 60 = 10080, so these times count minutes. The entry stands as if a
    // video had been watched for a time one week ahead.
    profile.advertisingPurchases = {{std::string(kEpicChestVideoKey), TimeUtils::Current() + kEpicChestVideoDelay}};
    profile.offerPayments = {};
    profile.advertisingCountPurchases = {};
    profile.talents = {};
    profile.backpack = {};
    profile.scrolls = {};
    profile.bonuses = {};
    profile.stageRewardsTaken = {};
    profile.unlockedSkins = {std::begin(kInitialSkins), std::end(kInitialSkins)};
    // A positive setting fixes the hero; zero or less draws one of the initial skins, which the
    // line above has unlocked.
    const int chosenHero = GameSettings::Current().InitialHeroId;
    profile.currentHeroId = chosenHero > 0 ? static_cast<int16_t>(chosenHero) : RandomUtils::GetRandom(kInitialSkins);
    profile.lastPaymentTime = 0;
    profile.merchants = {};
}

/// Items of a kind that this version doesn't know can't be worn, but they are the player's all the same.
void StripUnknownEquipment(EquipmentSlots& equipment, std::vector<EquipmentItem>& backpack) {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    for (std::optional<EquipmentItem>& slot : equipment) {
        if (!slot) continue;
        // A slot of a known kind stays as it is. Only items whose resource is the unknown
        // placeholder go on to the backpack.
        if (!dynamic_cast<const config::UnknownCurrencyResource*>(&resources.GetCurrencyResource(slot->currency)))
            continue;
        MobileLogger::logWarning(
            Format("Stripped unknown equipment {0} lev.{1}", CurrencyTypeX::Id(slot->currency), slot->level), true);
        backpack.push_back(std::move(*slot));
        // Moving the item out leaves the optional engaged, so the slot must be emptied explicitly
        // or it would still count as worn.
        slot.reset();
    }
}

// Changes the source too: unknown equipment moves from its slots to its backpack. OnSync stores
// the source afterwards, so its rows hold the moved items as well.
void RestoreFromStructure(model::UserProfile& profile, UserProfileStructure& source, bool restoreEnergy) {
    profile.id = source.id;
    profile.nickname = source.playerPrefs ? source.playerPrefs->name : std::string();
    profile.SetLevel(source.level);
    profile.experience = source.exp;
    profile.SetCoins(source.coins);
    profile.SetCredits(source.credits);
    profile.SetRating(source.rating);
    // The energy and the time of its last update belong together, so both are taken or both are
    // left.
    if (restoreEnergy) {
        profile.SetEnergy(source.energy);
        profile.lastEnergyUpdateTime = source.energyUpdateTime;
    }
    profile.SetAdsAndOffers(source.adsAndOffersStructure);
    profile.currentChapter = source.currentChapter;
    profile.chapterProgress = source.currentStage;
    profile.maxRating = source.maxRating;
    profile.stageRewardsTaken = {source.stageRewards.begin(), source.stageRewards.end()};
    profile.talents = {};
    // The map is emptied first, so talents absent from the record vanish; if a talent is listed
    // twice, the later level wins.
    for (const TalentItem& talent : source.talents) profile.talents[talent.talent] = talent.level;
    profile.talentUpgradeCount = source.talentUpgradeCount;
    if (source.equipment.empty()) {
        profile.equipments = EquipmentSlots(kEquipmentSlotCount);
    } else {
        // Has to run before the backpack is copied below, or the stripped items would be missing
        // from the profile.
        StripUnknownEquipment(source.equipment, source.backpack);
        profile.equipments = source.equipment;
        // A record with fewer slots gains empty ones, and one with more is cut, so the profile
        // ends up with exactly kEquipmentSlotCount slots.
        profile.equipments.resize(kEquipmentSlotCount);
    }
    // A record that has no list of skins at all gets the initial ones; a list that is present but
    // empty stays empty.
    profile.unlockedSkins =
        source.unlockedSkins.value_or(std::set<int16_t>(std::begin(kInitialSkins), std::end(kInitialSkins)));
    // The hero is read from skin, not from the record's currentHeroId. A skin of 0 or less becomes
    // hero 1, while 2 stays 2.
    profile.SetCurrentHero(source.skin > 1 ? source.skin : 1);
    profile.backpack = source.backpack;
    profile.SetScrolls(source.scrolls);
    profile.bonuses = {};
    for (const BonusItem& bonus : source.bonuses) profile.bonuses[bonus.bonus] = bonus.count;
    profile.abGroup = config::ABTestGroup::RestoreFromString(source.abGroup);
    // The group may be null after the restore, hence the empty name in that case.
    Console::Log("UserProfileDao RestoreFromStructure: abGroup.name=" + (profile.abGroup ? profile.abGroup->name : ""));
    profile.inventoryHasBeenUnlocked = source.inventoryBeenUnlocked;
    profile.merchants = source.merchants;
    profile.guaranteedEpicAwardStatus = source.guaranteedEpicAwardStatus;
    profile.lastPaymentTime = source.lastPaymentTime;
    profile.chests = ChestItem::DeepClone(source.chests);
}

// Builds a whole record from the profile without changing it. The hero is written to both
// currentHeroId and skin, and RestoreFromStructure reads the latter. The chests are cloned in both
// directions, so that the record and the profile don't share them.
UserProfileStructure ConvertToStructure(const model::UserProfile& profile) {
    return {
        .id = profile.id,
        .playerPrefs = PlayerPrefsRecord{.lang = Localization::CurrentLanguage(), .name = profile.nickname},
        .level = profile.level,
        .exp = profile.experience,
        .coins = profile.coins,
        .credits = profile.credits,
        .energy = profile.energy,
        .rating = profile.rating,
        .maxRating = profile.maxRating,
        .energyUpdateTime = static_cast<int32_t>(profile.lastEnergyUpdateTime),
        .currentChapter = static_cast<int16_t>(profile.currentChapter),
        .currentStage = static_cast<int16_t>(profile.chapterProgress),
        .stageRewards = {profile.stageRewardsTaken.begin(), profile.stageRewardsTaken.end()},
        .talents = TalentItem::Serialize(profile.talents),
        .talentUpgradeCount = profile.talentUpgradeCount,
        .equipment = profile.equipments,
        .currentHeroId = profile.currentHeroId,
        .skin = profile.currentHeroId,
        .unlockedSkins = profile.unlockedSkins,
        .backpack = profile.backpack,
        .scrolls = ScrollItem::Serialize(profile.scrolls),
        .bonuses = BonusItem::Serialize(profile.bonuses),
        .adsAndOffersStructure = AdsAndOffersStructure{.advertisingPurchases = profile.advertisingPurchases,
                                                       .advertisingCountPurchases = profile.advertisingCountPurchases,
                                                       .offerPayments = profile.offerPayments},
        .abGroup = config::ABTestGroup::SerializeToString(profile.abGroup),
        .inventoryBeenUnlocked = profile.inventoryHasBeenUnlocked,
        .merchants = profile.merchants,
        .guaranteedEpicAwardStatus = profile.guaranteedEpicAwardStatus,
        .lastPaymentTime = profile.lastPaymentTime,
        .chests = ChestItem::DeepClone(profile.chests)};
}

}  // namespace

std::unique_ptr<model::UserProfile> UserProfileDao::CreateProfile() {
    auto profile = std::make_unique<model::UserProfile>();
    InitProfile(*profile);
    return profile;
}

void UserProfileDao::Load() {
    try {
        AbstractDao::Load();
        // Any count other than two means a new or incomplete table. The rows are then rebuilt from
        // the profile in memory, which isn't reset.
        if (RowCount() == 2) {
            RestoreFromStructure(Profile(), Item(1), true);
        } else {
            DoWipe(true, false);
        }
    } catch (const std::exception& error) {
        // The exception ends here, so the game goes on with the profile that is in memory.
        MobileLogger::logError("Error loading " + TypeName(typeid(*this)), error, true);
        DebugUtils::reportBug(error, false);
    }
}

// Opening the table here would restore its rows over the change that is to be written.
void UserProfileDao::Persist() {
    if (!IsOpen()) return;
    // Without both rows there is no row 1 to replace. DoWipe creates the pair from the current
    // profile and writes it, so nothing is left to do after it.
    if (RowCount() < 2) return DoWipe(true, false);
    // Row 0 is left alone, so the record of the last sync outlives local saves.
    Item(1) = ConvertToStructure(Profile());
    AbstractDao::Persist();
}

void UserProfileDao::Wipe(bool persist) {
    DoWipe(persist, true);
}

// The record comes by value because the restore may rearrange its equipment before it is stored.
void UserProfileDao::OnSync(UserProfileStructure profileSync, bool syncEnergy) {
    // Opened first, since opening restores the stored profile.
    std::vector<UserProfileStructure>& rows = Body();
    RestoreFromStructure(Profile(), profileSync, syncEnergy);
    rows = {profileSync, profileSync};
    // The base version writes the rows as they stand. This class's own Persist would first rebuild
    // row 1 from the profile.
    AbstractDao::Persist();
    // The profile kept the energy of the device, and so does the local row.
    if (!syncEnergy) Persist();
}

const UserProfileStructure& UserProfileDao::LastSyncStruct() {
    // An empty table would have no row 0 to return, so the pair is made first, and row 0 then
    // describes the current profile.
    if (RowCount() < 2) DoWipe(true, false);
    return Item(0);
}

void UserProfileDao::OnServerEnergy(int change) {
    if (RowCount() < 2) DoWipe(true, false);
    // The sum is made in 64 bits and then clamped, so it can't overflow: 20 with a change of -5
    // gives 15, and a sum above INT32_MAX stays at INT32_MAX.
    Item(0).energy = static_cast<int32_t>(std::clamp<int64_t>(int64_t{Item(0).energy} + change, INT32_MIN, INT32_MAX));
}

// Rebuilds both rows. With wipeProfile the profile becomes a new player's first; without it the
// rows copy the profile as it is. Failures are logged and reported here, so callers see no
// exception.
void UserProfileDao::DoWipe(bool persist, bool wipeProfile) {
    try {
        // The class name in the call matters: a plain Wipe would come back to this class's
        // override and recurse. False leaves the disk alone until both rows are in place.
        AbstractDao::Wipe(false);
        if (wipeProfile) InitProfile(Profile());
        const UserProfileStructure record = ConvertToStructure(Profile());
        Append(record);
        Append(record);
        if (persist) AbstractDao::Persist();
    } catch (const std::exception& error) {
        MobileLogger::logError("Error wiping " + TypeName(typeid(*this)) + ":", error, true);
        DebugUtils::reportBug(error, false);
    }
}

}  // namespace zarn::controllers
