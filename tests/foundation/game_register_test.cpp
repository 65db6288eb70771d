/*
 * Exercises a registry that makes a service when it is first asked for and then hands out the same
 * instance. The small services below depend on one another: making a Bell asks for a Clapper, and
 * destroying the Bell uses that Clapper again, so the tests can observe the order of both creation
 * and teardown.
 */
#include <gmock/gmock.h>

#include "tests/support/foundation_fixture.h"

namespace zarn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct IBell {
    virtual ~IBell() = default;
    virtual void Ring() = 0;
};
struct Clapper : Object {
    int rings = 0;
};
struct Bell : Object, IBell {
    // Ringing here touches the Clapper, so the register must destroy a Bell before the Clapper it
    // refers to.
    ~Bell() override { Ring(); }
    void Ring() final { ++clapper.rings; }
    // This initializer runs while the Bell is being constructed, so the Clapper is finished first,
    // and an error in making it makes the Bell fail too.
    Clapper& clapper = GameRegister::Get<Clapper>();
};
struct Tower : Component, IBell {
    void Ring() override {}
};
struct Ouroboros {
    // Asking for itself would recurse without end if the register did not notice that the
    // construction is still going on.
    Ouroboros() { GameRegister::Get<Ouroboros>(); }
};

using GameRegisterTest = test::FoundationFixture;

TEST_F(GameRegisterTest, MakesAServiceOnceAfterThoseItNeeds) {
    // Find only looks: it must not create the Bell, as the console text below is expected to start
    // with the Clapper.
    EXPECT_EQ(GameRegister::Find<Bell>(), nullptr);
    GameRegister::Bind<IBell, Bell>();
    Bell& bell = GameRegister::Get<Bell>();
    // The Clapper already exists by now, so Build must add no third line to the console.
    GameRegister::Build<Clapper>();
    EXPECT_THAT(
        console.Text(),
        testing::MatchesRegex("[^\n]*Clapper singleton instance created..\n[^\n]*Bell singleton instance created..\n"));
    EXPECT_EQ(&GameRegister::Get<IBell>(), &bell);
}

TEST_F(GameRegisterTest, AFailedConstructionStoresNothingAndIsTriedAgain) {
    // A lambda's captures are const when it is called, so the count sits behind a pointer. The
    // first call throws and the second succeeds.
    GameRegister::AddFactory<Clapper>([tries = std::make_shared<int>()] {
        if (++*tries == 1) throw Error("cracked");
        return std::make_unique<Clapper>();
    });
    // The error starts in the Clapper's factory and passes through the Bell's constructor. Neither
    // may be stored, or the second Get would not reach the factory again.
    EXPECT_THROW(GameRegister::Get<Bell>(), Error);
    EXPECT_EQ(GameRegister::Find<Bell>(), nullptr);
    EXPECT_NO_THROW(GameRegister::Get<Bell>());
    EXPECT_THAT([] { GameRegister::Get<Ouroboros>(); }, ThrowsMessage<Error>(HasSubstr("its own construction")));
}

TEST_F(GameRegisterTest, AReplacedServiceLivesOnForThoseWhoHoldIt) {
    const Ref<Clapper> old = GameRegister::Get<Clapper>();
    GameRegister::Set<Clapper>(std::make_unique<Clapper>());
    // The old instance has to outlive its replacement because holders such as Bell keep a plain
    // reference to it.
    EXPECT_TRUE(old);
    EXPECT_NE(&GameRegister::Get<Clapper>(), old.Get());
}

TEST_F(GameRegisterTest, ADestroyedComponentDropsOut) {
    Tower& tower = GameObject::Create("Tower").Add<Tower>();
    GameRegister::Set<IBell>(tower);
    EXPECT_EQ(&GameRegister::Get<IBell>(), &tower);
    tower.Node().Destroy();
    RunFrames();
    EXPECT_EQ(GameRegister::Find<IBell>(), nullptr);
    EXPECT_THAT([] { GameRegister::Get<IBell>(); }, ThrowsMessage<Error>(HasSubstr("IBell is not registered")));
}

TEST(GameRegister, ServicesAndSettingsEndWithTheEngine) {
    // Both values are raised after being compared, so the second run finds 0 and 500 again only if
    // the first engine took its services and settings with it.
    for (int run = 0; run < 2; ++run) {
        Engine engine;
        EXPECT_EQ(GameRegister::Get<Bell>().clapper.rings++, 0);
        EXPECT_EQ(GameSettings::Current().OneGameExp++, 500);
        EXPECT_TRUE(GameRegister::Self().IsActiveAndEnabled());
    }
}

TEST(GameSettings, DerivesVersionsAndRefusesBadIncomeCoefficients) {
    EXPECT_EQ(GameSettings::VisualVersion(), "2.2.05");
    EXPECT_EQ(GameSettings::PROTOCOL_VERSION, "1.2.2.5");
    GameSettings settings;
    // The first value is accepted. The others are empty, use a comma, or are not finite and
    // positive, and must leave 0.7 standing.
    for (const char* text : {"0.7", "", "0,8", "0", "-1", "inf"}) settings.SetNetIncomeCoeffAsString(text);
    EXPECT_EQ(settings.NetIncomeCoeffAsString(), "0.7");
}

}  // namespace
}  // namespace zarn
