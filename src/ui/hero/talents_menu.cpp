#include "ui/hero/talents_menu.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "config/resources/progression_resources.h"
#include "config/resources/resource_manager.h"
#include "controllers/spend_money_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/random_source.h"
#include "engine/core/text.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/layout/graphics_helper.h"
#include "model/profile/user_profile.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/count_text.h"
#include "ui/core/hint.h"
#include "ui/menus/bottom_menu.h"
#include "ui/menus/coins_purchase_box.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {
namespace {

using protocol::TalentType;

const config::ResourceManager& Resources() {
    return GameRegister::Get<config::ResourceManager>();
}

/// A talent's description: its two halves joined, and its value where the count stands.
std::string DescriptionWith(std::string_view description, std::string_view value) {
    return ReplaceAll(ReplaceAll(description, "{split}", " "), kCountPlaceholder, value);
}

constexpr float kRevealDelay = 0.5f;
constexpr float kLevelPunchDelay = 0.3f;
constexpr float kUncoverSeconds = 0.2f;
constexpr float kTalentStartScale = 1.5f;
constexpr float kTalentRise = 200;

std::string Number(float value) {
    return Localization::Number(value, "0.##");
}

constexpr TalentType kLotteryOrder[] = {TalentType::JUMP_HEIGHT, TalentType::ACCELERATION_BONUS,
                                        TalentType::SPEED_BONUS, TalentType::HEALING,
                                        TalentType::ATTACK,      TalentType::HEALTH,
                                        TalentType::IRON_SHIELD, TalentType::AGILITY,
                                        TalentType::LEADERSHIP,  TalentType::TIME_REWARD,
                                        TalentType::MASTERY,     TalentType::ENHANCE_EQUIPMENT};

}  // namespace

void TalentCell::SetLevel(TalentsMenu* parent, TalentType talentType, int level) {
    parent_ = parent;
    type = talentType;
    curLevel = level;
    const config::TalentResource* res = Resources().GetTalentResource(talentType);
    levelText->SetLiteralText(res && res->HasLevel(level + 1) ? std::to_string(level) : "Max");
    levelPlate->SetActive(level > 0);
    icon->Node().SetActive(level > 0);
    nameText->Node().SetActive(level > 0);
    questionMark->SetActive(level == 0);
    selectionFrame->SetActive(false);
    talentBtn->SetListener({this, [this] { ShowHint(); }});
}

void TalentCell::ShowHint() {
    if (!parent_) return;
    const config::TalentResource* res = Resources().GetTalentResource(type);
    if (!res) {
        parent_->ShowHint(*this, "?", Localization::Translate("Locked"));
        return;
    }
    const float value = res->GetCurLevelParam(curLevel);
    Audio::Play("Click");
    if (std::isnan(value)) {
        parent_->ShowHint(*this, "?", Localization::Translate("Locked"));
        return;
    }
    parent_->ShowHint(*this, Localization::Translate(res->nameKey),
                      DescriptionWith(Localization::Translate(res->descriptionKey), Number(value)));
}

void TalentCell::HideHint() {
    if (parent_) parent_->HideAllHints();
}

void TalentCell::ShowSelectionFrame(bool shown) {
    selectionFrame->SetActive(shown);
}

void TalentsMenu::ReInit() {
    Type = MainMenuScreenIndex::TALENTS;
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto type = static_cast<TalentType>(i + 1);
        cells[i]->SetLevel(this, type, std::max<int>(0, profile.GetTalentLevelByType(type)));
    }
    upgradedText->SetLiteralText(TranslateWithCount("Upgraded", profile.talentUpgradeCount));
    if (const config::TalentLevelResource* next = Resources().GetTalentLevelResource(profile.talentUpgradeCount + 1)) {
        priceText->SetLiteralText(std::to_string(next->price));
        const bool reached = profile.level >= next->levelCap;
        buttonPanel->SetActive(reached);
        reachLevelText->Node().SetActive(!reached);
        reachLevelText->SetLiteralText(TranslateWithCount("ReachLevel", next->levelCap));
    } else {
        buttonPanel->SetActive(false);
        reachLevelText->Node().SetActive(true);
        reachLevelText->SetTerm("MaximumUpgradeReached");
    }
    HideAllHints();
    AppMenu::Main().bottomMenu->UpdateTalentCellNotificationCounter();
}

void TalentsMenu::HideAllHints() {
    hint->HideHint();
}

void TalentsMenu::ShowHint(const TalentCell& cell, std::string title, std::string text) {
    HideAllHints();
    // Above the cell, kept on the page.
    const Vector3 at = cell.Node().LocalPosition() + cell.Node().Parent()->LocalPosition();
    hint->Node().SetLocalPosition({std::clamp(at.x, -240.0f, 240.0f), at.y + 250, 0});
    hint->ShowHint(std::move(title), std::move(text));
}

