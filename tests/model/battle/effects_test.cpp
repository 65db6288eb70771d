/*
 * Tests timed status effects on one monster: their ticks, how a second effect of the same kind is
 * merged, and how their changes are undone. Effects are added to the creature's collection, and
 * body updates driven by the battle's frames advance them. Many tests run a frame of 0.0001 s
 * after adding an effect, which lets it take hold while hardly moving the clock. Results are read
 * from the creature's flags, speed and hit points, and from the visuals its body records.
 */
#include "model/battle/status_effects.h"
#include "tests/model/battle/battle_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;

class EffectsTest : public BattleFixture {
protected:
    void SetUp() override {
        AddHero();
        monster = &AddMonster(0, 3, 10);  // 1650 hit points.
    }

    int Lost() const { return monster->hp.maxValue - monster->hp.value; }

    AiCreature* monster = nullptr;
};

TEST_F(EffectsTest, DamageOverTimeSpreadsItsBonusOverTheNominalTicks) {
    EXPECT_EQ(BurnEffect::GetTickCount(), 7);
    EXPECT_EQ(BurnEffect(10, 35, 1.5f).totalDamage, 22);
    EXPECT_EQ(PoisonEffect(10, 25, 1).totalDamage, 12);
    EXPECT_EQ(DotEffect::DamagePerTick(10, 35, 1, 0), 10) << "no ticks spread nothing";
}

TEST_F(EffectsTest, ABurnTicksEveryThirdOfASecondAndEnds) {
    monster->effects.Add(std::make_shared<BurnEffect>(20));
    battle.Frame(0.0001f);
    EXPECT_TRUE(Body(*monster).shownVfx.contains("FireCont"));
    battle.Frame(1);
    EXPECT_EQ(Lost(), 60) << "a long frame runs every tick that fell in it";
    battle.Run(2);
    // Seven ticks of 20 make 140, matching the nominal tick count, so the effect must neither lose
    // its last tick nor gain an extra one.
    EXPECT_EQ(Lost(), 140);
    EXPECT_FALSE(monster->effects.HasEffect(BurnEffect::kName));
    EXPECT_FALSE(Body(*monster).shownVfx.contains("FireCont"));
}

// The newcomer arrives at about 1 s and moves the end to 3.11, some 2.11 s later. Only the time is
// taken over: the damage stays 20 rather than becoming 500.
TEST_F(EffectsTest, ASecondBurnRunsOnForItsOwnDurationWithTheOldDamage) {
    monster->effects.Add(std::make_shared<BurnEffect>(20));
    battle.Frame(0.0001f);
    battle.Frame(0.9999f);
    monster->effects.Add(std::make_shared<BurnEffect>(500));
    battle.Frame(0.0001f);
    auto* burn = monster->effects.Get<BurnEffect>();
    ASSERT_TRUE(burn);
    EXPECT_NEAR(burn->expireTime, 3.11, 1e-3);
    EXPECT_EQ(burn->totalDamage, 20);
}

