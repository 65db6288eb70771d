#include "engine/audio/audio.h"
#include "engine/widgets/image.h"
#include "ui/core/hint.h"
#include "ui/core/kit.h"
#include "ui/hero/talents_menu.h"

namespace zarn::ui {
namespace {

constexpr const char* kIcons[] = {
    "TalentJumpHeight", "TalentAccelerationBonus", "TalentSpeedBonus", "TalentHealing",    "TalentAttack",
    "TalentHealth",     "TalentIronShield",        "TalentAgility",    "TalentLeadership", "TalentTimeReward",
    "TalentMastery",    "TalentEnhanceEquipment"};

}  // namespace

View TalentCell::Layout(std::string name, float size) {
    return kit::Part<TalentCell>(
               std::move(name),
               [size](TalentCell& self) -> Views {
                   const BoxStyle frame{.radius = size * 0.18f,
                                        .color = kClear,
                                        .outline = size * 0.06f,
                                        .outlineColor = palette::kYellow};
                   return {kit::TapArea("Button",
                                        {kit::Card("Tile", {}, palette::kPanelShade).Fill(),
                                         kit::Icon("Icon", {}, size * 0.62f)
                                             .At(Align::kCenter, Vector2(size * 0.62f), {0, 8})
                                             .Bind(self.icon),
                                         kit::Title("Question", size * 0.5f).Says("?").Fill().Bind(self.questionMark),
                                         kit::Pill("LevelPlate",
                                                   {kit::Label("Level", size * 0.2f).Fill({8, 0}).Bind(self.levelText)})
                                             .At(Align::kBottom, {size * 0.5f, size * 0.24f}, {0, -8})
                                             .Bind(self.levelPlate),
                                         kit::Shape("Selection", frame).Fill(-10).Hidden().Bind(self.selectionFrame)})
                               .Size(size, size)
                               .At(Align::kTop, Vector2(size), {0, 0})
                               .Bind(self.talentBtn),
                           kit::Label("Name", 32).At(Align::kBottom, {size + 40, 44}, {0, 0}).Bind(self.nameText)};
               })
        .Size(size + 40, size + 50);
}

View TalentsMenu::Layout() {
    using Self = TalentsMenu;
    return kit::Part<Self>("TalentsPage", [](Self& self) -> Views {
        self.Type = MainMenuScreenIndex::TALENTS;
        Views cells;
        for (const char* icon : kIcons) {
            cells.push_back(TalentCell::Layout(icon, 190)
                                .After([icon](Widget& widget) {
                                    // Each talent's picture and name are named after it.
                                    TalentCell& cell = widget.Node().Get<TalentCell>();
                                    cell.icon->SetSprite(icon);
                                    cell.nameText->SetTerm(icon);
                                })
                                .Bind(self.cells));
        }
        const View upgrade = kit::PriceButton("UpgradeButton", kit::Role::Main, "Upgrade")
                                 .Size(420, 160)
                                 .OnClick(self, &Self::OnUpgradeBtnClicked)
                                 .Bind(self.priceText, "Price")
                                 .After([](Widget& button) {
                                     if (GameObject* icon = button.Node().FindDescendant("PriceIcon"))
                                         icon->Get<Image>().SetSprite("coinIcon");
                                 });
        return {kit::Group(
                    "Content",
                    {kit::TapArea("CancelHint")
                         .Fill()
                         .OnClick({self,
                                   [&self] {
                                       self.HideAllHints();
                                       Audio::Play("Click");
                                   }}),
                     kit::Ribbon("Header", palette::kPurple).Term("TabTalents").At(Align::kTop, {600, 120}, {0, -10}),
                     kit::Label("Upgraded", 44).At(Align::kTop, {800, 60}, {0, -140}).Bind(self.upgradedText),
                     kit::Grid("Cells", {.cellSize = {230, 240}, .spacing = {20, 16}, .columns = 4})
                         .Add(std::move(cells))
                         .At(Align::kTop, {1000, 1010}, {0, -214}),
                     kit::Paragraph("HowItWorks", 38)
                         .Term("TalentsHowItWorks")
                         .TextAlign(Align::kCenter)
                         .TextColor(palette::kSoftText)
                         .At(Align::kBottom, {900, 110}, {0, 230}),
                     kit::Group("ButtonPanel", {upgrade.Fill()})
                         .At(Align::kBottom, {420, 160}, {0, 40})
                         .Bind(self.buttonPanel),
                     kit::Label("ReachLevel", 44).At(Align::kBottom, {900, 80}, {0, 80}).Bind(self.reachLevelText),
                     Hint::Layout().Bind(self.hint)})
                    .After([&self](Widget& content) { self.HideWhenAway(content.Node()); })};
    });
}

View TalentUpgradeWindow::Layout() {
    using Self = TalentUpgradeWindow;
    return kit::Window<Self>("TalentUpgradeWindow", [](Self& self) -> Views {
        const View compare = kit::Row("Upgraded", {.spacing = 16},
                                      {kit::FittedLabel("Feature", 44).Bind(self.featureName),
                                       kit::FittedLabel("Prev", 44).Bind(self.prevValue),
                                       kit::Icon("Arrow", "iconArrowRight", 56).Tint(palette::kGoldText),
                                       kit::FittedLabel("Next", 48).TextColor(palette::kGoodText).Bind(self.nextValue)})
                                 .Size(760, 80)
                                 .Bind(self.upgradedFeature);
        const View body = kit::Column(
            "Lines", {.spacing = 24, .align = Align::kTop},
            {kit::Group(
                 "Talent",
                 {kit::Group("Rise", {kit::Sunburst("Shine", 460).At(Align::kCenter),
                                      TalentCell::Layout("TalentCell", 240).At(Align::kCenter).Bind(self.talentCell)})
                      .Fill()
                      .Bind(self.talentsContainer)})
                 .Size(760, 360),
             kit::Title("TalentName", 60).Size(760, 84).Bind(self.talentName),
             kit::Well("Feature",
                       {compare.At(Align::kCenter),
                        kit::Paragraph("NewFeature", 44).TextAlign(Align::kCenter).Fill(20).Bind(self.newFeature)})
                 .Size(780, 180)
                 .Bind(self.featureContainer),
             kit::ActionButton("Ok", kit::Role::Confirm)
                 .Term("ok")
                 .Size(360, 130)
                 .OnClick(self, &Self::Hide)
                 .Bind(self.closeText)});
        return {kit::Popup(self, {900, 1060},
                           {.title = "TalentUpgradeTitle", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

}  // namespace zarn::ui