bool TalentsMenu::IsTalentsReadyForUpgrade() const {
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    const config::TalentLevelResource* next = Resources().GetTalentLevelResource(profile.talentUpgradeCount + 1);
    // Strictly more coins than the price, as the badge always had it.
    return next && profile.level >= next->levelCap && next->price < profile.coins;
}

void TalentsMenu::OnUpgradeBtnClicked() {
    if (busy_) return;
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    const int purchase = profile.talentUpgradeCount + 1;
    if (const config::TalentLevelResource* next = Resources().GetTalentLevelResource(purchase)) {
        if (profile.coins < next->price) {
            // The player is asked before crystals are spent on the missing coins.
            AppMenu::Main().coinsPurchaseBox->Show(next->price - profile.coins, {this, [this, purchase](bool bought) {
                                                                                     if (bought)
                                                                                         StartGeneration(purchase);
                                                                                 }});
        } else {
            StartGeneration(purchase);
        }
    }
    Audio::Play("Click");
}

void TalentsMenu::SetInputBlocked(bool blocked) {
    busy_ = blocked;
    AppMenu::Main().Node().GetOrAdd<WidgetGroup>().interactable = !blocked;
}

void TalentsMenu::StartGeneration(int purchase) {
    if (busy_) return;
    const config::TalentLevelResource* level = Resources().GetTalentLevelResource(purchase);
    if (!level) return;
    const int price = level->price;
    OnTalentUpgrade.Emit();
    SetInputBlocked(true);
    buttonPanel->SetActive(false);
    HideAllHints();
    GameRegister::Get<controllers::SpendMoneyController>().BuyTalent(
        {this, [this, purchase, price](net::ErrorEnum code, int16_t talent) {
             AppMenu::Main().topMenu->UpdateAllParameters(true, true);
             // A talent the tab has no cell for ends the purchase as a failure would.
             const bool known = talent >= 1 && talent <= static_cast<int>(cells.size());
             if (code != net::ErrorEnum::OK || !known) {
                 if (code == net::ErrorEnum::OK) Console::LogError(Format("Unknown talent {0} was upgraded", talent));
                 EndPurchase(true, code == net::ErrorEnum::OK ? net::ErrorEnum::INVALID_ARGUMENT : code);
                 return;
             }
             ShowRandomGeneration(static_cast<TalentType>(talent));
             services::StatisticEventsUtils::SendSpendVirtualCurrencyEvent(Format("{0}.{1}", "talents", purchase),
                                                                           "COINS", price);
         }});
}

void TalentsMenu::EndPurchase(bool failed, net::ErrorEnum code) {
    SetInputBlocked(false);
    ReInit();
    if (failed) BankMessage::ShowRetryLaterPopup(code, true, "TalentUpgradeFailed");
}

void TalentsMenu::ShowRandomGeneration(TalentType chosenType) {
    std::vector<TalentCell*> order;
    for (const TalentType type : kLotteryOrder) order.push_back(cells[static_cast<int>(type) - 1].Get());
    std::ranges::shuffle(order, std::mt19937(static_cast<std::mt19937::result_type>(RandomSource::FreshSeed())));
    int k = 0;
    TalentCell* chosen = nullptr;
    for (TalentCell* cell : order) {
        if (cell->GetType() == chosenType) {
            chosen = cell;
            continue;
        }
        Tweens::Delay(cell->Node(), static_cast<float>(k) * 0.25f)
            .OnComplete({cell, [cell] {
                             cell->ShowSelectionFrame(true);
                             Audio::Play("CellSpin");
                             Tweens::ShakeScale(cell->Node(), Vector3(0.2f), 0.2f, 15, 90)
                                 .OnComplete({cell, [cell] {
                                                  cell->ShowSelectionFrame(false);
                                                  cell->Node().SetLocalScale(1);
                                              }});
                         }});
        ++k;
    }
    if (!chosen) return EndPurchase(true, net::ErrorEnum::INVALID_ARGUMENT);
    Tweens::Delay(chosen->Node(), static_cast<float>(k) * 0.25f)
        .OnComplete({this, [this, chosen, chosenType] {
                         Audio::Play("CellSpinStop");
                         chosen->ShowSelectionFrame(true);
                         Tweens::PunchScale(chosen->Node(), Vector3(0.15f), 2, 5, 0.5f)
                             .OnComplete({this, [this, chosen, chosenType] {
                                              chosen->ShowSelectionFrame(false);
                                              chosen->Node().SetLocalScale(1);
                                              buttonPanel->SetActive(true);
                                              Audio::Play("UpgradeResult");
                                              SetInputBlocked(false);
                                              AppMenu::Main().talentUpgradeWindow->Show(chosenType);
                                          }});
                     }});
}

