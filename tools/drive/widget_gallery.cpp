/*
 * Builds a canvas with four pages of sample widgets, a tab for each page and a reward popup.
 * Static layout functions describe the pages as trees of views; After hooks set up the built
 * widgets, and Bind stores those needed later in the gallery's fields. Handlers report through Say
 * to one status line, while OnBuilt ties the carousel's selection to the tabs. The jump button and
 * the look pad are polled in Update instead. The fields must be bound before OnBuilt or a handler
 * runs, since most are used unchecked.
 */
#include "tools/drive/widget_gallery.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/carousel.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/particle_graphic.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/touch_controls.h"
#include "ui/core/kit.h"
#include "ui/core/tweened_window.h"

namespace zarn::drive {
namespace {

using namespace ui;
using namespace ui::palette;
using kit::Role;
using protocol::ResourceRarity;

// Both the name of the new canvas and the key by which ShowWidgetGallery finds the previous one.
constexpr const char* kCanvasName = "Gallery";
constexpr int kSortOrder = 20'000;  // Over the game's windows. A dropdown's list lies higher still.
constexpr float kPanelWidth = 1020;
// Three of these with two gaps of 24 take 936, which fits into the 948 that a panel of 1020 leaves
// between side paddings of 36.
constexpr Vector2 kButton{296, 136};
// The order must match the children of the Pages group in Gallery::Layout, because a tab's index
// here is used as the carousel's page index.
constexpr std::array kPages{"Controls", "Items", "Lists", "Sticks"};

// Gets a component of a named part anywhere below the widget. The result of the search is
// dereferenced unchecked, so the name must exist in the built tree.
template <class T>
T& Find(Widget& widget, std::string_view name) {
    return widget.Node().FindDescendant(name)->Get<T>();
}

// The radius is the one setting that callers choose: 160 around the popup's chest and 60 on the
// wheel.
View Sparkles(std::string name, float radius) {
    const ParticleSettings sparkles{.loop = true,
                                    .rate = 14,
                                    .radius = radius,
                                    .lifetime = {0.8f, 1.4f},
                                    .speed = {30, 90},
                                    .look = ParticleLook::Sparkle,
                                    .size = {26, 52},
                                    .endScale = 0.2f,
                                    .spin = {-90, 90},
                                    .colors = {kGoldText, kWhite, kSoftText},
                                    .worldSpace = false,
                                    .unscaledTime = true};
    return kit::Group(std::move(name)).With<ParticleGraphic>(sparkles);
}

/// A panel of the gallery, as wide as a phone, with its name on a ribbon.
View Panel(std::string name, std::string title, Color accent, Views children) {
    // The ribbon is added after the children and marked as floating, since Controls puts a column
    // layout on the same panel. Both callers leave 120 at the top for it.
    return kit::Card(std::move(name), std::move(children), kPanel)
        .Add({kit::Ribbon("Header", accent).Says(std::move(title)).At(Align::kTop, {600, 124}, {0, 58}).Floating()});
}

// A row of the ranking, built once and then refilled. The constructor lays out the parts and keeps
// references to the three texts, so that Reload has no tree to search. Whatever depends on the
// index must be set in Reload, because a row can be handed another index later.
class RankRow : public Component, public RecyclingItem {
public:
    RankRow() {
        const View row = kit::Card("Back", {}, kCard)
                             .Add({
                                 kit::Shape("Place", BoxStyle{.radius = BoxStyle::kRound, .color = kNight})
                                     .Add({kit::Label("Number", 40).Fill(8)})
                                     .At(Align::kLeft, Vector2(92), {24, 6}),
                                 kit::Label("Rank", 46).TextAlign(Align::kLeft).Fill({140, 0, 330, 12}),
                                 kit::Amount("Score", "coinIcon", 40).At(Align::kRight, {300, 80}, {-20, 6}),
                             });
        // The tree has to be built before the lookups below, which dereference what they find.
        row.Fill().Build(&Node());
        number_ = Node().FindDescendant("Number")->Get<Text>();
        rank_ = Node().FindDescendant("Rank")->Get<Text>();
        // The layout above names this part Score; Amount is the name of a text that kit::Amount
        // creates inside it.
        score_ = Node().FindDescendant("Amount")->Get<Text>();
    }

