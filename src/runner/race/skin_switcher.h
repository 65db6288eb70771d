#pragma once

#include <string>
#include <vector>

#include "engine/character/kinematic_platform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_renderer.h"
#include "runner/race/scenario_behaviour.h"

namespace zarn::runner {

/// A tile or a screen of the picture game: it shows its picture or its plain look.
class SkinSwitcher : public KinematicPlatform {
public:
    /// Its own object needs a `MeshRenderer`.
    explicit SkinSwitcher(SpriteRenderer& spritePanel) : spritePanel_(spritePanel) {}

    void SetSelected();
    void SetDefault();
    void Reset();
    bool IsDefault() const { return spritePanel_->sprite.empty(); }
    /// Shows its picture, and vanishes unless that is `sprite`.
    void SetActiveForMatchSelected(const std::string& sprite);

    bool visibleOnStart = true;
    MaterialPtr selectedMaterial;
    std::string selectedSprite;

private:
    void OnStarted() override;

    Ref<SpriteRenderer> spritePanel_;
    Ref<MeshRenderer> meshRenderer_ = Node().Get<MeshRenderer>();
    MaterialPtr defaultMaterial_ = meshRenderer_->SharedMaterial();
};

/// The picture game. In each round the tiles show their pictures, then the screens name one, and only the tiles that
/// carry it stay.
class SkinSwitcherManager : public AbstractScenarioBehaviour {
public:
    enum class Phase { StartRound, Demo, Final };

    Phase CurrentPhase() const { return phase_; }
    /// What the screens show in the final phase.
    const std::string& SelectedSprite() const { return sprites.at(selectedIndex_); }

    std::vector<Ref<TextRenderer>> screenTexts;
    std::vector<Ref<SkinSwitcher>> screens;
    std::vector<Ref<SkinSwitcher>> switchers;
    std::vector<MaterialPtr> materials;
    std::vector<std::string> sprites;  ///< One for each material.
    float tickInterval = 1;            ///< Also the time to reach a right tile.
    float volleyInterval = 5;          ///< Seconds a phase.
    int skipCount = 3;                 ///< Must be below the number of tiles.
    int seed = 0;

private:
    void StartScenario() override;
    Routine TickForever();
    void ChangePhase();
    void TickPhase();
    void StartRound();
    void StartDemo();
    void StartFinal();
    void ShowCountdown(Color color);
    void ShowText(const std::string& text, Color color);
    int DrawPicture() { return rnd_.NextInt(static_cast<int>(materials.size())); }
    /// `drawn`, or else the next picture that some tile carries.
    int CarriedPicture(int drawn) const;
    void ShowPicture(SkinSwitcher& switcher, int index) const;

    Random rnd_;
    int roundNum_ = 0;
    int selectedIndex_ = 0;
    float volleyLeftTime_ = 0;
    bool isShownSelectedPlatforms_ = false;
    Phase phase_ = Phase::StartRound;
};

}  // namespace zarn::runner
