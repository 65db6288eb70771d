/*
 * Checks on which stages merchants are put and which of several waiting popups is shown. The
 * merchant tests fill the profile, build a scene around its current hero, let the controller work
 * on that scene and read back stage types and available merchants. The popup tests put popups one
 * after another and compare the numbers recorded as shown, so the order of the calls is part of
 * each case.
 */
#include "controllers/merchant_controller.h"
#include "controllers/popup_collision_controller.h"
#include "tests/controllers/controllers_fixture.h"

namespace zarn::controllers {
namespace {

using namespace protocol;
using config::StageType;

class MerchantPlacement : public test::ControllersFixture {
protected:
    static MerchantController& Controller() { return Get<MerchantController>(); }

    static MerchantStructure Merchant(MerchantType type, int16_t chapter, int16_t hero) {
        MerchantStructure merchant;
        merchant.type = type;
        merchant.slotsByChapter.push_back({.chapter = chapter, .heroId = hero, .slots = {}});
        return merchant;
    }

    model::SceneData Run() {
        model::SceneData scene(1, model::GameState::draskel);
        scene.hero = profile.GetCurrentHeroStructure();
        return scene;
    }
};

TEST_F(MerchantPlacement, MerchantsStandOnFreeStagesInTheMiddleOfTheChapter) {
    profile.merchants = {Merchant(MerchantType::EQUIPMENT, 0, 0), Merchant(MerchantType::SCROLL, 1, 0)};
    config::BaseChapterDef chapter;
    // Bosses on stages 4 and 9 make the chapter ten stages long, indices 0 to 9, and leave 2, 3,
    // 5, 6, 7 and 8 for the merchants.
    chapter.bossDef.emplace().stages = {4, 9};
    for (int attempt = 0; attempt < 50; ++attempt) {
        model::SceneData scene = Run();
        Controller().GenerateMerchantsOnChapter(scene, chapter);
        ASSERT_EQ(scene.stageTypes.size(), 10u);
        EXPECT_EQ(scene.stageTypes[4], StageType::Boss);
        EXPECT_EQ(scene.stageTypes[9], StageType::Boss);
        for (int stage = 0; stage < 10; ++stage) {
            if (scene.stageTypes[stage] == StageType::Merchant) EXPECT_TRUE(stage >= 2 && stage <= 8) << stage;
        }
        EXPECT_LE(std::ranges::count(scene.stageTypes, StageType::Merchant), 2);
        EXPECT_EQ(scene.availableMerchants.size(), 2u);
    }
    console.TakeErrors();
}

TEST_F(MerchantPlacement, OnlyMerchantsForThisChapterAndHeroAppearAndASeenOneLeaves) {
    const int16_t hero = profile.currentHeroId;
    // In a scene for chapter 1 the first merchant fails on its chapter and the second on its hero,
    // while the third names both exactly.
    profile.merchants = {Merchant(MerchantType::EQUIPMENT, 2, 0), Merchant(MerchantType::SCROLL, 0, int16_t(hero + 1)),
                         Merchant(MerchantType::EQUIPMENT, 1, hero)};
    model::SceneData scene = Run();
    Controller().PrepareAvailableMerchants(scene);
    ASSERT_EQ(scene.availableMerchants.size(), 1u);

    // A copy, because the removal below takes this element out of availableMerchants and a
    // reference to it would dangle.
    const MerchantStructure met = scene.availableMerchants.front();
    const auto group = MerchantController::GetSlotByChapterAndHero(met, scene);
    ASSERT_TRUE(group);
    scene.metMerchants->insert(met.type);
    Controller().RemoveSlotAndValidateMerchants(group, met, scene);
    EXPECT_TRUE(scene.availableMerchants.empty());
    EXPECT_TRUE(profile.merchants.back().slotsByChapter.empty()) << "the profile's merchant lost the group too";
}

class PopupCollision : public test::TablesFixture {
protected:
    void Put(int priority, bool ready, int delay, std::string_view group = "groupStartup") {
        // Identifies a popup in shown and readiness: priority 2 with delay 5 gives 25. Delays must
        // stay below 10 to keep the numbers distinct, and popups with the same number share one
        // readiness entry.
        const int number = priority * 10 + delay;
        readiness[number] = ready;
        Get<ConcurrentPopupCollisionController>().PutPopup(
            group, priority, {Owner::Forever(), [this, number] { shown.push_back(number); }},
            {Owner::Forever(), [this, number] { return readiness[number]; }}, delay);
    }

    std::vector<int> shown;
    std::map<int, bool> readiness;
};

TEST_F(PopupCollision, OfTwoPopupsTheHigherThatIsReadyShows) {
    Put(1, true, 0);
    EXPECT_TRUE(shown.empty()) << "one alone waits for a partner";
    Put(2, true, 0);
    EXPECT_EQ(shown, std::vector{20});
    Put(1, true, 0, "other");
    Put(1, true, 0);
    EXPECT_EQ(shown, std::vector{20}) << "different groups never pair";
}

TEST_F(PopupCollision, AFirstThatIsNotReadyIsAskedAgainAfterItsDelay) {
    Put(2, false, 5);
    Put(1, true, 0);
    EXPECT_TRUE(shown.empty());
    // Six seconds take popup 25 past its delay of 5; it is still not ready, so popup 10 is shown
    // in its place.
    RunFor(6);
    EXPECT_EQ(shown, std::vector{10});
    Put(3, true, 0);
    EXPECT_EQ(shown, std::vector{10}) << "the decided pair has left";
}

}  // namespace
}  // namespace zarn::controllers