    // The index counts from 0 and the shown rank from 1. Scores fall by 37 a row, from 98000 at
    // index 0 to 61037 at index 999, the last one in this list.
    void Reload(RecyclingList&, int index) override {
        constexpr int kBestScore = 98'000;
        number_->SetText(std::to_string(index + 1));
        rank_->SetText(fmt::format("Rank {}", index + 1));
        score_->SetText(std::to_string(kBestScore - 37 * index));
    }

private:
    Ref<Text> number_;
    Ref<Text> rank_;
    Ref<Text> score_;
};

/// A chest that opens with a reward.
class RewardPopup : public PopupWindow {
public:
    // The collect action is captured by value, so the builder keeps its own copy after this call
    // returns. The Collect button runs just that action and does not close the popup itself; the
    // caller's action has to do so. The frame's close button closes it without collecting.
    static View Layout(Action onCollect) {
        return kit::Window<RewardPopup>("Reward", [onCollect](RewardPopup& self) -> Views {
            const kit::Frame frame{.onClose = {self, [&self] { self.Close(); }}, .accent = kOrange};
            // A size with width 0 sets just the height here, as the column that holds these lines
            // is told to stretch them.
            const View prize = kit::Group("Prize", {kit::Sunburst("Sunburst", 560), Sparkles("Sparkles", 160),
                                                    kit::Icon("Chest", "ChestGolden", 300)})
                                   .Size(0, 400);
            const View rewards = kit::Row("Rewards", {.spacing = 28},
                                          {
                                              kit::ItemCell("Ring", ResourceRarity::EPIC, "RingDragon"),
                                              kit::ItemCell("Coins", ResourceRarity::COMMON, "coinIcon"),
                                              kit::ItemCell("Amulet", ResourceRarity::LEGENDARY, "AmuletMoon"),
                                          })
                                     .Size(0, 200);
            const View collect = kit::ActionButton("Collect", Role::Confirm).Says("Collect").OnClick(onCollect);
            return {kit::Popup(self, {900, 1040}, frame,
                               {kit::Column("Lines", {.spacing = 36, .stretch = true},
                                            {prize, rewards, collect.Size(0, kButton.y)})})
                        .Says("Great chest!")};
        });
    }

    // Gallery opens the popup from the shop's Open button and closes it from the collect action.
    void Open() { OpenPopup(); }
    void Close() { ClosePopup(); }
};

// The gallery's screen and the state its pages share. Each page function receives the component
// being built, and its handlers capture that by reference, so they reach bound fields when they
// run rather than when the layout is made.
class Gallery : public Component {
public:
    static View Layout() {
        return kit::Part<Gallery>("Screen", [](Gallery& self) -> Views {
            const View status = kit::Title("Status", 60).Top(110, {40, 140, 40, 0}).Bind(self.status_);
            // The children's order sets the page indexes: Controls is 0, Items 1, Lists 2 and
            // Sticks 3. Their node names matter as well, since the status line shows the name of
            // the selected page.
            const View pages = kit::Group("Pages", {Controls(self), Items(self), Lists(self), Sticks(self)})
                                   .Fill({0, 270, 0, 190})
                                   .With<Clipper>()
                                   .With<Carousel>(CarouselOptions{.fitElements = true})
                                   .Bind(self.pages_);
            // The popup is the last child and stands beside the Safe group, so the SafeArea
            // component does not sit above it as it does for the page.
            return {kit::Wallpaper("Backdrop"),
                    kit::Group("Safe", {kit::Page("Page", {TopBar(self), status, pages, Tabs(self)})}).With<SafeArea>(),
                    RewardPopup::Layout({self,
                                         [&self] {
                                             self.popup_->Close();
                                             self.Say("Collected");
                                         }})
                        .Bind(self.popup_)};
        });
    }

