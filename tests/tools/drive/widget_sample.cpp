/*
 * Builds a canvas whose Sample component makes its whole widget tree in the constructor: a status
 * label above a carousel of three pages. Widgets that raise events report through Say, which
 * overwrites the label, so the label holds the latest event. The jump button and the touch pad are
 * polled in Update instead, through references that BuildSticks fills. The small Add functions
 * return what they made, so that callers can add behaviour to it.
 */
#include "tests/tools/drive/widget_sample.h"

#include <fmt/format.h>

#include "engine/widgets/canvas.h"
#include "engine/widgets/carousel.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/touch_controls.h"

namespace zarn::test {
namespace {

constexpr Color kInk = Color::Hex(0x2B2350), kGreen = Color::Hex(0x5FD35B), kGold = Color::Hex(0xFFC533),
                kBlue = Color::Hex(0x45A8FF), kPink = Color::Hex(0xFF6B9A), kPaper = Color::Hex(0xFFF6E3);
constexpr TextStyle kTitle{.size = 52, .bold = true, .outline = 0.11f, .shadow = 0.07f, .minSize = 24};
constexpr TextStyle kBody{.size = 38, .color = kInk};
constexpr BoxStyle kField{.radius = 28, .outline = 5, .outlineColor = kInk};

// The values go by position, so they must keep the order of BoxStyle's fields. The fill runs from
// a lighter shade to the given colour.
BoxStyle Chunky(Color color, float radius = 36) {
    return {radius, color.Lighter(0.25f), color, 6, kInk, 14, {}, 0.35f, 16};
}

Widget& AddBox(Widget& parent, std::string name, const Anchoring& anchoring, Art art, Color color = kWhite) {
    Widget& widget = parent.AddChild(std::move(name), anchoring);
    widget.Add<Image>(std::move(art), color);
    return widget;
}

// The label's insets are 10 at the top and 22 at the bottom, which puts its centre (22 - 10) / 2 =
// 6 units above the plate's. The plate itself takes no taps until a caller adds a Button to it.
Widget& AddPlate(Widget& parent, const std::string& name, std::string caption, Color color, Vector2 size) {
    Widget& plate = AddBox(parent, name, Anchoring::Centered(size), Chunky(color));
    plate.AddChild("Label", Anchoring::Fill({20, 10, 20, 22})).Add<Text>(std::move(caption), kTitle);
    return plate;
}

Widget& AddRow(Widget& parent, float height) {
    Widget& row = parent.AddChild("Row", Anchoring::Top(height));
    row.Add<RowLayout>(LineOptions{.spacing = 24});
    return row;
}

// The list reuses its rows, so the widgets are made once in the constructor and Reload changes
// just the text. Indices start at zero: index 0 shows "Rank 1".
class RankRow : public Component, public RecyclingItem {
public:
    RankRow()
        : label_(AddBox(Widget::Of(Node()), "Back", Anchoring::Fill(), Chunky(kBlue))
                     .AddChild("Rank")
                     .Add<Text>("", kTitle)) {}
    void Reload(RecyclingList&, int index) override { label_->SetText(fmt::format("Rank {}", index + 1)); }

private:
    Ref<Text> label_;
};

class Sample : public Component {
public:
    Sample() {
        Widget& root = Widget::Of(Node());
        root.Add<Image>(BoxStyle{.color = Color::Hex(0x6C5CE7), .bottomColor = Color::Hex(0x3A8DDE)});
        // Made before the pages, so that an event raised while they are built already finds a
        // label to write to. It ends 20 + 120 = 140 units from the top, and the pages start at
        // 150.
        status_ = root.AddChild("Status", Anchoring::Top(120, 20)).Add<Text>("Every widget", kTitle);
        Widget& pages = root.AddChild("Pages", Anchoring::Fill({0, 150, 0, 0}));
        pages.Add<Clipper>();
        pages.Add<Carousel>(CarouselOptions{.fitElements = true})
            .selectionChanged.Subscribe(this, [this](GameObject& page) { Say(page.Name()); });
        BuildControls(pages.AddChild("Controls"));
        BuildLists(pages.AddChild("Lists"));
        BuildSticks(pages.AddChild("Sticks"));
    }

private:
    // A name typed by the player can end up here and might look like the markup the story uses, so
    // the text goes in as literal.
    void Say(std::string text) { status_->SetLiteralText(std::move(text)); }

