#include <gmock/gmock.h>

#include "config/combat/chapter_def.h"
#include "config/resources/price.h"
#include "config/resources/resource_manager.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "services/advertising/placement.h"
#include "services/analytics/play_counters.h"
#include "services/analytics/profile_event_service.h"
#include "services/analytics/statistic_event_service.h"
#include "services/analytics/statistic_events_utils.h"
#include "services/stand_ins/event_journal.h"
#include "services/stand_ins/local_tracking.h"
#include "tests/support/services_fixture.h"

namespace zarn::test {
namespace {

using namespace services;
using config::StageType;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTest : public ServicesFixture, public IHeroStandingSource {
protected:
    AnalyticsTest() {
        GameRegister::Set<IHeroStandingSource>(*this);
        config::DataProvider tables;
        tables.LoadTable("Chapters", R"([{"id": 3, "chapterNumber": 2}])");
        tables.LoadTable("Currencies", R"([{"id": 6002, "currencyTypeKey": "RING_SCROLL"}])");
        GameRegister::Get<config::ResourceManager>().Initialize(tables);
        profile.id = 42;
    }

    HeroStanding GetHeroStanding() override { return hero; }

    void ClearStage(StageType type) {
        config::ChapterStagesDef stages;
        stages.stageType = type;
        chapters.OnStageCleared(stages, 5, "Glade");
        RunFrames(2);
    }

    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    ChapterPassManager& chapters = GameRegister::Get<ChapterPassManager>();
    config::BaseChapterDef chapter;
    HeroStanding hero;
};

TEST_F(AnalyticsTest, EachServiceGetsAnEventInItsOwnFormAndAnalyticsOnlyWhenReady) {
    StatisticEventsUtils::SendChapterCompleteEvent(3);
    StatisticEventsUtils::SendAdWatchedEvent(Placement::ENERGY.Name);
    StatisticEventsUtils::SendTutorialBeginEvent();
    EXPECT_THAT(Journal("analytics"), IsEmpty());
    RunFrames();

    const std::string completed = R"("chapter_completed","chapter_number":"3")";
    const std::string watched = R"("ad_watched","ad_type":"energy_ads")";
    const std::string tutorial = R"("tutorial_begin")";
    EXPECT_THAT(Journal("social"), ElementsAre(R"("chapter_completed","chapter_number":3)",
                                               R"("fb_ad_watched","ad_type":"energy_ads")", tutorial));
    EXPECT_THAT(Journal("analytics"), ElementsAre(completed, watched, tutorial));
    EXPECT_THAT(Journal("attribution"), ElementsAre(completed, watched, tutorial));
    EXPECT_THAT(Journal("crm"), ElementsAre(completed, tutorial));
}

TEST_F(AnalyticsTest, TheSwitchesSilenceTwoServicesAndTheEditorAll) {
    GameSettings::Current().FbTrackAllStatistic = GameSettings::Current().FirebaseTrackAllStatistic = false;
    StatisticEventsUtils::SendStartBattleEvent(1);
    Application::Settings().isEditor = true;
    StatisticEventsUtils::SendStartBattleEvent(2);
    RunFrames(2);
    EXPECT_EQ(Journal("social").size() + Journal("analytics").size(), 0u);
    EXPECT_EQ(Journal("attribution").size(), 1u);
    EXPECT_EQ(Journal("crm").size(), 1u);
}

TEST_F(AnalyticsTest, AFailingServiceIsReportedAndStopsNeitherTheCallerNorTheCrm) {
    struct Broken : IInstallAttribution {
        std::string DeviceId() override { return {}; }
        void Start(const AttributionOptions&) override {}
        void SetUninstallToken(const std::string&) override {}
        void SendEvent(const AnalyticsEvent&) override { throw Error("out of order"); }
    } attribution;
    GameRegister::Set<IInstallAttribution>(attribution);
    StatisticEventsUtils::SendStartBattleEvent(1);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("out of order")));
    EXPECT_EQ(Journal("crm").size(), 1u);
}

TEST_F(AnalyticsTest, AwardsAndPricesReportOnlyTheirCurrencies) {
    using enum protocol::AwardKindEnum;
    protocol::Awards awards;
    for (const auto kind : {SCROLL, COINS, ENERGY, CREDITS, CREDITS, SCROLL}) {
        auto& award = awards.emplace_back();
        award.awardKind = kind;
        award.count = static_cast<int>(awards.size());
        award.itemId = static_cast<int16_t>(protocol::CurrencyType::RING_SCROLL);
    }
    StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(awards);
    StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(0, 7);
    StatisticEventsUtils::TrySendSpendVirtualCurrencyEvent("hat", config::Price::ParseText("ENERGY:5 & COINS:9"));

    const auto sum = [](const std::string& name, int value) {
        return EndsWith(Format(R"("{0}","value":{1})", name, value));
    };
    EXPECT_THAT(
        Journal("social"),
        ElementsAre(sum("CREDITS", 4), sum("COINS", 2), sum("RING_SCROLL", 1), sum("RING_SCROLL", 6), sum("COINS", 7),
                    R"("spend_virtual_currency","item_name":"hat","virtual_currency_name":"COINS","value":9)"));
}