    // Needs the status line, the carousel and the tabs to be bound. A tab's click handler just
    // asks the carousel to scroll, and a change of page is answered here, whatever caused it: page
    // Lists has index 2, so tabs_[2] is checked and the status reads "Lists".
    void OnBuilt() {
        Say("Every widget");
        pages_->selectionChanged.Subscribe(this, [this](GameObject& page) {
            const int index = pages_->IndexOf(page);
            tabs_[index]->SetCheckedSilently(true);
            Say(page.Name());
        });
        // The first tab is checked by hand, as the subscription above reacts to later changes
        // only. The status keeps its opening text until something else reports.
        tabs_.front()->SetCheckedSilently(true);
    }

private:
    // Uses SetLiteralText where the rest of the code uses SetText, and the message can contain
    // what the player typed into the Name field.
    void Say(std::string text) { status_->SetLiteralText(std::move(text)); }

    static View TopBar(Gallery& self) {
        // The amounts are fixed samples. Buying or collecting changes the status line but not
        // these counters.
        const auto counter = [](std::string name, std::string sprite, std::string amount) {
            return kit::Pill(std::move(name), {kit::Amount("Amount", std::move(sprite), 44).Says(std::move(amount))})
                .Size(300, 84);
        };
        // The flexible Gap takes up the spare width, which keeps Menu apart from the counters.
        return kit::Row("TopBar", {.spacing = 24},
                        {
                            counter("Coins", "coinIcon", "12 500"),
                            counter("Gems", "crystalIcon", "340"),
                            kit::Group("Gap").Size(0, 10).Flexible(),
                            kit::IconButton("Menu", "iconPause", Role::Neutral, 104)
                                .OnClick({self, [&self] { self.Say("Paused"); }}),
                        })
            .Top(110, {30, 30, 30, 0});
    }

    // Makes one tab per entry of kPages. The suffix keeps the names apart: ControlsTab is the tab
    // and Controls the page.
    static View Tabs(Gallery& self) {
        Views tabs;
        for (size_t i = 0; i < kPages.size(); ++i) {
            // The index is captured by value, so each handler keeps its own page number after the
            // loop. Binding to the vector in this order is what lets OnBuilt use a page index to
            // find its tab.
            tabs.push_back(kit::Tab(std::string(kPages[i]) + "Tab")
                               .Says(kPages[i])
                               .Size(240, 112)
                               .OnClick({self, [&self, i] { self.pages_->ScrollTo(static_cast<int>(i)); }})
                               .Bind(self.tabs_));
        }
        return kit::Row("Tabs", {.spacing = 12}, std::move(tabs)).With<ToggleGroup>().Bottom(130, {30, 0, 30, 40});
    }

    // The sample text mixes nested tags, an emoji, Cyrillic, Greek and symbols. Heights are passed
    // upwards: the paragraph fits its text, the well fits the paragraph through its column layout,
    // and the panel in Controls fits the well.
    static View Story() {
        return kit::Well("Story", {kit::Paragraph("Text", 40)
                                       .With<FitContent>(FitContent::kHeight)
                                       .Says("Win <color=#FFE36B><b>epic <size=54>loot</size></b></color> "
                                             "and 💎 50 in every race! Съешь же ещё этих мягких "
                                             "французских булок. Ωμέγα → ★")})
            .With<ColumnLayout>(LineOptions{.padding = {32, 24}, .stretch = true})
            .With<FitContent>(FitContent::kHeight);
    }

    // Three buttons of one size show an ordinary label, one that is long for its box, and a
    // disabled state. Locked keeps a click handler although it is not interactable, so a click
    // that got through would show as "Unlocked". Long has no handler and reports nothing.
    static View Buttons(Gallery& self) {
        return kit::Row("Buttons", {.spacing = 24},
                        {
                            kit::ActionButton("Play", Role::Main)
                                .Says("Play")
                                .OnClick({self, [&self] { self.Say("Played"); }})
                                .Size(kButton.x, kButton.y),
                            kit::ActionButton("Long").Says("Продолжить приключение").Size(kButton.x, kButton.y),
                            kit::ActionButton("Locked", Role::Danger)
                                .Says("Locked")
                                .OnClick({self, [&self] { self.Say("Unlocked"); }})
                                .After([](Widget& widget) { widget.Node().Get<Button>().SetInteractable(false); })
                                .Size(kButton.x, kButton.y),
                        })
            .Size(0, kButton.y);
    }

