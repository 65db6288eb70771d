/*
 * Checks that sounds asked for by name are counted only with a usable name and place, and that
 * stopping is limited to one object's voices.
 */
#include "engine/audio/audio.h"
#include "model/battle/sound_group_ex.h"
#include "tests/support/engine_fixture.h"

namespace zarn::test {
namespace {

using battle::SoundGroupEx;

class SoundsTest : public EngineFixture {};

TEST_F(SoundsTest, SoundsByNamePlayOnlyWithANameAndAPlace) {
    GameObject& imp = GameObject::Create("Imp");
    // The count is compared against this starting value, so plays made earlier do not matter.
    const int before = Audio::TimesPlayed("Spawn");
    SoundGroupEx::PlaySoundByName(battle::DVector3(1, 0, 2), "Spawn");
    SoundGroupEx::PlaySoundByName(&imp, "Spawn");
    SoundGroupEx::PlaySoundByName(battle::DVector3(1, 0, 2), "");
    SoundGroupEx::PlaySoundByName(&imp, "");
    SoundGroupEx::PlaySoundByName(nullptr, "Spawn");
    // Of the five calls, the point and the imp with a name count; two empty names and the null
    // object add nothing.
    EXPECT_EQ(Audio::TimesPlayed("Spawn"), before + 2);
}

TEST_F(SoundsTest, StoppingTheSoundsOfAnObjectLeavesTheOthersPlaying) {
    GameObject& imp = GameObject::Create("Imp");
    GameObject& orc = GameObject::Create("Orc");
    const Voice atImp = Audio::PlayAt("Spawn", imp);
    const Voice following = Audio::PlayFollowing("Spawn", imp);
    const Voice atOrc = Audio::PlayAt("Spawn", orc);
    ASSERT_TRUE(atImp.IsPlaying() && following.IsPlaying() && atOrc.IsPlaying());
    SoundGroupEx::StopAllSounds(imp);
    EXPECT_FALSE(atImp.IsPlaying());
    EXPECT_FALSE(following.IsPlaying());
    EXPECT_TRUE(atOrc.IsPlaying());
}

}  // namespace
}  // namespace zarn::test
