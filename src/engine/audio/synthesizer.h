#pragma once

#include <vector>

#include "engine/audio/sound_recipe.h"

namespace zarn::inline engine {

inline constexpr int kSampleRate = 32'000;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

/// Renders a recipe. What rings past a loop's end is laid over its start, so the join can't be heard. Any thread.
Samples Synthesize(const SoundRecipe& recipe);

}  // namespace zarn::inline engine