    // The subscriptions are made in After hooks, because the Toggle and the Dropdown exist only
    // once their views are built.
    static View Settings(Gallery& self) {
        return kit::Row("Settings", {.spacing = 24},
                        {
                            kit::Switch("Sound").After([&self](Widget& widget) {
                                widget.Node().Get<Toggle>().changed.Subscribe(
                                    &self, [&self](bool on) { self.Say(on ? "Sound on" : "Sound off"); });
                            }),
                            kit::FittedLabel("SoundLabel").Says("Sound"),
                            kit::DropDown("Language").Flexible().After([&self](Widget& widget) {
                                auto& dropdown = widget.Node().Get<Dropdown>();
                                // The options are set before subscribing, so nothing that this
                                // call might raise reaches the status line.
                                dropdown.SetOptions({"English", "Русский", "Deutsch", "Español", "Suomi"});
                                dropdown.changed.Subscribe(
                                    &self, [&self](int index) { self.Say(fmt::format("Language {}", index)); });
                            }),
                        })
            .Size(0, 100);
    }

    // Reports on submission, not on each keystroke, and greets with the submitted text.
    static View NameField(Gallery& self) {
        return kit::TextField("Name", 12).Size(0, 112).After([&self](Widget& widget) {
            auto& field = widget.Node().Get<InputField>();
            field.Placeholder().SetText("Your name");
            field.submitted.Subscribe(&self, [&self](const std::string& text) { self.Say("Hello, " + text); });
        });
    }

    // Buy and Open have handlers, Watch has none. Open reads popup_ through self at the time of
    // the click; a copy taken here would still be empty, since the popup is bound later than this
    // function runs.
    static View Shop(Gallery& self) {
        return kit::Row(
                   "Shop", {.spacing = 24},
                   {
                       kit::PriceButton("Buy")
                           .OnClick({self, [&self] { self.Say("Bought"); }})
                           .After([](Widget& widget) {
                               // PriceIcon and Price are parts that kit::PriceButton creates, so
                               // they can be filled in only after building.
                               Find<Image>(widget, "PriceIcon").SetSprite("crystalIcon");
                               Find<Text>(widget, "Price").SetText("250");
                           })
                           .Size(kButton.x, kButton.y),
                       kit::IconCaptionButton("Watch", Role::Video, "advertising")
                           .Says("Free")
                           .Add({kit::Badge().After([](Widget& widget) { Find<Text>(widget, "Count").SetText("3"); })})
                           .Size(kButton.x, kButton.y),
                       kit::ActionButton("Open", Role::Neutral)
                           .Says("Chest")
                           .OnClick({self, [&self] { self.popup_->Open(); }})
                           .Size(kButton.x, kButton.y),
                   })
            .Size(0, kButton.y);
    }

    static View Energy() {
        return kit::Row("Energy", {.spacing = 18},
                        {
                            kit::Icon("Bolt", "energyIcon", 80),
                            kit::Bar("Bar", {640, 44}, kGreen).After([](Widget& widget) {
                                // The fill is a fraction, and 0.62 has to agree with the "62/100"
                                // written in the label below; nothing links the two.
                                Find<Image>(widget, "Fill").SetFillAmount(0.62f);
                            }),
                            kit::FittedLabel("Level", 44).Says("62/100"),
                        })
            .Size(0, 80);
    }

    static View Controls(Gallery& self) {
        // The panel starts with height 0 and takes the height of its column. With its pivot at the
        // top it grows downwards from the fixed offset of -76. The children are listed in their
        // order down the column.
        const View panel =
            Panel("Panel", "Widgets", kPink,
                  {Story(), Buttons(self), Settings(self), NameField(self), Shop(self), Energy()})
                .With<ColumnLayout>(LineOptions{.spacing = 30, .padding = {36, 120, 36, 52}, .stretch = true})
                .With<FitContent>(FitContent::kHeight)
                .At(Align::kTop, {kPanelWidth, 0}, {0, -76})
                .Pivot(Align::kTop);
        return kit::Group("Controls", {panel});
    }

