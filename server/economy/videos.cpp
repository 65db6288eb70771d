/*
 * Settles purchases that are paid for with a video, one limit being a wait in server time and the
 * other a number per local day. Both records live in the profile's adsAndOffersStructure under the
 * payment name. Each payment function checks its limit before it writes the new record, so a
 * refusal doesn't use up anything.
 */
#include "server/economy/videos.h"

#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

std::string DayOf(std::string_view localTime) {
    constexpr std::string_view kShape = "0000-00-00";
    const std::string_view day = localTime.substr(0, kShape.size());
    const auto fits = [](char letter, char shape) {
        return shape == '-' ? letter == '-' : letter >= '0' && letter <= '9';
    };
    // The comparison covers the lengths too, so a text shorter than the shape is refused.
    Require(std::ranges::equal(day, kShape, fits), ErrorEnum::INVALID_ARGUMENT, "The local time has no date");
    return std::string(day);
}

}  // namespace

void PayWithVideo(Call& call, const std::string& namePayment) {
    const auto cooldown = call.rules.videoCooldowns.find(namePayment);
    if (cooldown == call.rules.videoCooldowns.end()) return;
    int32_t& waitsUntil = call.Profile().adsAndOffersStructure->advertisingPurchases[namePayment];
    Require(call.now >= waitsUntil, ErrorEnum::ADVERTISING_LIMIT_REACHED);
    // With a cooldown of 300, a video at 1000 bars the next until 1300, when it is allowed again.
    waitsUntil = call.now + cooldown->second;
}

void PayWithDailyVideo(Call& call, const std::string& namePayment, std::string_view localTime) {
    auto& counters = call.Profile().adsAndOffersStructure->advertisingCountPurchases;
    const config::DailyVideos stored = config::DailyVideos::Of(counters, namePayment);
    // Turning the device's date back doesn't make a new day.
    const std::string day(stored.DayFrom(DayOf(localTime)));
    const int32_t used = stored.UsedOn(day);
    // A limit of 3 lets counts 0, 1 and 2 through; a name without a limit reads as 0 and is
    // refused.
    Require(used < DailyVideoLimits(call)[namePayment], ErrorEnum::ADVERTISING_LIMIT_REACHED);
    counters[namePayment] = config::DailyVideos{day, used + 1}.ToString();
}

OrderedMap<std::string, int32_t> DailyVideoLimits(const Call& call) {
    OrderedMap<std::string, int32_t> limits;
    for (const config::PaymentResource* product : call.tables.GetPaymentResources()) {
        if (const auto limit = config::PriceOf(*product, WithdrawKindEnum::ADS_PER_DAY))
            limits.emplace(product->namePayment, *limit);
    }
    return limits;
}

}  // namespace zarn::server