TEST_F(AnalyticsTest, TheJournalKeepsToItsLimit) {
    for (int i = 0; i < 10; ++i) EventJournal::Append("test", {std::string(EventJournal::kSizeLimit / 4, 'x')});
    for (const char* name : {EventJournal::kFile, EventJournal::kOlderFile})
        EXPECT_LE(file_size(dataFolder / name), EventJournal::kSizeLimit);
}

TEST_F(AnalyticsTest, AProfileEventIsAFlatObjectOfTextsInAPut) {
    GameSettings::Current().SERVER_MAIN.StatsUrl.pop_back();
    GameRegister::Get<ProfileEventService>().FireProfileEventAsync(
        "Test",
        {{"z", 7}, {"gone", std::optional<int>()}, {"on", true}, {"kind", StageType::Boss}, {"deviceId", "\"я\""}});
    RunFrames();

    const httplib::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method + ' ' + request.path, "PUT /zarn/android/stats/0.2/record-event/");
    for (const auto& [name, value] : request.headers) EXPECT_FALSE(name.starts_with("x-drk-")) << name;
    EXPECT_EQ(request.body,
              R"({"deviceId":"\"я\"","profileId":"42","eventType":"Test","z":"7","on":"True","kind":"Boss"})");
}

TEST_F(AnalyticsTest, ARejectedEventStillShowsThatTheServerIsThere) {
    auto& monitor = GameRegister::Get<net::NetworkMonitor>();
    monitor.Init();
    const auto qualityAfter = [&](int answer) {
        status = answer;
        GameRegister::Get<ProfileEventService>().FireAppLaunch();
        RunFrames(2);
        monitor.Tick(0);
        return monitor.GetConnectQuality();
    };
    EXPECT_EQ(qualityAfter(422), 1);
    EXPECT_LT(qualityAfter(500), 1);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("500 Bad HTTP status code")));
}

TEST_F(AnalyticsTest, AChaptersProgressIsReportedExceptForStagesWithoutAFight) {
    GameRegister::Build<ProfileEventService>();
    GameRegister::Build<StatisticEventService>();
    profile.sceneData.sceneId = 3;
    profile.sceneData.stageProgress = 4;
    chapters.OnChapterStartOrRestore(profile.sceneData, chapter, {.resumeFromSavePoint = true});
    ClearStage(StageType::Start);
    ClearStage(StageType::Tutorial);
    hero = {80,
            {.totalDamage = 10,
             .attacksCount = 3,
             .critCount = 1,
             .abilities = {config::AbilityType{17}, config::AbilityType{6}}}};
    ClearStage(StageType::Boss);

    EXPECT_THAT(Journal("social"), ElementsAre(R"("resume_battle","chapter_number":2,"resumed_from":4)",
                                               R"("clear_stage","chapter_number":2,"stage":5)"));
    const std::vector<httplib::Request> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, R"({"deviceId":")" + Device::UniqueIdentifier() +
                                    R"(","profileId":"42","eventType":"enterBattle","chapter":"2","resumedFrom":"4"})");
    EXPECT_THAT(
        requests[1].body,
        EndsWith(R"("stageCleared","hero":"1","chapter":"2","stage":"5","prefabName":"Glade","hp":"80",)"
                 R"("hpLost":"0","hpHealed":"0","abilities":"6,17","totalDamage":"10","avgDamage":"3","crits":"1"})"));
}

TEST_F(AnalyticsTest, AListenerThatThrowsDoesNotSilenceTheNext) {
    struct Broken : Object, IChapterPassListener {
        void OnChapterStarted(const model::SceneData&, const config::BaseChapterDef&,
                              const ChapterStartParams&) override {}
        void OnChapterResumed(int, const config::BaseChapterDef&) override {}
        void OnStageCleared(const config::BaseChapterStagesDef&, int, const std::string&) override {
            throw Error("out of order");
        }
    } listener;
    chapters.AddListener(listener);
    GameRegister::Build<StatisticEventService>();
    ClearStage(StageType::Default);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("out of order")));
    EXPECT_THAT(Journal("social"), ElementsAre(R"("clear_stage","chapter_number":0,"stage":5)"));
}

}  // namespace
}  // namespace zarn::test