    // Shows 18 item cells in a scrolling grid with a row of pictures below it. The first eight
    // cells each have one mark switched on, and some of these need further setup.
    static View Items(Gallery& self) {
        // The sprite's name serves three times: as the picture, as the cell's node name and as the
        // text reported on a click.
        struct Sample {
            const char* sprite;
            ResourceRarity rarity;
            int level;
        };
        using enum ResourceRarity;
        // The marks below are given by index, so reordering the samples moves them to other items.
        constexpr Sample kSamples[] = {
            {"RingDragon", LEGENDARY, 40}, {"AmuletMoon", ANCIENT, 32}, {"BeltPurple", EPIC, 25},
            {"SocksBlue", RARE, 18},       {"PotionGreen", GREAT, 9},   {"BeltLeather", COMMON, 1},
            {"RingRuby", EPIC, 21},        {"AmuletEye", RARE, 14},     {"SocksRed", GREAT, 7},
            {"PotionRed", COMMON, 3},      {"RingEye", LEGENDARY, 50},  {"BeltGreen", RARE, 12},
            {"SocksYellow", ANCIENT, 30},  {"PotionBlue", COMMON, 2},   {"AmuletFang", EPIC, 22},
            {"RingSnake", GREAT, 6},       {"SocksGreen", COMMON, 4},   {"PotionPurple", RARE, 11},
        };
        Views cells;
        for (const Sample& sample : kSamples) {
            // The handlers copy the sample, because this array is gone by the time they run. The
            // copied pointer stays valid, as it points to a string literal.
            cells.push_back(
                kit::ItemCell(sample.sprite, sample.rarity, sample.sprite)
                    .OnClick({self, [&self, sample] { self.Say(sample.sprite); }})
                    .After([=](Widget& widget) { Find<Text>(widget, "Level").SetText(std::to_string(sample.level)); }));
        }
        // Returns the cell with one more hook, which switches on the part called by the mark's
        // name. It relies on After adding to earlier hooks, since each cell already has one that
        // writes its level.
        const auto show = [](View cell, std::string mark) {
            return cell.After([mark](Widget& widget) { widget.Node().FindDescendant(mark)->SetActive(true); });
        };
        cells[0] = show(cells[0], "GoldFrame");
        cells[1] = show(cells[1], "Equipped");
        cells[2] = show(cells[2], "Exclamation");
        cells[3] = show(cells[3], "UpgradeArrow");
        cells[4] =
            show(cells[4], "CountPlate").After([](Widget& widget) { Find<Text>(widget, "Count").SetText("x3"); });
        // The search starts at the Badge part rather than the cell, because Count is also the name
        // of a text that the cell above fills for its CountPlate.
        cells[5] = show(cells[5], "Badge").After([](Widget& widget) {
            Find<Text>(widget.Node().FindChild("Badge")->Get<Widget>(), "Count").SetText("2");
        });
        // The disabled state takes two steps: the button stops being interactable, and a
        // WidgetGroup with 0.35 goes on the Item part alone, not on the whole cell.
        cells[6] = show(cells[6], "Locked").After([](Widget& widget) {
            widget.Node().Get<Button>().SetInteractable(false);
            widget.Node().FindChild("Item")->Add<WidgetGroup>(0.35f);
        });
        cells[7] = show(cells[7], "Check");

        // The panel's 1020 less 72 for the shelf's margins, 16 for the grid's and 48 for padding
        // leaves 884. Four cells of 200 with three gaps of 26 take 878, so four fit in a row and
        // the 18 cells need five rows.
        const View grid =
            kit::Well(
                "Shelf",
                {kit::ScrollGrid("Cells", {.cellSize{200}, .spacing{26}, .padding = 24}, std::move(cells)).Fill(8)})
                .Fill({36, 120, 36, 40});
        const View inventory =
            Panel("Inventory", "Items", kTeal, {grid}).At(Align::kTop, {kPanelWidth, 1000}, {0, -76});

        const auto picture = [](std::string name, Art art) {
            return kit::Shape(std::move(name), std::move(art)).Size(130, 130);
        };
        // Trophy and GreyTrophy use the same emoji, so the grey flag is all that sets their
        // pictures apart. Timer fills radially to 0.7 of a full turn.
        const View pictures = kit::Row("Pictures", {.spacing = 26},
                                       {
                                           kit::IconButton("Pause", "iconPause"),
                                           kit::IconButton("Add", "iconPlus", Role::Confirm),
                                           picture("Trophy", EmojiArt{U'🏆'}),
                                           picture("GreyTrophy", EmojiArt{U'🏆'}).After([](Widget& widget) {
                                               widget.Node().Get<Image>().grey = true;
                                           }),
                                           picture("Timer", EmojiArt{U'🍪'}).After([](Widget& widget) {
                                               auto& image = widget.Node().Get<Image>();
                                               image.fillMethod = FillMethod::Radial;
                                               image.SetFillAmount(0.7f);
                                           }),
                                           kit::Spinning(picture("Star", SpriteArt{"shapeSparkle"}).Tint(kYellow), 6),
                                       })
                                  .At(Align::kBottom, {kPanelWidth, 140}, {0, 30});
        return kit::Group("Items", {inventory, pictures});
    }

