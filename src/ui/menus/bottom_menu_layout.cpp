/*
 * Builds the bottom bar from a fixed table, one button part for each row. A button has two forms
 * laid over each other, a small one that takes taps and a large one that starts hidden. As the
 * parts are built they fill the bar's lists of buttons and rectangles, through which the rest of
 * the class reaches them.
 */
#include "ui/core/kit.h"
#include "ui/core/notification_label.h"
#include "ui/menus/bottom_menu.h"

namespace zarn::ui {
namespace {

constexpr float kBarHeight = 200;

struct TabLook {
    MainMenuScreenIndex type;
    const char* name;
    const char* sprite;
    const char* term;
};

// Rows become buttons in this order, so moving a row moves its button and its places in the bar's
// lists.
constexpr TabLook kTabs[] = {
    {MainMenuScreenIndex::BANK, "Bank", "tabBank", "TabBank"},
    {MainMenuScreenIndex::EQUIPMENTS, "Equipment", "tabEquipment", "TabEquipment"},
    {MainMenuScreenIndex::RUNNER, "Runner", "tabRunner", "TabRunner"},
    {MainMenuScreenIndex::CAMPAIGN, "Campaign", "tabCampaign", "TabCampaign"},
    {MainMenuScreenIndex::TALENTS, "Talents", "tabTalents", "TabTalents"},
    {MainMenuScreenIndex::TOP, "Top", "tabTop", "TabTop"},
};

// The row is copied into the builder, while the bar is held by reference and has to outlive it.
View TabButton(BottomMenu& bar, const TabLook& look) {
    return kit::Part<MainMenuTabBtn>(std::string(look.name) + "Tab", [&bar, look](MainMenuTabBtn& self) -> Views {
        self.type = look.type;
        bar.tabBtns.emplace_back(self);
        const View small = kit::TapArea(look.name, {kit::Icon("Icon", look.sprite, 110).Bind(self.tabIcon),
                                                    kit::Icon("Lock", "tabLock", 90).Bind(self.lockIcon),
                                                    NotificationLabel::Layout().Bind(self.btnNotificationLabel)})
                               .At(Align::kCenter, {150, kBarHeight}, {0, 0})
                               .Bind(self.btn)
                               .Bind(self.btnRect);
        // Twice as wide as the small form, 300 against 150, with the icon raised by 28 to leave
        // room for the caption.
        const View big = kit::Group(std::string(look.name) + "Big",
                                    {kit::Icon("Icon", look.sprite, 130).At(Align::kCenter, {0, 28}),
                                     kit::Label("Caption", 36).Term(look.term).At(Align::kBottom, {280, 50}, {0, 22}),
                                     NotificationLabel::Layout().Bind(self.bigBtnNotificationLabel)})
                             .At(Align::kCenter, {300, kBarHeight}, {0, 0})
                             .Hidden()
                             .Bind(self.bigBtn)
                             .Bind(self.bigBtnRect);
        // Small goes in before large, so the six rows give twelve rectangles.
        return {small.Bind(bar.btnsRects), big.Bind(bar.btnsRects)};
    });
}

}  // namespace

View BottomMenu::Layout() {
    return kit::Part<BottomMenu>(
               "BottomMenu",
               [](BottomMenu& self) -> Views {
                   Views buttons;
                   for (const TabLook& look : kTabs) buttons.push_back(TabButton(self, look));
                   // The indicator is added ahead of the buttons so that they are drawn over it.
                   // It is as wide as a large form and 176 high, which leaves 12 of the bar's 200
                   // free above and below.
                   return {kit::Card("Back", {}, palette::kPanelShade).Fill({-20, 0, -20, -30}),
                           kit::Group("Buttons", {kit::Shape("Indicator", kit::RaisedStyle(palette::kYellow, 44))
                                                      .At(Align::kCenter, {300, kBarHeight - 24}, {0, 0})
                                                      .Bind(self.indicator)})
                               .Add(std::move(buttons))
                               .Bind(self.btnsContainer)};
               })
        .Bottom(kBarHeight);
}

}  // namespace zarn::ui
