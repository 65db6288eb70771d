/*
 * Turns JSON texts into recipes whose notes carry a start and a length in seconds and a frequency
 * in hertz. The instruments of all the texts are gathered before any recipe is read, so a layer
 * can build on one from another text. Settings are taken out of their JSON object as they are
 * read, and whatever remains at the end is refused. Errors are thrown from deep inside and caught
 * around each recipe, so that a faulty one doesn't take the others with it.
 */
#include "engine/audio/sound_recipe.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/text.h"

namespace zarn::inline engine {
namespace {

using Json = nlohmann::json;

// In beats. At the default tempo of 60 a beat is one second.
constexpr float kDefaultStep = 0.1f;
// Seconds, with the echo's tail counted in.
constexpr float kLongestRecipe = 180;
/// An echo counts as gone when it has fallen to this share.
constexpr float kFaintestEcho = 0.02f;

constexpr std::pair<const char*, float Timbre::*> kTimbreFields[] = {
    {"gain", &Timbre::gain},
    {"attack", &Timbre::attack},
    {"decay", &Timbre::decay},
    {"release", &Timbre::release},
    {"slide", &Timbre::slide},
    {"slideTime", &Timbre::slideTime},
    {"vibrato", &Timbre::vibrato},
    {"vibratoRate", &Timbre::vibratoRate},
    {"fm", &Timbre::fm},
    {"fmRatio", &Timbre::fmRatio},
    {"fmDecay", &Timbre::fmDecay},
    {"cutoff", &Timbre::cutoff},
    {"resonance", &Timbre::resonance},
};

/// Removes what it reads, so that whatever is left over is a misspelling.
template <class T>
T Take(Json& object, const char* key, T fallback) {
    // Throws when the value is there but of the wrong type, or when `object` isn't a JSON object
    // at all.
    T value = object.value(key, fallback);
    object.erase(key);
    return value;
}

// Has to come after the last Take from the object. It names only the first key that is left.
void RefuseLeftovers(const Json& object) {
    if (!object.empty()) throw Error("unknown setting " + object.begin().key());
}

/// From hertz, or a name such as "A4", "F#5" or "Bb2".
float FrequencyOf(std::string_view pitch) {
    // Zero and negative numbers fall through to the note names and are refused there.
    if (const std::optional<float> hertz = TryParse<float>(pitch); hertz && *hertz > 0) return *hertz;

    // The index is the number of semitones above C, with blanks for the black keys: E is at 4, F
    // at 5, A at 9.
    const size_t letter = std::string_view("C D EF G A B").find(pitch.front());
    const int shift = pitch.substr(1).starts_with('#') ? 1 : pitch.substr(1).starts_with('b') ? -1 : 0;
    const std::optional<int> octave = TryParse<int>(pitch.substr(shift == 0 ? 1 : 2));
    if (letter == std::string_view::npos || !octave) throw Error(Format("{0} is not a pitch", pitch));
    // "Bb2" gives -24 + 11 - 1 - 9 = -23, which is about 116.5 hertz.
    const int semitonesAboveA4 = (*octave - 4) * 12 + static_cast<int>(letter) + shift - 9;
    return 440 * std::exp2(semitonesAboveA4 / 12.f);
}

/// One word a step. Bar lines take no time, and are there to catch a miscounted bar.
std::vector<std::string> StepsOf(const Json& notes) {
    // The pieces of an array are joined by bar lines, so a bar can't run on from one piece into
    // the next. Without any notes the value is null, and reading it as a string throws.
    const std::string score =
        notes.is_array() ? Join(notes.get<std::vector<std::string>>(), "|") : notes.get<std::string>();
    std::vector<std::string> steps;
    size_t barLength = 0;
    for (const std::string& bar : Split(score, "|")) {
        const std::vector<std::string> words = Split(bar, " ", EmptyPieces::Drop);
        // Set anew until a bar has had steps, so a bar line in front of the first bar does no
        // harm.
        if (steps.empty()) barLength = words.size();
        if (words.size() != barLength)
            throw Error(Format("the bar \"{0}\" is not {1} steps long", Trim(bar), barLength));
        steps.insert(steps.end(), words.begin(), words.end());
    }
    return steps;
}

// A step is a pitch, a chord such as "A4+C5", a rest "." or a hold "-". With steps of 0.5 seconds,
// "A4+C5 - . E5" gives two notes of 1 second at 0 and one of 0.5 at 1.5.
void AddNotes(std::vector<Note>& notes, const std::vector<std::string>& steps, float start, float step) {
    // Begins behind the notes that are already there, so a leading "-" doesn't lengthen those of
    // the turn before.
    size_t firstSounding = notes.size();
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == "-") {
            for (size_t held = firstSounding; held < notes.size(); ++held) notes[held].length += step;
            continue;
        }
        // Moves on for a rest as well, so that a "-" after it finds nothing to hold.
        firstSounding = notes.size();
        if (steps[i] == ".") continue;
        for (const std::string& pitch : Split(steps[i], "+", EmptyPieces::Drop))
            notes.push_back({start + i * step, step, FrequencyOf(pitch)});
    }
}

