/*
 * Picks a chapter's picture, measures a card's distance from the middle and fades a card's
 * graphics.
 */
#include "ui/campaign/chapter_cards.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/widgets/graphic.h"

namespace zarn::ui {
namespace {

constexpr std::array<std::string_view, kChapterArtCount> kArt{"chapterWood", "chapterPeak", "chapterCaves"};
constexpr float kFarAside = 640;

}  // namespace

std::string_view ChapterArt(int chapterNumber) {
    // Raising the number to 1 before the cast keeps negatives from turning into huge unsigned
    // values: -2 gives index 0, 7 gives index 2.
    return kArt[std::clamp<size_t>(static_cast<size_t>(std::max(chapterNumber, 1)), 1, kArt.size()) - 1];
}

float CardDistance(float localX) {
    return std::min(1.f, std::abs(localX) / kFarAside);
}

// Call this before any fade, since the alphas found now become the full ones.
void CardFade::Collect(const GameObject& root) {
    graphics_.clear();
    for (Graphic* graphic : root.FindAllInChildren<Graphic>(Inactive::Include))
        graphics_.emplace_back(*graphic, graphic->Alpha());
}

// Scales the collected alphas, not the current ones, so repeated calls don't compound: 0.8 at half
// fade stays 0.4.
void CardFade::Set(float alpha) {
    for (const auto& [graphic, made] : graphics_) {
        if (graphic) graphic->SetAlpha(made * alpha);
    }
}

}  // namespace zarn::ui