    // Shows two kinds of list: a looping carousel with a view for each hero, and a long ranking
    // whose rows are made by a callback.
    static View Lists(Gallery& self) {
        struct Hero {
            const char* name;
            char32_t emoji;
            Color color;
        };
        constexpr Hero kHeroes[] = {{"Cat", U'🐱', kPink},
                                    {"Fox", U'🦊', kOrange},
                                    {"Owl", U'🦉', kPurple},
                                    {"Bee", U'🐝', kYellow},
                                    {"Yak", U'🐃', kBlue}};
        Views heroes;
        // The hero's name is also the card's node name, which the carousel's handler below reads
        // to report the selection.
        for (const Hero& hero : kHeroes) {
            heroes.push_back(kit::Card(hero.name,
                                       {kit::Shape("Portrait", EmojiArt{hero.emoji}).Top(200, {40, 30, 40, 0}),
                                        kit::Label("Name", 50).Says(hero.name).Bottom(80, {20, 0, 20, 30})},
                                       hero.color)
                                 .Size(300, 340));
        }
        const View carousel =
            kit::Group("Heroes", std::move(heroes))
                .Top(380, {0, 10, 0, 0})
                .With<Clipper>()
                .After([&self](Widget& widget) {
                    // Added in a hook rather than with With, because the new component is needed
                    // at once to subscribe to it. Cards of 300 with gaps of 36 lie 336 apart, so
                    // five of them make a round of 1680.
                    widget.Add<Carousel>(CarouselOptions{.loop = true, .spacing = 36})
                        .selectionChanged.Subscribe(&self, [&self](GameObject& hero) { self.Say(hero.Name()); });
                });
        // The board starts at 420, which is 30 below the carousel's end at 10 + 380.
        const View ranks =
            kit::Well("Board", {kit::Group("Ranks").Fill(16).After([](Widget& widget) {
                          // The callback gives a bare row object its RankRow, whose constructor
                          // builds the contents. With rows of 140 and gaps of 18, neighbours lie
                          // 158 apart; the count is set last, once the list knows how to make a
                          // row.
                          widget
                              .Add<RecyclingList>(RecyclingOptions{.itemSize = 140, .spacing = 18, .padding = 8},
                                                  [](GameObject& row) { row.Add<RankRow>(); })
                              .SetCount(1000);
                      })})
                .Fill({36, 420, 36, 20});
        return kit::Group("Lists", {carousel, ranks});
    }

