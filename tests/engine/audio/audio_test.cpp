/*
 * Exercises sound from three sides: playback by name through Audio, recipes parsed into a
 * SoundLibrary and rendered by Synthesize, and a Mixer that adds clips into a stereo buffer.
 * Playback tests advance frames and then ask the returned Voice whether it still plays. Recipe
 * tests look at the rendered samples themselves, and the mixer test feeds in short clips by hand.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "tests/support/engine_fixture.h"

namespace zarn::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using AudioTest = EngineFixture;

SoundLibrary LibraryWith(const std::string& recipe) {
    return SoundLibrary::Parse({R"({"sounds": {"Test": )" + recipe + "}}"});
}

// The promise is fulfilled before its future is handed over, so the mixer finds the samples ready
// on its first pass.
AudioClip ClipOf(Samples samples) {
    std::promise<Samples> promise;
    promise.set_value(std::move(samples));
    return promise.get_future();
}

TEST_F(AudioTest, ASoundLastsItsLengthInRealTimeWithoutADevice) {
    // Game time stands still while frames go on, so the sound can only run out by real time,
    // between 3.5 and 4.5 seconds after it began.
    Time::SetScale(0);
    const Voice voice = Audio::Play("CountdownAndStart");
    RunFor(3.5);
    EXPECT_TRUE(voice.IsPlaying());
    RunFor(1);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioTest, SoundsStopByHandleNameOrSourceAndALoopEndsWithWhatItFollows) {
    // SDL reads this variable when audio is initialised, so it has to be set before the device is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::OpenDevice();
    GameObject& hero = GameObject::Create("Hero");
    GameObject& bee = GameObject::Create("Bee");
    GameObject::Create("Camera").Add<Camera>();
    const Voice voices[] = {Audio::Play("Lose"), Audio::Play("Win"), Audio::PlayAt("Falling", hero),
                            Audio::PlayFollowing("Buzz", bee)};
    const std::function<void()> stops[] = {[&] { voices[0].Stop(); }, [] { Audio::StopAllOf("Win"); },
                                           [&] { Audio::StopAllOf(hero); }, [&] { bee.Destroy(); }};

    for (size_t stopped = 0; stopped < std::size(stops); ++stopped) {
        stops[stopped]();
        RunFrames();
        // Stops go in the order of the voices: after stops[1], voices 0 and 1 must be silent while
        // 2 and 3 still play.
        for (size_t i = 0; i < std::size(voices); ++i) EXPECT_EQ(voices[i].IsPlaying(), i > stopped) << stopped << i;
    }
}

TEST_F(AudioTest, AnUnknownNameIsAnErrorEvenWhileSoundIsOff) {
    Audio::SetSoundEnabled(false);
    EXPECT_FALSE(Audio::Play("Click").WasPlayed());
    Audio::Play("");
    Audio::Play("Nonsense");
    Audio::StartPlaylist("Music", "MainTheme");
    Audio::StartPlaylist("Music", "Silence");
    EXPECT_THAT(console.TakeErrors(), ElementsAre("Missing sound \"Nonsense\"", "Missing playlist \"Silence\""));
    EXPECT_EQ(Audio::CurrentPlaylist("Music"), "MainTheme");
}

TEST_F(AudioTest, ANoteSoundsAtItsPitchAndTime) {
    // At tempo 120 a step of one beat takes half a second. Two rests give one second of silence,
    // then A4 and its hold fill the next, two seconds in all.
    const Samples samples = Synthesize(
        LibraryWith(R"({"tempo": 120, "layers": [{"notes": ". . A4 -", "step": 1, "release": 0}]})").sounds.at("Test"));
    ASSERT_EQ(samples.size(), 2u * kSampleRate);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + kSampleRate, [](float sample) { return sample == 0; }));
    int cycles = 0;
    // Counts upward crossings of zero, one per cycle, so a second of A4 gives about 440.
    for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST_F(AudioTest, AFaultyRecipeIsNamedAndLeftOut) {
    const std::pair<const char*, const char*> faults[] = {
        {R"({"layers": [{"notes": "H4"}]})", "H4 is not a pitch"},
        {R"({"layers": [{"notes": "C4 D4 | E4"}]})", "not 2 steps long"},
        {R"({"layers": [{"notes": "C4", "decya": 1}]})", "unknown setting decya"},
        {R"({"layers": [{"notes": "C4", "instrument": "kazoo"}]})", "unknown instrument kazoo"},
        {R"({"echo": 1, "layers": [{"notes": "C4"}]})", "never fade"},
        {"{}", "empty"},
    };
    for (const auto& [recipe, complaint] : faults) {
        EXPECT_TRUE(LibraryWith(recipe).sounds.empty());
        EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(AudioTest, EveryShippedSoundIsAudibleAndEndsOrLoopsWithoutAClick) {
    const SoundLibrary library = SoundLibrary::Load();
    ASSERT_FALSE(library.playlists.empty());
    for (const auto* recipes : {&library.sounds, &library.playlists}) {
        for (const auto& [name, recipe] : *recipes) {
            const Samples samples = Synthesize(recipe);
            const double power =
                std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size();
            EXPECT_GT(std::sqrt(power), 0.01) << name;
            EXPECT_LE(recipe.volume, 0.7f) << name;
            // A loop must end near the value it starts with and a single sound near zero, since a
            // jump there is heard as a click.
            EXPECT_NEAR(samples.back(), recipe.loop ? samples.front() : 0, 0.02) << name;
        }
    }
}

TEST(MixerTest, LoopsPansFadesAndNeverClips) {
    Mixer mixer;
    Samples output(12);
    mixer.Start(1, ClipOf({0.1f, 0.2f}), {1, 0}, 1, true);
    mixer.Start(2, ClipOf({0.4f}), {0, 0.5f}, 1, false);
    mixer.Mix(output);
    // Twelve samples are six stereo frames. The loop puts 0.1 and 0.2 in turn on the left; the
    // second clip adds 0.4 * 0.5 = 0.2 on the right in the first frame only.
    EXPECT_EQ(output, Samples({0.1f, 0.2f, 0.2f, 0, 0.1f, 0, 0.2f, 0, 0.1f, 0, 0.2f, 0}));

    mixer.FadeOut(1, 0);
    mixer.Mix(output);
    EXPECT_EQ(output, Samples(12));

    // Six voices in step sum to 6 and -6, which must come out near full scale but not beyond 1.
    for (uint64_t id = 3; id < 9; ++id) mixer.Start(id, ClipOf({1, -1}), {1, 1}, 1, true);
    mixer.Mix(output);
    for (const float sample : output) EXPECT_THAT(std::abs(sample), testing::AllOf(testing::Gt(0.9f), testing::Le(1)));
}

}  // namespace
}  // namespace zarn::test