// A period of zero must mean no ticks at all, not one at each update. The effect still has to
// expire within the two seconds. The counter is held by reference, so the test can read it after
// the effect is gone.
TEST_F(EffectsTest, AnEffectWithoutAPeriodNeverTicks) {
    struct Counting final : TemporalEffect {
        explicit Counting(int& ticks) : TemporalEffect(0, 1), ticks(ticks) {}
        std::string GetName() const override { return "Counting"; }
        EffectPtr Clone() const override { return std::make_shared<Counting>(ticks); }
        void Trigger(CreatureBody&) override { ++ticks; }
        int& ticks;
    };
    int ticks = 0;
    monster->effects.Add(std::make_shared<Counting>(ticks));
    battle.Run(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(monster->effects.HasEffect("Counting"));
}

TEST_F(EffectsTest, AFreezeThawsOnAHitAndFreezesAgainOnlyAfterItsPeriod) {
    // Game time starts the freeze at 10, so the times noted below are measured from there and not
    // from zero.
    battle.Run(10);
    monster->effects.Add(std::make_shared<FreezeEffect>(3));
    battle.Frame(0.0001f);
    EXPECT_TRUE(monster->frozen);
    EXPECT_FLOAT_EQ(monster->speed, 1.5f);

    battle.Run(1);
    Body(*monster).Damage({.damageType = DamageType::Dot, .target = monster, .value = 1});
    EXPECT_TRUE(monster->frozen) << "damage over time doesn't thaw";
    Body(*monster).Damage({.damageType = DamageType::Melee, .target = monster, .value = 1});
    EXPECT_FALSE(monster->frozen);

    battle.Run(1);  // Game time 12: not later than 10 + 3.
    monster->effects.Add(std::make_shared<FreezeEffect>(3));
    battle.Frame(0.0001f);
    EXPECT_FALSE(monster->frozen);
    battle.Run(1.5f);  // 13.5.
    monster->effects.Add(std::make_shared<FreezeEffect>(3));
    battle.Frame(0.0001f);
    EXPECT_TRUE(monster->frozen);
    battle.Run(3.1f);
    EXPECT_FALSE(monster->effects.HasEffect(FreezeEffect::kName));
    EXPECT_FALSE(monster->frozen);
    EXPECT_FLOAT_EQ(monster->speed, 3);
}

TEST_F(EffectsTest, ABossIsSlowedButNotHeld) {
    AiCreature& boss = battle.AddMonster(MonsterDef(10, true), 0, 5);
    boss.effects.Add(std::make_shared<FreezeEffect>(1));
    battle.Frame(0.0001f);
    EXPECT_FALSE(boss.frozen);
    EXPECT_FLOAT_EQ(boss.speed, 1.5f);
}

// The later effect replaces the remaining time even when it is shorter: 5 s gives way to 2 s, so
// the shield is gone after 2.1 s.
TEST_F(EffectsTest, AnImmunityRunsForTheNewcomersDuration) {
    monster->effects.Add(std::make_shared<ImmunityEffect>(5));
    battle.Frame(0.0001f);
    EXPECT_TRUE(monster->immune);
    monster->effects.Add(std::make_shared<ImmunityEffect>(2));
    battle.Run(2.1f);
    EXPECT_FALSE(monster->immune);
    EXPECT_FALSE(Body(*monster).shownVfx.contains("ImmortalShield"));
}

// With a period of 3 and a duration of 2, immunity runs from 1 to 3 s and returns at 4 s. The
// checks fall at about 0.9, 1.1, 3.1 and 4.1 s.
TEST_F(EffectsTest, APeriodicImmunityComesBackEveryPeriod) {
    monster->effects.Add(std::make_shared<PeriodicImmunityEffect>(3, 2));
    battle.Run(0.9f);
    EXPECT_FALSE(monster->immune);
    battle.Run(0.2f);  // Its clock started at 2, so the first comes after 1 s.
    EXPECT_TRUE(monster->immune);
    battle.Run(2);
    EXPECT_FALSE(monster->immune);
    battle.Run(1);
    EXPECT_TRUE(monster->immune);
}

// The second clone starts half a second after the first. At about 1.1 s the first has used up its
// single second, while the other has run for only 0.6 s. The pattern itself must never age.
TEST_F(EffectsTest, ACloneRunsOnItsOwn) {
    const StunEffect pattern(1);
    AiCreature& other = AddMonster(2, 2);
    monster->effects.AddClone(pattern);
    battle.Frame(0.5f);
    other.effects.AddClone(pattern);
    battle.Frame(0.0001f);
    EXPECT_TRUE(monster->stunned);
    EXPECT_TRUE(other.stunned);
    battle.Run(0.6f);
    EXPECT_FALSE(monster->stunned);
    EXPECT_TRUE(other.stunned);
    EXPECT_EQ(pattern.lifeTime, 0);
    EXPECT_THROW(KnockbackEffect({1, 0, 0}).Clone(), std::logic_error);
}

// Speed goes 3 * 0.5 * 0.5 = 0.75, then 1.5 when the slowdown ends, then 3. Each effect must take
// back only its own factor; restoring a remembered speed would give 3 while the freeze still
// holds.
TEST_F(EffectsTest, SlowingEffectsUndoInAnyOrder) {
    monster->effects.Add(std::make_shared<SlowdownEffect>(1, 0.5f));
    monster->effects.Add(std::make_shared<FreezeEffect>(2));
    battle.Frame(0.0001f);
    EXPECT_FLOAT_EQ(monster->speed, 0.75f);
    battle.Run(1.1f);
    EXPECT_FLOAT_EQ(monster->speed, 1.5f);
    battle.Run(1);
    EXPECT_FLOAT_EQ(monster->speed, 3);
}

TEST_F(EffectsTest, DeathTakesEveryEffectAway) {
    monster->effects.Add(std::make_shared<PoisonEffect>(10));
    monster->effects.Add(std::make_shared<StunEffect>(10));
    battle.Frame(0.0001f);
    // Hit points are set directly, so death comes in the next update, where removing the effects
    // must also undo the stun and the visuals.
    monster->hp.ChangeTo(0, true);
    battle.Frame(0.0001f);
    EXPECT_FALSE(monster->active);
    EXPECT_TRUE(monster->effects.GetAll().empty());
    EXPECT_FALSE(monster->stunned);
    EXPECT_TRUE(Body(*monster).shownVfx.empty());
}

}  // namespace
}  // namespace zarn::test