// Lays the layer's settings over a copy of its instrument, so the layer wins. An instrument can't
// name another one: that key would stay in the result and be refused as a leftover.
Json WithInstrument(Json layer, const Json& instruments) {
    const std::string name = Take<std::string>(layer, "instrument", "");
    if (name.empty()) return layer;
    if (!instruments.contains(name)) throw Error("unknown instrument " + name);
    Json merged = instruments[name];
    merged.update(layer);
    return merged;
}

/// `beat` is the unit of "step" and "at", in seconds.
void AddLayer(SoundRecipe& recipe, Json source, float beat) {
    SoundLayer& layer = recipe.layers.emplace_back();
    layer.timbre.wave = ParseEnum<Waveform>(Take<std::string>(source, "wave", "sine"), LetterCase::Ignore);
    // The fallback is the default that Timbre gives the field.
    for (const auto& [key, field] : kTimbreFields) layer.timbre.*field = Take(source, key, layer.timbre.*field);

    const std::vector<std::string> steps = StepsOf(Take<Json>(source, "notes", nullptr));
    const float step = beat * Take(source, "step", kDefaultStep);
    float time = beat * Take(source, "at", 0.f);
    if (step <= 0 || time < 0 || layer.timbre.release < 0) throw Error("a time is out of range");
    // Each turn begins where the one before it ended. A count of 0 or less adds no notes.
    for (int turns = Take(source, "repeat", 1); turns > 0; --turns) {
        AddNotes(layer.notes, steps, time, step);
        time += steps.size() * step;
    }
    RefuseLeftovers(source);
    // A loop leaves out the release, which is laid over its start instead. Eight steps of 0.1 with
    // a release of 0.04 last 0.8 seconds as a loop and 0.84 otherwise.
    recipe.length = std::max(recipe.length, recipe.loop ? time : time + layer.timbre.release);
}

SoundRecipe ParseRecipe(Json source, const Json& instruments, bool loop) {
    SoundRecipe recipe;
    // The tempo is in beats a minute, so 120 makes a beat of 0.5 seconds.
    const float beat = 60 / Take(source, "tempo", 60.f);
    recipe.volume = Take(source, "volume", recipe.volume);
    recipe.jitter = Take(source, "jitter", recipe.jitter);
    recipe.echo = Take(source, "echo", recipe.echo);
    // Written in beats but kept in seconds. The default is scaled by the beat too.
    recipe.echoTime = beat * Take(source, "echoTime", recipe.echoTime);
    // Must be known before the layers are added, since it decides how they count towards the
    // length.
    recipe.loop = Take(source, "loop", loop);
    for (const Json& layer : Take(source, "layers", Json::array()))
        AddLayer(recipe, WithInstrument(layer, instruments), beat);
    RefuseLeftovers(source);

    // The logarithm below needs a share under 1. The echo time is checked even when there is no
    // echo.
    if (recipe.echo < 0 || recipe.echo >= 1 || recipe.echoTime <= 0) throw Error("the echo would never fade");
    // Counts the returns until the share is down to 0.02. An echo of 0.5 takes about 5.6 of them,
    // which at 0.12 seconds each adds about 0.68.
    if (recipe.echo > 0 && !recipe.loop)
        recipe.length += recipe.echoTime * std::log(kFaintestEcho) / std::log(recipe.echo);
    // Negated as a whole, so that a length that is not a number is refused too.
    if (!(recipe.length > 0 && recipe.length <= kLongestRecipe)) throw Error("it is empty or too long");
    return recipe;
}

// Merges one section of all the files. When a name comes up again the first entry stays, and the
// later one is only reported.
Json Gather(const std::vector<Json>& files, const char* section) {
    Json gathered = Json::object();
    for (const Json& file : files) {
        if (!file.contains(section)) continue;
        for (const auto& [name, value] : file[section].items()) {
            if (!gathered.emplace(name, value).second)
                Console::LogError(Format("\"{0}\" is among the {1} twice", name, section));
        }
    }
    return gathered;
}

SoundLibrary::Recipes ParseRecipes(const Json& sources, const Json& instruments, bool loop) {
    SoundLibrary::Recipes recipes;
    for (const auto& [name, source] : sources.items()) {
        try {
            recipes.emplace(name, ParseRecipe(source, instruments, loop));
        } catch (const std::exception& failure) {
            Console::LogError(Format("Faulty sound \"{0}\": {1}", name, failure.what()));
        }
    }
    return recipes;
}

}  // namespace

SoundLibrary SoundLibrary::Load() {
    std::vector<std::string> files;
    for (const std::string& name : Assets::List("sounds")) files.push_back(Assets::Read(name));
    return Parse(files);
}

SoundLibrary SoundLibrary::Parse(const std::vector<std::string>& files) {
    std::vector<Json> parsed;
    // A text that doesn't parse throws before the push, and so adds nothing.
    for (const std::string& text : files) Guarded([&] { parsed.push_back(Json::parse(text)); });
    const Json instruments = Gather(parsed, "instruments");
    // Playlists loop and sounds don't, unless a recipe's own "loop" says otherwise.
    return {ParseRecipes(Gather(parsed, "sounds"), instruments, false),
            ParseRecipes(Gather(parsed, "playlists"), instruments, true)};
}

}  // namespace zarn::inline engine