    // Shows four kinds of touch control. The wheel and the stick report through events, whereas
    // Jump and the pad are bound to fields that Update polls.
    static View Sticks(Gallery& self) {
        constexpr std::array kSectorColors{kBlue, kPink, kGreen, kYellow, kPurple, kOrange};
        Views sectors;
        for (size_t i = 0; i < kSectorColors.size(); ++i) {
            // Each sector spans 60 degrees, so the six colours just fill the circle; index 2 runs
            // from 120 to 180. Another number of colours needs another angle.
            const float from = 60.f * i;
            sectors.push_back(
                kit::Shape("Sector", DiscArt{.hole = 0.2f, .from = from, .to = from + 60}, kSectorColors[i]));
        }
        // Sectors is a group of its own so that the drag handler can turn it while the hub and the
        // pin stay still.
        const View wheel =
            kit::Shape("Wheel", kit::RaisedStyle(kYellow, BoxStyle::kRound))
                .Add({kit::Group("Sectors", std::move(sectors)).Fill(44),
                      kit::Shape("Hub", kit::RaisedStyle(kCard, BoxStyle::kRound)).Size(150, 150),
                      Sparkles("Sparkles", 60),
                      kit::Shape("Pin", SpriteArt{"iconArrowDown"}, kRed).At(Align::kTop, Vector2(90), {0, 40})})
                .At(Align::kTop, Vector2(660), {0, -30})
                .After([&self](Widget& widget) {
                    // The handler outlives this hook, but it refers to the Sectors widget itself,
                    // which is part of the wheel.
                    Widget& sectors = widget.Node().FindChild("Sectors")->Get<Widget>();
                    widget.Add<PointerEvents>().dragged.Subscribe(&self, [&self, &sectors](const Pointer& pointer) {
                        // One unit of sideways drag turns the wheel by one degree: 30 to the right
                        // gives -30. Vertical movement does not turn it, though it still reports.
                        sectors.Node().Rotate({0, 0, -pointer.delta.x});
                        self.Say("Spun");
                    });
                });

        const View stick =
            kit::Group("Stick").At(Align::kBottomLeft, Vector2(480), Vector2(0)).After([&self](Widget& widget) {
                // The joystick supplies its base and knob; they get their images here.
                auto& joystick = widget.Add<Joystick>();
                joystick.Base().Add<Image>(BoxStyle{.radius = BoxStyle::kRound,
                                                    .color = kNight.WithAlpha(0.55f),
                                                    .outline = 8,
                                                    .outlineColor = kWhite.WithAlpha(0.7f)});
                joystick.Knob().Add<Image>(kit::RaisedStyle(kCard, BoxStyle::kRound));
                joystick.updated.Subscribe(&self, [&self](float x, float y, StickPhase phase) {
                    // Other phases are ignored, so they leave the last reported position in the
                    // status line.
                    if (phase == StickPhase::Moved) self.Say(fmt::format("Stick {:.1f} {:.1f}", x, y));
                });
            });

        const View jump = kit::Shape("Jump", kit::RaisedStyle(kGreen, BoxStyle::kRound))
                              .Add({kit::Icon("Arrow", "iconArrowUp", 110).At(Align::kCenter, {0, 6})})
                              .At(Align::kBottomRight, Vector2(230), {-70, 120})
                              .With<TouchButton>("Jump")
                              .Bind(self.jump_);
        // The pad begins 540 above the bottom, clear of the stick's 480 and of the jump button,
        // which ends at 120 + 230 = 350.
        const View pad = kit::Shape("Pad", BoxStyle{.radius = 44, .color = kInk.WithAlpha(0.35f)})
                             .Add({kit::Label("Hint", 40).Says("Drag here to look around").Fill(20)})
                             .Bottom(200, {40, 0, 40, 540})
                             .With<TouchPad>()
                             .Bind(self.pad_);
        return kit::Group("Sticks", {wheel, pad, stick, jump});
    }

    // Jump is reported before the pad, so if both are in use during one update the look message is
    // the one that remains. Only the horizontal axis is read; looking straight up or down reports
    // nothing.
    void Update() override {
        // If either control is not bound, neither is polled.
        if (!jump_ || !pad_) return;
        if (jump_->Value()) Say("Jumped");
        if (pad_->Axes().x != 0) Say(pad_->Axes().x > 0 ? "Looked right" : "Looked left");
    }

    Ref<Text> status_;
    Ref<Carousel> pages_;
    // One entry per page, in the order of kPages.
    std::vector<Ref<Toggle>> tabs_;
    Ref<RewardPopup> popup_;
    Ref<TouchButton> jump_;
    Ref<TouchPad> pad_;
};

}  // namespace

// Opens the gallery afresh. An earlier one is destroyed first, so a second call starts again on
// the first page with the status "Every widget" and does not keep old state.
void ShowWidgetGallery() {
    if (GameObject* shown = Scene::Find(kCanvasName)) shown->Destroy();
    Canvas& canvas = Canvas::Create(kCanvasName, kSortOrder);
    Gallery::Layout().Build(&canvas.Node());
}

}  // namespace zarn::drive
