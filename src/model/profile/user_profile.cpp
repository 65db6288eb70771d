/*
 * Keeps the player's state within its limits and answers questions about it. Currency and rating
 * changes add with saturation and then pass through a lower bound, so neither overflow nor
 * overspending wraps a balance. Changing the hero or a worn item ends in
 * `RecalculateParameters()`, which has the loaders read this profile again and refreshes the
 * cached race and combat parameters. Counted things live in ordered maps where a missing key reads
 * as zero.
 */
#include "model/profile/user_profile.h"

#include <algorithm>

#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/math.h"
#include "engine/platform/device.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "model/profile/params_loaders.h"

namespace zarn::model {

using namespace protocol;

namespace {

constexpr size_t kDeviceDigitsInName = 5;

template <class Key, class Count>
Count CountOf(const OrderedMap<Key, Count>& counts, Key key) {
    // Looks up without inserting, so it works on a const map and reading a missing key leaves no
    // entry behind.
    const auto found = counts.find(key);
    return found == counts.end() ? Count() : found->second;
}

template <class Key, class Count>
void SetOrErase(OrderedMap<Key, Count>& counts, Key key, int count) {
    // Zero and negative counts remove the key, which `CountOf` then reports as zero.
    if (count > 0) {
        counts[key] = static_cast<Count>(count);
    } else {
        counts.erase(key);
    }
}

template <class Items>
int IndexOfMatch(const Items& items, const EquipmentRef& ref) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return ref.Matches(item); });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

std::string UserProfile::GetNameOrPlaceholder(int64_t profileId, std::string_view name) {
    return name.empty() ? Format("Player_{0}", profileId) : std::string(name);
}

std::string UserProfile::PlaceholderName() const {
    // Without a positive id the name is built from the device instead.
    return id > 0 ? GetNameOrPlaceholder(id, {}) : PlaceholderNameOffline();
}

std::string UserProfile::PlaceholderNameOffline() {
    return "Player_" + Device::UniqueIdentifier().substr(0, kDeviceDigitsInName);
}

bool UserProfile::HasPlaceholderName() const {
    // Both forms are checked because a name made from the device, before the profile had an id, no
    // longer equals `PlaceholderName()` once there is one.
    return nickname.empty() || nickname == PlaceholderName() || nickname == PlaceholderNameOffline();
}

void UserProfile::AddExperience(int delta) {
    experience = SaturatingAdd(experience, delta);
}

void UserProfile::SetCoins(int value) {
    coins = std::max(value, 0);
}

void UserProfile::AddCoins(int delta) {
    // The sum saturates first and the setter then clamps it: 30 coins and a delta of -50 give -20,
    // stored as 0.
    SetCoins(SaturatingAdd(coins, delta));
}

void UserProfile::AddCredits(int delta) {
    credits = std::max(SaturatingAdd(credits, delta), 0);
}

void UserProfile::SetEnergy(int value) {
    // The floor is `kLowestEnergy`, not a literal zero as for coins and credits.
    energy = std::max(value, kLowestEnergy);
}

void UserProfile::AddEnergy(int delta) {
    SetEnergy(SaturatingAdd(energy, delta));
}

bool UserProfile::IsBoostedEnergy() const {
    return GameSettings::Current().IsUnlimitedEnergy;
}

void UserProfile::SetRating(int value) {
    rating = std::max(value, 0);
    // The maximum follows the rating up but not down: after 1200 and then 900, `rating` is 900 and
    // `maxRating` still 1200.
    maxRating = std::max(rating, maxRating);
}

void UserProfile::AddRating(int delta) {
    SetRating(SaturatingAdd(rating, delta));
}

void UserProfile::IncreaseChapterProgress(int progress) {
    // Progress doesn't go back, so replaying an earlier chapter changes nothing.
    chapterProgress = std::max(progress, chapterProgress);
}

// Doesn't refresh the cached parameters; they keep their numbers until `RecalculateParameters()`
// runs.
void UserProfile::SetTalent(TalentType type, int talentLevel) {
    SetOrErase(talents, type, talentLevel);
}

int16_t UserProfile::GetTalentLevelByType(TalentType type) const {
    return CountOf(talents, type);
}

bool UserProfile::HasHero(int heroId) const {
    return std::ranges::count(unlockedSkins, heroId) > 0;
}

void UserProfile::SetCurrentHero(int heroId) {
    // A hero that isn't unlocked is refused with a log entry, and the current one stays.
    if (!HasHero(heroId)) {
        Console::LogError(Format("Cannot set current skin={0}, only has unlocked skins [{1}]\n{2}", heroId,
                                 Join(unlockedSkins, ", "), Error("").Trace()));
        return;
    }
    currentHeroId = static_cast<int16_t>(heroId);
    // Has to follow the assignment, since the loaders read the current hero back from this
    // profile.
    RecalculateParameters();
}

const config::HeroResource* UserProfile::GetHeroResource() const {
    return GameRegister::Get<config::ResourceManager>().GetHeroResource(currentHeroId);
}

std::string UserProfile::Skin() const {
    const config::HeroResource* hero = GetHeroResource();
    return hero ? hero->prefab : std::string();
}

OptionalHero UserProfile::GetHeroStructure(int heroId) const {
    if (!HasHero(heroId)) return std::nullopt;
    return HeroStructure{.id = currentHeroId, .equipment = equipments};
}

void UserProfile::SetEquipmentItem(EquipmentType type, std::optional<EquipmentItem> item) {
    // An item of the indefinite kind stands for an empty slot. Storing it as no item keeps the
    // null checks elsewhere valid.
    if (EquipmentItem::GetId(item) == CurrencyType::INDEFINITE) item.reset();
    equipments.at(EquipmentTypeX::Ix(type)) = std::move(item);
    RecalculateParameters();
}

