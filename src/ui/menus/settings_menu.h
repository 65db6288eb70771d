#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/advertising/sound_switches.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Dropdown;
class Text;
class Toggle;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// Turns the game's sound or music on while its object is active.
class AudioSwitch final : public Component {
public:
    enum class Kind { Sound, Music };
    explicit AudioSwitch(Kind kind) : kind_(kind) {}

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Kind kind_;
};

/// Sound, music, language, graphics quality, the player's id and name, and links. Every choice applies at once and
/// survives a restart.
class SettingsMenu final : public Tweened<BaseUIWindow, WindowTweenType::DownUpBounce>,
                           public services::ISoundSwitches {
public:
    static constexpr const char* GRAPHIC_OPTION = "GraphicsSettings";
    static constexpr const char* GRAPHIC_HIGH = "high";
    static constexpr const char* GRAPHIC_MEDIUM = "medium";
    static constexpr const char* GRAPHIC_LOW = "low";
    // Where the link buttons lead.
    static constexpr const char* kVideoChannelUrl = "https://video.zarnfolk.org/channel";
    static constexpr const char* kPhotoProfileUrl = "https://photos.zarnfolk.org/zarnfolk";
    static constexpr const char* kTermsOfUseUrl = "https://zarnfolk.org/terms";
    static constexpr const char* kPrivacyPolicyUrl = "https://zarnfolk.org/privacy";

    static View Layout();
    /// The objects whose activity turns the sound and the music on. They stand apart from the window, which is
    /// inactive while closed, so that a switch turned by a video takes effect and closing the window silences nothing.
    static View AudioControllers(SettingsMenu& menu);

    void Init() override;
    void Show() override;
    void Hide() override;
    void RefreshName();
    void InitId(int id, const std::optional<std::string>& socialPlatformId);
    void OnMusicSettingsChanged(bool on);
    void OnSoundSettingsChanged(bool on);
    /// Silences the game without turning the switches, so that the player's choices stay stored as they were even
    /// when the game is killed before the video ends.
    void TemporaryMute(bool mute) override;
    void OnLanguageChanged(int index);
    void OnChangeNameBtnClick();
    static void OpenPage(const std::string& url, bool click);
    static void OpenTermsOfUse() { OpenPage(kTermsOfUseUrl, false); }
    static void OpenPrivacyPolicy() { OpenPage(kPrivacyPolicyUrl, false); }

    Ref<Text> uID;
    Ref<Dropdown> languageSettings;
    Ref<Toggle> soundBtn;
    Ref<Toggle> musicBtn;
    Ref<Button> termsOfUseBtn;
    Ref<Button> privacyPolicyBtn;
    Ref<Text> debugInfo;
    Ref<Text> nickname;
    Ref<GameObject> soundController;
    Ref<GameObject> musicController;
    Ref<Toggle> highGraphicsBtn;
    Ref<Toggle> mediumGraphicsBtn;
    Ref<Toggle> lowGraphicsBtn;

private:
    void SetupAppLanguage();
    void InitGraphicsSettings();
    void ReInitGraphicsSettings();
    void TouchMusicController(bool musicIsOn);

    std::map<std::string, int> languages_;
    std::vector<std::string> langs_;
    bool wasLangChanged_ = false;
    bool initialised_ = false;
};

}  // namespace zarn::ui