    void BuildControls(Widget& page) {
        // The height of 0 is only a start: FitContent takes it from what the column holds, so the
        // panel grows with its rows.
        Widget& panel =
            AddBox(page, "Panel", Anchoring::Centered({1000, 0}), BoxStyle{56, kPaper, {}, 8, kInk, 20, {}, 0, 40});
        panel.Add<ColumnLayout>(LineOptions{.spacing = 36, .padding = {48, 48, 48, 68}, .stretch = true});
        panel.Add<FitContent>(FitContent::kHeight);

        Widget& story = panel.AddChild("Story");
        story.Add<Text>(
            "Win <color=#E0407A><b>epic <size=56>loot</size></b></color> and 💎 50 in every race! "
            "Съешь же ещё этих мягких французских булок. Ωμέγα → ★",
            kBody);
        story.Add<FitContent>(FitContent::kHeight);

        Widget& buttons = AddRow(panel, 150);
        AddPlate(buttons, "Play", "Play", kGreen, {280, 150}).Add<Button>().clicked.Subscribe(this, [this] {
            Say("Played");
        });
        // The label has 320 - 20 - 20 = 280 units for this long caption. Without a Button, a tap
        // on the plate reports nothing.
        AddPlate(buttons, "Long", "Продолжить приключение", kGold, {320, 150});
        auto& locked = AddPlate(buttons, "Locked", "🔒 Lock", kPink, {260, 150}).Add<Button>();
        // Subscribed although the button is disabled, so "Unlocked" in the status would show that
        // a disabled button was clicked.
        locked.clicked.Subscribe(this, [this] { Say("Unlocked"); });
        locked.SetInteractable(false);

        BuildInputs(panel);
        BuildPictures(panel);
    }

    void BuildInputs(Widget& panel) {
        Widget& row = AddRow(panel, 110);
        Widget& sound = AddBox(row, "Sound", Anchoring::Centered(Vector2(110)), kField);
        auto& toggle = sound.Add<Toggle>();
        toggle.SetLooks(&AddBox(sound, "Check", Anchoring::Fill(20), SpriteArt{"iconCheck"}, kGreen).Node());
        toggle.changed.Subscribe(this, [this](bool on) { Say(on ? "Sound on" : "Sound off"); });

        // Has no width of its own and is the row's one flexible element, so it gets what Sound and
        // the gap leave: 904 - 110 - 24 = 770 units inside the panel's padding.
        Widget& language = AddBox(row, "Language", Anchoring::Centered({0, 110}), kField);
        language.Add<LayoutElement>(LayoutElementOptions{.flexible = 1});
        auto& dropdown = language.Add<Dropdown>(DropdownStyle{.maxRows = 3});
        dropdown.SetOptions({"English", "Русский", "Deutsch", "Español", "Suomi"});
        dropdown.changed.Subscribe(this, [this](int index) { Say(fmt::format("Language {}", index)); });

        auto& field = AddBox(panel, "Name", Anchoring::Top(110), kField).Add<InputField>(kBody);
        field.Placeholder().SetText("Your name");
        field.SetCharacterLimit(12);
        field.submitted.Subscribe(this, [this](const std::string& name) { Say("Hello, " + name); });
    }

    static void BuildPictures(Widget& panel) {
        Widget& bar = AddBox(panel, "Bar", Anchoring::Top(64), BoxStyle{BoxStyle::kRound, kInk});
        bar.AddChild("Fill", Anchoring::Fill(7))
            .Add<Image>(BoxStyle{.radius = BoxStyle::kRound, .color = kGold, .gloss = 0.5f})
            .SetFillAmount(0.62f);

        // Five cells fit the panel's inner width of 904, as 5 * 160 + 4 * 22 = 888. The 15 cells
        // below therefore make three full rows; one more would start a fourth and make the panel
        // taller.
        Widget& grid = panel.AddChild("Pictures");
        grid.Add<GridLayout>(GridOptions{.cellSize{160}, .spacing{22}, .alignLastRow = true});
        grid.Add<FitContent>(FitContent::kHeight);
        // Returns the picture and not its backing, so callers can change its fill or grey it. The
        // return type is spelled out because a deduced one would drop the reference. The insets
        // leave a square, 160 - 52 = 108 units each way.
        const auto cell = [&](Color color, Art art, Color tint = kWhite) -> Image& {
            Widget& back = AddBox(grid, "Cell", {}, Chunky(color));
            return back.AddChild("Picture", Anchoring::Fill({26, 20, 26, 32})).Add<Image>(std::move(art), tint);
        };
        for (const char* icon :
             {"iconCross", "iconPlus", "iconPause", "iconPlay", "iconStar", "iconArrowLeft", "iconChevronRight"})
            cell(kBlue, SpriteArt{icon});
        cell(kGold, EmojiArt{U'🏆'});
        cell(kGold, EmojiArt{U'🏆'}).grey = true;
        cell(kPink, CaptionArt{"x2", kInk});
        cell(kInk, GlowArt{}, kGold);
        cell(kInk, RaysArt{}, kGold);
        cell(kGreen, DiscArt{.hole = 0.6f, .to = 250});
        Image& clock = cell(kGreen, EmojiArt{U'🍪'});
        clock.fillMethod = FillMethod::Radial;
        clock.SetFillAmount(0.7f);
        // The parent of the picture is its cell, so the whole tile tilts by 12 degrees.
        cell(kPink, SpriteArt{"shapeSparkle"}).Node().Parent()->Rotate({0, 0, 12});
    }