EquipmentItem* UserProfile::GetEquipmentItem(EquipmentType type) {
    // The cast is sound because this overload runs on a non-const profile; the const one does the
    // lookup for both.
    return const_cast<EquipmentItem*>(std::as_const(*this).GetEquipmentItem(type));
}

const EquipmentItem* UserProfile::GetEquipmentItem(EquipmentType type) const {
    const size_t slot = EquipmentTypeX::Ix(type);
    // The unsigned index makes one comparison enough: a negative slot number would turn into a
    // huge one and fail it. Null means a slot out of range or empty.
    return slot < equipments.size() && equipments[slot] ? &*equipments[slot] : nullptr;
}

const EquipmentItem* UserProfile::GetEquipmentItem(int heroId, EquipmentType type) const {
    return HasHero(heroId) ? GetEquipmentItem(type) : nullptr;
}

void UserProfile::RecalculateParameters() {
    // Both results are replaced whole, so anything added to the cached parameters afterwards, such
    // as rolled properties, is gone and has to be applied again.
    charParams = GameRegister::Get<CharacterParamsLoader>().FromUserProfile(*this);
    heroParams = GameRegister::Get<HeroParamsLoader>().FromUserProfile(*this);
}

std::vector<EquipmentItem> UserProfile::AllObtainedItems() const {
    // The result holds copies, backpack first and worn items after it; changing them doesn't touch
    // the profile.
    std::vector<EquipmentItem> all = backpack;
    for (const auto& worn : equipments) {
        if (worn) all.push_back(*worn);
    }
    return all;
}

EquipmentItem* UserProfile::GetItemByRef(const EquipmentRef& ref, int* index) {
    int place = ref.IsEquipped() ? IndexOfMatch(equipments, ref) : IndexOfMatch(backpack, ref);
    if (const EquipmentItem* named = GetEquipmentItem(ref.equippedAt); named && ref.Matches(*named)) {
        place = EquipmentTypeX::Ix(ref.equippedAt);
    }
    // Written on failure too, as -1. The index counts within the equipment or within the backpack,
    // depending on the reference.
    if (index) *index = place;
    if (place < 0) return nullptr;
    return ref.IsEquipped() ? &*equipments[place] : &backpack[place];
}

void UserProfile::SetScroll(CurrencyType type, int count) {
    SetOrErase(scrolls, type, count);
}

void UserProfile::SetScrolls(const std::vector<ScrollItem>& items) {
    scrolls.clear();
    // The old counts are gone by now, so this replaces rather than merges. If a currency is listed
    // twice, the later count stands.
    for (const ScrollItem& item : items) SetScroll(item.currency, item.count);
}

void UserProfile::AddScroll(CurrencyType type, int count) {
    scrolls.insert_or_assign(type, SaturatingAdd(GetScrollsCount(type), count));
}

int UserProfile::GetScrollsCount(CurrencyType type) const {
    return CountOf(scrolls, type);
}

void UserProfile::AddBonus(BonusType type, int count) {
    bonuses.insert_or_assign(type, SaturatingAdd(GetBonusCount(type), count));
}

int UserProfile::GetBonusCount(BonusType type) const {
    return CountOf(bonuses, type);
}

const ChestItem* UserProfile::AddChest(ChestItem chest) {
    const auto free = std::ranges::find_if(chests, [](const auto& slot) { return !slot; });
    // With all slots taken the chest is not stored, and the caller learns it from the null.
    if (free == chests.end()) return nullptr;
    // The slot decides the index, overwriting whatever the chest came with.
    chest.index = static_cast<int>(free - chests.begin());
    *free = std::move(chest);
    return &free->value();
}

bool UserProfile::HasFreeChestSlot() const {
    return std::ranges::any_of(chests, [](const auto& slot) { return !slot; });
}

MerchantStructure* UserProfile::GetMerchant(int index) {
    // The signed size keeps a negative index from being converted to a large unsigned number in
    // the comparison.
    return 0 <= index && index < std::ssize(merchants) ? &merchants[index] : nullptr;
}

void UserProfile::RemoveMerchant(const MerchantStructure& merchant) {
    const auto found = std::ranges::find(merchants, merchant);
    // Later merchants move down by one, so indices and pointers obtained from `GetMerchant()`
    // before this must not be reused.
    if (found != merchants.end()) merchants.erase(found);
}

void UserProfile::SetAdsAndOffers(const std::optional<AdsAndOffersStructure>& counters) {
    // No counters means empty ones, so passing nothing clears all three lists. The moves below
    // take from this local copy and leave the argument intact.
    AdsAndOffersStructure taken = counters.value_or(AdsAndOffersStructure());
    advertisingPurchases = std::move(taken.advertisingPurchases);
    advertisingCountPurchases = std::move(taken.advertisingCountPurchases);
    offerPayments = std::move(taken.offerPayments);
}

int UserProfile::GetGuaranteedEpicAwardCountsLeft(std::string_view namePayment) const {
    const auto found =
        std::ranges::find(guaranteedEpicAwardStatus, namePayment, &GuaranteedEpicAwardStatus::namePayment);
    // A payment without a status entry reads as 0 left.
    return found == guaranteedEpicAwardStatus.end() ? 0 : found->countsLeft;
}

bool UserProfile::IsInABGroup(std::string_view testName, std::string_view groupName) const {
    // A profile without a group is in none. The group's name is compared without regard to case.
    return abGroup && abGroup->IsTestName(testName) && EqualsIgnoreCase(abGroup->name, groupName);
}

}  // namespace zarn::model
