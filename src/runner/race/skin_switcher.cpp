/*
 * Runs an endless picture game in three phases of equal length. StartScenario checks the setup,
 * seeds the generator and launches one routine, whose ticks either act within the current phase or
 * move on to the next. The demo gives each tile a picture, the final names one on the screens, and
 * the first tick of the final removes the tiles that do not match. A tile keeps its picture while
 * it shows its plain look, and this is what lets the final compare them.
 */
#include "runner/race/skin_switcher.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/format.h"

namespace zarn::runner {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.92f, 0.016f, 1};
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

void SkinSwitcher::OnStarted() {
    if (!visibleOnStart) Node().SetActive(false);
}

void SkinSwitcher::SetSelected() {
    meshRenderer_->SetSharedMaterial(selectedMaterial);
    spritePanel_->sprite = selectedSprite;
}

// Clears only what is displayed, which is also what IsDefault reads. The selected picture stays,
// so SetSelected can bring it back; Reset is what forgets it.
void SkinSwitcher::SetDefault() {
    meshRenderer_->SetSharedMaterial(defaultMaterial_);
    spritePanel_->sprite.clear();
}

void SkinSwitcher::Reset() {
    SetDefault();
    selectedMaterial = nullptr;
    selectedSprite.clear();
}

void SkinSwitcher::SetActiveForMatchSelected(const std::string& sprite) {
    SetSelected();
    Node().SetActive(selectedSprite == sprite);
}

void SkinSwitcherManager::StartScenario() {
    if (skipCount >= std::ssize(switchers)) {
        return Console::LogError(Format("SkinSwitcherManager: total count ({0}) must be greater than skipCount ({1})!",
                                        switchers.size(), skipCount));
    }
    // ShowPicture uses one index for both lists, so they must be of equal length. After either
    // error the routine is not started and the game stays off.
    if (materials.size() != sprites.size()) {
        return Console::LogError(
            Format("SkinSwitcherManager: materials count ({0}) must be equally sprites count ({1})!", materials.size(),
                   sprites.size()));
    }
    rnd_ = SeededRandom(seed);
    volleyLeftTime_ = volleyInterval;
    StartRound();
    StartRoutine(TickForever());
}

Routine SkinSwitcherManager::TickForever() {
    while (true) {
        co_await Seconds(tickInterval);
        volleyLeftTime_ -= tickInterval;
        // With 5 seconds a phase and a tick of 1, the ticks at 4, 3, 2 and 1 left go to TickPhase
        // and the one at 0 changes the phase. The time is reset, not carried over, so a phase
        // lasts whole ticks: a tick of 2 leaves 3, 1 and -1, which makes 6 seconds.
        volleyLeftTime_ > 0 ? TickPhase() : ChangePhase();
    }
}

void SkinSwitcherManager::ChangePhase() {
    volleyLeftTime_ = volleyInterval;
    switch (phase_) {
        case Phase::StartRound: Console::LogWarning("VolleyPhase: StartRound > Demo"); return StartDemo();
        case Phase::Demo: Console::LogWarning("VolleyPhase: Demo > Final"); return StartFinal();
        case Phase::Final: Console::LogWarning("VolleyPhase: Final > StartRound. New round!"); return StartRound();
    }
}

void SkinSwitcherManager::TickPhase() {
    switch (phase_) {
        case Phase::StartRound: Console::LogWarning("TickPhase: StartRound"); return ShowCountdown(kYellow);
        case Phase::Demo:
            Console::LogWarning("TickPhase: Demo");
            ShowCountdown(kRed);
            for (const auto& tile : switchers)
                tile->IsDefault() && rnd_.NextBool() ? tile->SetSelected() : tile->SetDefault();
            return;
        case Phase::Final:
            Console::LogWarning("TickPhase: Final");
            // Only the first tick of the final gets past this; until then every tile is still
            // there to run to.
            if (std::exchange(isShownSelectedPlatforms_, true)) return;
            for (const auto& tile : switchers) tile->SetActiveForMatchSelected(SelectedSprite());
    }
}

void SkinSwitcherManager::StartRound() {
    phase_ = Phase::StartRound;
    for (const auto& screen : screens) screen->Reset();
    for (const auto& tile : switchers) {
        // The final may have left this tile inactive.
        tile->Node().SetActive(true);
        tile->Reset();
    }
    ShowText(Format("Round #{0} !", ++roundNum_), kGreen);
}

void SkinSwitcherManager::StartDemo() {
    phase_ = Phase::Demo;
    // Each tile has its own draw, so several may carry the same picture and some pictures may be
    // on none.
    for (const auto& tile : switchers) ShowPicture(*tile, DrawPicture());
}

void SkinSwitcherManager::StartFinal() {
    phase_ = Phase::Final;
    for (const auto& tile : switchers) {
        tile->Node().SetActive(true);
        tile->SetDefault();
    }
    selectedIndex_ = CarriedPicture(DrawPicture());
    for (const auto& screen : screens) ShowPicture(*screen, selectedIndex_);
    isShownSelectedPlatforms_ = false;
    ShowText("", kWhite);
}

int SkinSwitcherManager::CarriedPicture(int drawn) const {
    // A picture that no tile carries would clear the whole field and drop every runner: the next one along that some
    // tile carries is named instead. The draw itself stays as it was, so a seed plays the same game.
    const int count = static_cast<int>(sprites.size());
    // The search wraps around: with 4 sprites, a draw of 3 and only picture 1 on the tiles, it
    // tries 3, 0 and then 1.
    for (int step = 0; step < count; ++step) {
        const int index = (drawn + step) % count;
        if (std::ranges::any_of(switchers, [&](const auto& tile) { return tile->selectedSprite == sprites[index]; }))
            return index;
    }
    return drawn;
}

void SkinSwitcherManager::ShowCountdown(Color color) {
    // Counts ticks, not seconds: 4.5 seconds left at a tick of 0.5 shows 9.
    ShowText(ToText(TruncateToInt(volleyLeftTime_ / tickInterval)), color);
}

void SkinSwitcherManager::ShowText(const std::string& text, Color color) {
    for (const auto& screenText : screenTexts) {
        screenText->SetText(text);
        screenText->color = color;
    }
}

void SkinSwitcherManager::ShowPicture(SkinSwitcher& switcher, int index) const {
    switcher.selectedMaterial = materials[index];
    switcher.selectedSprite = sprites[index];
    switcher.SetSelected();
}

}  // namespace zarn::runner
