/*
 * Restores the player's stored choices when the menu is set up, then applies and stores a new one
 * as its control changes. Sound and music go through two controller objects whose activity
 * switches Audio, graphics through one of three fixed levels, and language through Localization.
 * Controls are set silently while restoring, so that the change handlers do not run for it. A
 * language change is kept in a flag until the menu closes, when CheckInController is told.
 */
#include "ui/menus/settings_menu.h"

#include "controllers/check_in_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/quality_settings.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "scene/visuals/mobile_shadow.h"
#include "services/platform/abstract_platform_dependent.h"
#include "ui/core/app_menu.h"
#include "ui/menus/change_name_popup.h"
#include "ui/menus/main_menu.h"

namespace zarn::ui {
namespace {

// Renaming a key loses the choice stored under it: Init would read an empty string and leave the
// switch as the layout built it.
constexpr const char* kMusicKey = "MusicSettings";
constexpr const char* kSoundKey = "SoundSettings";
constexpr const char* kLanguageKey = "Language";
// Both the stored value and the word in the log. Restoring compares with kOn alone, so other
// non-empty text reads as off.
constexpr const char* kOn = "on";
constexpr const char* kOff = "off";

struct QualityLevel {
    const char* name;
    int frameRate;
    battle::MobileShadow::Dimension shadowTexture;
    bool softShadow;  ///< Blurred edges, which cost two passes over the shadow's texture.
    QualitySettings settings;
};

const QualityLevel kHigh{SettingsMenu::GRAPHIC_HIGH, 60, battle::MobileShadow::Dimension::x1024, true,
                         QualitySettings{.masterTextureLimit = 0,
                                         .anisotropicFiltering = AnisotropicFiltering::ForcedOn,
                                         .antiAliasing = 4,
                                         .billboardsFaceCameraPosition = true,
                                         .shadows = ShadowQuality::HardOnly,
                                         .shadowResolution = ShadowResolution::VeryHigh,
                                         .shadowDistance = 20,
                                         .vSyncCount = 1}};
const QualityLevel kMedium{SettingsMenu::GRAPHIC_MEDIUM, 60, battle::MobileShadow::Dimension::x512, false,
                           QualitySettings{.masterTextureLimit = 0,
                                           .anisotropicFiltering = AnisotropicFiltering::On,
                                           .antiAliasing = 0,
                                           .billboardsFaceCameraPosition = false,
                                           .shadows = ShadowQuality::HardOnly,
                                           .shadowResolution = ShadowResolution::Medium,
                                           .shadowDistance = 20,
                                           .vSyncCount = 1}};
// On a 60 Hz screen a picture at every second refresh comes to 30 a second, which agrees with the
// frame rate given here.
const QualityLevel kLow{SettingsMenu::GRAPHIC_LOW, 30, battle::MobileShadow::Dimension::x256, false,
                        QualitySettings{.masterTextureLimit = 1,
                                        .anisotropicFiltering = AnisotropicFiltering::Off,
                                        .antiAliasing = 0,
                                        .billboardsFaceCameraPosition = false,
                                        .shadows = ShadowQuality::None,
                                        .shadowResolution = ShadowResolution::Low,
                                        .shadowDistance = 20,
                                        .vSyncCount = 2}};

// The shadow component belongs to the scene. A scene without one is left alone, and a later scene
// gets the level through the SceneLoaded subscription.
void ApplyShadows(const QualityLevel& level) {
    if (auto* shadow = Scene::FindComponent<battle::MobileShadow>()) {
        shadow->TextureSize = level.shadowTexture;
        shadow->SoftShadow = level.softShadow;
    }
}

// Puts the level into force and writes its name, but leaves saving to ReInitGraphicsSettings.
void Apply(const QualityLevel& level) {
    Time::SetTargetFrameRate(level.frameRate);
    QualitySettings::Current() = level.settings;
    ApplyShadows(level);
    Preferences::SetString(SettingsMenu::GRAPHIC_OPTION, level.name);
}

const QualityLevel& ChosenLevel(const SettingsMenu& menu) {
    // High is asked first and low is what remains, so a state with no button checked still gives a
    // level.
    return menu.highGraphicsBtn->IsChecked() ? kHigh : menu.mediumGraphicsBtn->IsChecked() ? kMedium : kLow;
}

std::string OnOff(bool on) {
    return on ? kOn : kOff;
}

}  // namespace

void AudioSwitch::OnEnabled() {
    kind_ == Kind::Sound ? Audio::SetSoundEnabled(true) : Audio::SetMusicEnabled(true);
}

void AudioSwitch::OnDisabled() {
    kind_ == Kind::Sound ? Audio::SetSoundEnabled(false) : Audio::SetMusicEnabled(false);
}

void SettingsMenu::Init() {
    BaseUIWindow::Init();
    // An empty value means that no choice was stored, and toggle and controller keep the state
    // they were built with. Otherwise both take the stored one, and the controller's change of
    // activity carries it to Audio.
    const auto restore = [](const char* key, Toggle& toggle, GameObject& controller) {
        const std::string stored(Trim(Preferences::GetString(key)));
        if (stored.empty()) return;
        toggle.SetCheckedSilently(stored == kOn);
        controller.SetActive(stored == kOn);
    };
    restore(kSoundKey, *soundBtn, *soundController);
    restore(kMusicKey, *musicBtn, *musicController);
    // With sound off and music on, the music switch is turned off and on again, so that switching
    // music on comes last. The stored choice passes through "off" and ends as "on".
    if (!soundBtn->IsChecked() && musicBtn->IsChecked()) {
        OnMusicSettingsChanged(false);
        OnMusicSettingsChanged(true);
    }
    SetupAppLanguage();
    soundBtn->changed.Subscribe(this, &SettingsMenu::OnSoundSettingsChanged);
    musicBtn->changed.Subscribe(this, &SettingsMenu::OnMusicSettingsChanged);
    uID->SetLiteralText("ID: " + GameRegister::Get<services::AbstractPlatformDependent>().GetLogin());
    InitGraphicsSettings();
    initialised_ = true;
}

void SettingsMenu::SetupAppLanguage() {
    langs_ = Localization::GetAllLanguages();
    std::vector<std::string> native;
    // A language has the same position in langs_ and in the dropdown: languages_ turns a name into
    // it, and OnLanguageChanged turns it back. The options show translated text, while the names
    // in langs_ are what gets stored.
    for (size_t i = 0; i < langs_.size(); ++i) {
        languages_[langs_[i]] = static_cast<int>(i);
        native.push_back(Localization::Translate(langs_[i]));
    }
    languageSettings->SetOptions(native);

    const std::string stored(Trim(Preferences::GetString(kLanguageKey)));
    if (!stored.empty() && Localization::HasLanguage(stored)) {
        Localization::SetCurrentLanguage(stored);
    } else {
        // With no usable stored language, the device decides. Words for the script are cut out
        // first, so a name such as "ChineseSimplified" is looked up as "Chinese"; if that is not
        // offered, the default is used.
        std::string system = Localization::SystemLanguage();
        for (const char* word : {"Traditional", "Simplified"}) system = ReplaceAll(system, word, "");
        system = std::string(Trim(system));
        const std::string chosen =
            Localization::HasLanguage(system) ? system : std::string(Localization::kDefaultLanguage);
        Localization::SetCurrentLanguage(chosen);
        // Not saved here; Init reaches Preferences::Save a little later through
        // InitGraphicsSettings.
        Preferences::SetString(kLanguageKey, chosen);
    }
    languageSettings->SetValueSilently(languages_[Localization::CurrentLanguage()]);
    languageSettings->changed.Subscribe(this, &SettingsMenu::OnLanguageChanged);
}

void SettingsMenu::InitGraphicsSettings() {
    highGraphicsBtn->SetCheckedSilently(false);
    mediumGraphicsBtn->SetCheckedSilently(false);
    lowGraphicsBtn->SetCheckedSilently(true);
    for (Toggle* toggle : {highGraphicsBtn.Get(), mediumGraphicsBtn.Get(), lowGraphicsBtn.Get()}) {
        toggle->changed.Subscribe(this, [this](bool on) {
            // The level follows the button that comes on, so a button going off is not acted on.
            if (!on) return;
            ReInitGraphicsSettings();
            if (initialised_) Audio::Play("Click");
        });
    }
    const std::string stored(Trim(Preferences::GetString(GRAPHIC_OPTION)));
    highGraphicsBtn->SetCheckedSilently(stored == GRAPHIC_HIGH);
    mediumGraphicsBtn->SetCheckedSilently(stored == GRAPHIC_MEDIUM);
    // Low also covers an empty or unknown name, so exactly one button is asked to be checked. With
    // nothing stored, the call below applies the low level and stores "low".
    lowGraphicsBtn->SetCheckedSilently(stored != GRAPHIC_HIGH && stored != GRAPHIC_MEDIUM);
    ReInitGraphicsSettings();
    // A scene brings its shadows with it, which take the chosen quality when it is entered.
    SceneManager::SceneLoaded().Subscribe(this, [this](const std::string&) { ApplyShadows(ChosenLevel(*this)); });
}

void SettingsMenu::ReInitGraphicsSettings() {
    Apply(ChosenLevel(*this));
    Preferences::Save();
}

void SettingsMenu::Show() {
    if (!OpenPopup()) return;
    RefreshName();
    wasLangChanged_ = false;
}

void SettingsMenu::Hide() {
    if (!ClosePopup()) return;
    // One report for the whole visit, however often the language changed. Going back to the first
    // language does not clear the flag.
    if (wasLangChanged_) GameRegister::Get<controllers::CheckInController>().OnPlayerPrefsChange();
}

void SettingsMenu::RefreshName() {
    nickname->SetLiteralText(GameRegister::Get<model::UserProfile>().GetNameOrPlaceholder());
}

void SettingsMenu::InitId(int id, const std::optional<std::string>& socialPlatformId) {
    uID->SetLiteralText("ID: " + std::to_string(id));
    const bool isTest = GameSettings::Current().SERVER_MAIN.IsTest();
    debugInfo->Node().SetActive(isTest);
    if (!isTest) return;
    // These are diagnostics for test servers, so a failure is logged and goes no further. The
    // processor name is cut to eight characters: "ARMv7 VFPv3" shows as "ARMv7 VF".
    try {
        debugInfo->SetLiteralText("v." + GameSettings::VisualVersion() + ";  LINK: " + socialPlatformId.value_or("NO") +
                                  ";  U#" + Application::Version() +
                                  ";  ARCH: " + Device::ProcessorType().substr(0, 8));
    } catch (const std::exception& error) {
        MobileLogger::logError("SettingsMenu.InitId", error);
    }
}

void SettingsMenu::OnMusicSettingsChanged(bool on) {
    Audio::Play("Click");
    MobileLogger::log("Music is " + OnOff(on));
    musicBtn->SetCheckedSilently(on);
    musicController->SetActive(on);
    Preferences::SetString(kMusicKey, OnOff(on));
    Preferences::Save();
}

void SettingsMenu::OnSoundSettingsChanged(bool on) {
    Audio::Play("Click");
    MobileLogger::log("Sound is " + OnOff(on));
    soundBtn->SetCheckedSilently(on);
    soundController->SetActive(on);
    Preferences::SetString(kSoundKey, OnOff(on));
    Preferences::Save();
    // When the two choices differ, the music controller is turned to the opposite state and back,
    // so that the music setting is applied again after the sound switch. Sound off with music on
    // sends it off, then on; sound on with music off sends it on, then off. The stored music
    // choice is not touched.
    const bool musicOn = musicBtn->IsChecked();
    if (on && !musicOn) TouchMusicController(false);
    if (!on && musicOn) TouchMusicController(true);
}

void SettingsMenu::TemporaryMute(bool mute) {
    Audio::SetMuted(mute);
}

void SettingsMenu::TouchMusicController(bool musicIsOn) {
    // AudioSwitch acts on a change of activity, so the object passes through the opposite state
    // before it gets the wanted one.
    musicController->SetActive(!musicIsOn);
    musicController->SetActive(musicIsOn);
}

void SettingsMenu::OnLanguageChanged(int index) {
    if (index < 0 || index >= static_cast<int>(langs_.size())) return;
    Localization::SetCurrentLanguage(langs_[index]);
    Preferences::SetString(kLanguageKey, langs_[index]);
    Preferences::Save();
    // Comes after the switch, so that what it refreshes finds the new language in place.
    AppMenu::Main().UpdateAllParameters(true, true);
    Audio::Play("Click");
    wasLangChanged_ = true;
}

void SettingsMenu::OnChangeNameBtnClick() {
    Audio::Play("Click");
    // In this class the name label is otherwise refreshed on Show alone, so the popup gets a
    // callback that updates it while this menu stays open.
    AppMenu::Main().changeNamePopup->Show(GameRegister::Get<model::UserProfile>().GetNameOrPlaceholder(),
                                          {this, [this] { RefreshName(); }});
}

void SettingsMenu::OpenPage(const std::string& url, bool click) {
    Application::OpenUrl(url);
    if (click) Audio::Play("Click");
}

}  // namespace zarn::ui