    void BuildLists(Widget& page) {
        Widget& heroes = page.AddChild("Heroes", Anchoring::Top(300, 40));
        heroes.Add<Clipper>();
        for (const char* hero : {"Cat", "Fox", "Owl", "Bee", "Yak"}) AddPlate(heroes, hero, hero, kPink, {280, 260});
        heroes.Add<Carousel>(CarouselOptions{.loop = true, .spacing = 30})
            .selectionChanged.Subscribe(this, [this](GameObject& hero) { Say(hero.Name()); });

        // A thousand rows of 140 units with gaps of 20 come to about 160 000 units, far more than
        // the screen shows. The callback prepares a row object, and RankRow then fills it for
        // whichever index it is given.
        page.AddChild("Ranks", Anchoring::Fill({40, 380, 40, 40}))
            .Add<RecyclingList>(RecyclingOptions{.itemSize = 140, .spacing = 20, .padding = 20},
                                [](GameObject& row) { row.Add<RankRow>(); })
            .SetCount(1000);
    }

    void BuildSticks(Widget& page) {
        Widget& wheel =
            AddBox(page, "Wheel", Anchoring::At(Align::kTop, Vector2(720), {0, -60}), Chunky(kGold, BoxStyle::kRound));
        // A child of its own, so a drag turns the sectors while the wheel that receives the touch
        // stays still.
        Widget& sectors = wheel.AddChild("Sectors", Anchoring::Fill(44));
        // Six images share one widget, each a slice of 60 degrees: the last runs from 300 to 360.
        // With three colours, opposite slices such as 0 and 3 match.
        for (int i = 0; i < 6; ++i)
            sectors.Add<Image>(DiscArt{0.15f, 60.f * i, 60.f * i + 60}, std::array{kBlue, kPink, kGreen}[i % 3]);
        // The captured reference names the widget itself, a child of the wheel, and so stays good
        // after this method returns. A horizontal move of one unit turns it one degree; a vertical
        // one turns nothing but still says "Spun".
        wheel.Add<PointerEvents>().dragged.Subscribe(this, [this, &sectors](const Pointer& pointer) {
            sectors.Node().Rotate({0, 0, pointer.delta.x});
            Say("Spun");
        });

        auto& stick = page.AddChild("Stick", Anchoring::At(Align::kBottomLeft, Vector2(540))).Add<Joystick>();
        stick.Base().Add<Image>(BoxStyle{BoxStyle::kRound, kWhite.WithAlpha(0.2f), {}, 8, kWhite.WithAlpha(0.7f)});
        stick.Knob().Add<Image>(Chunky(kPaper, BoxStyle::kRound));
        stick.updated.Subscribe(this, [this](float x, float y, StickPhase phase) {
            if (phase == StickPhase::Moved) Say(fmt::format("Stick {:.1f} {:.1f}", x, y));
        });

        Widget& jump = AddBox(page, "Jump", Anchoring::At(Align::kBottomRight, Vector2(240), {-120, 150}),
                              Chunky(kGreen, BoxStyle::kRound));
        AddBox(jump, "Icon", Anchoring::Fill(60), SpriteArt{"iconArrowUp"});
        jump_ = jump.Add<TouchButton>("Jump");
        // Starts 600 units above the bottom, clear of the stick, which ends at 540, and of the
        // jump button, which ends at 150 + 240 = 390.
        pad_ = AddBox(page, "Pad", Anchoring::Bottom(260, {40, 0, 40, 600}), BoxStyle{40, kInk.WithAlpha(0.3f)})
                   .Add<TouchPad>();
    }

    // Repeats its message on each update while a control is in use. If both are, the pad's text
    // replaces "Jumped". An x of zero leaves the status alone, so looking straight up or down
    // isn't reported.
    void Update() override {
        if (jump_->Value()) Say("Jumped");
        if (pad_->Axes().x != 0) Say(pad_->Axes().x > 0 ? "Looked right" : "Looked left");
    }

    Ref<Text> status_;
    Ref<TouchButton> jump_;
    Ref<TouchPad> pad_;
};

}  // namespace

void BuildWidgetSample() {
    Canvas::Create("Sample").Node().Add<Sample>();
}

}  // namespace zarn::test