void TalentUpgradeWindow::Show(TalentType type) {
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    const config::TalentResource* res = Resources().GetTalentResource(type);
    const int n = profile.GetTalentLevelByType(type);
    talentName->SetLiteralText(res ? Localization::Translate(res->nameKey) : "?");
    const std::string d = res ? Localization::Translate(res->descriptionKey) : "";
    const float cur = res ? res->GetCurLevelParam(n) : NAN;
    const float prev = res ? res->GetCurLevelParam(n - 1) : NAN;
    const bool compare = d.find(kCountPlaceholder) != std::string::npos && !std::isnan(prev);
    upgradedFeature->SetActive(compare);
    newFeature->Node().SetActive(!compare);
    if (compare) {
        const size_t split = d.find("{split}");
        featureName->SetLiteralText(d.substr(0, split));
        prevValue->SetLiteralText(Number(prev));
        nextValue->SetLiteralText(Number(cur));
    } else {
        newFeature->SetLiteralText(DescriptionWith(d, Number(cur)));
    }
    PrepareReveal();
    talentCell->SetLevel(nullptr, type, n);
    ShowLevelChange(res, n);
    if (!OpenPopup({this, [this] { tweenSequence_.Play(); }})) tweenSequence_.Play();
}

void TalentUpgradeWindow::ShowLevelChange(const config::TalentResource* res, int level) {
    TalentCell& cell = *talentCell;
    cell.icon->SetSprite(res ? res->name : "");
    // The old level first, then the new one punched in; a first level has no old one.
    cell.levelPlate->SetActive(true);
    cell.levelText->SetLiteralText(level > 1 ? std::to_string(level - 1) : "");
    GraphicsHelper::SetTextPunch(*cell.levelText, res && res->HasLevel(level + 1) ? std::to_string(level) : "Max",
                                 kLevelPunchDelay);
    // A talent that had no level yet comes out from behind its question mark.
    Graphic& icon = *cell.icon;
    Graphic& question = cell.questionMark->Get<Text>();
    Tweens::Kill(icon);
    Tweens::Kill(question);
    cell.icon->Node().SetActive(true);
    icon.SetEnabled(true);
    icon.SetAlpha(level == 1 ? 0 : 1);
    cell.questionMark->SetActive(level == 1);
    question.SetEnabled(true);
    question.SetAlpha(1);
    if (level != 1) return;
    GraphicsHelper::TweenAlpha(icon, 0, 1, kUncoverSeconds, kLevelPunchDelay);
    GraphicsHelper::TweenAlpha(question, 1, 0, kUncoverSeconds, kLevelPunchDelay, true);
}

void TalentUpgradeWindow::PrepareReveal() {
    tweenSequence_.Kill();
    GameObject* parts[] = {talentsContainer.Get(), &talentName->Node(), featureContainer.Get(), closeText.Get()};
    for (GameObject* part : parts) Tweens::Kill(*part);
    revealed_ = false;
    // The name and what the talent does come in together, once the talent has risen; the button last.
    for (GameObject* part : {parts[1], parts[2], parts[3]}) part->SetLocalScale(0);
    // The talent starts large in the middle of the window and rises to its place.
    talentsContainer->SetLocalScale(kTalentStartScale);
    talentsContainer->SetLocalPosition({0, -kTalentRise, 0});
    tweenSequence_ =
        Sequence(this)
            .AppendInterval(kRevealDelay)
            .Append(Tweens::LocalMove(*talentsContainer, Tweens::kY, 0, 0.3f).SetEase(Ease::OutBack))
            .Join(Tweens::Scale(*talentsContainer, 1, 0.3f).SetEase(Ease::OutBack))
            .Append(WindowTweenHelper::AppearSound(Tweens::Scale(*featureContainer, 1, 0.5f).SetEase(Ease::OutBounce)))
            .Join(Tweens::Scale(talentName->Node(), 1, 0.5f).SetEase(Ease::OutBounce))
            .Append(Tweens::Scale(*closeText, 1, 0.3f).SetEase(Ease::OutBounce))
            .AppendCallback({this, [this] { revealed_ = true; }});
    tweenSequence_.Unscaled().Pause();
}

void TalentUpgradeWindow::Hide() {
    if (!revealed_ || !ClosePopup()) return;
    if (auto* talents = dynamic_cast<TalentsMenu*>(AppMenu::Main().TabOf(MainMenuScreenIndex::TALENTS))) {
        talents->ReInit();
    }
}

}  // namespace zarn::ui
