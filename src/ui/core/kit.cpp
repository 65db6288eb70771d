/*
 * Assembles `View` descriptions of the parts that windows are made of, from labels and icons up to
 * whole popups. Small helpers give a view its image, text, tap or toggle behaviour, and the public
 * functions combine them with fixed sizes and palette colours. Raised surfaces share `RaisedStyle`
 * and buttons share `BlankButton`, so a change in either reaches many widgets. Work that needs a
 * real widget is put in `Before` and `After` callbacks, which run when the view is built and so
 * hold their own copies of the arguments. `Popup` and `Sheet` also bind the parts that the window
 * animates.
 */
#include "ui/core/kit.h"

#include "engine/core/enum_names.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "ui/core/idle_motion.h"
#include "ui/core/tweened_window.h"

namespace zarn::ui::kit {
namespace {

using namespace palette;

constexpr float kOutline = 5;
// The darker edge below a raised surface. It takes room at the bottom only, so content that should
// look centred on a button is moved up by half of it.
constexpr float kLip = 12;
constexpr float kPageWidth = Canvas::kReferenceResolution.x;
constexpr Vector2 kButtonSize{400, 136};
/// The part of a button that is its face.
constexpr Insets kFace{24, 8, 24, 8 + kLip};
/// How far the middle of the face lies above the middle of the button.
constexpr float kFaceMiddle = (kFace.low.y - kFace.high.y) / 2;
/// A plated icon's disc is dark enough for a yellow icon on a yellow button, and the icon keeps clear of its rim.
constexpr float kPlateAlpha = 0.75f;
// A plated icon of size 100 gets a picture of 78, which leaves 11 free on each side.
constexpr float kPlatedIconShare = 0.78f;

// Unlike `Shape`, this leaves the image's tap setting alone, so use it for surfaces that are to be
// tapped.
View Box(std::string name, const BoxStyle& style, Views children) {
    return View(std::move(name), std::move(children)).With<Image>(Art(style));
}

// The default box is 600 wide and 1.4 times the text size high, so size 50 gives 70. Callers that
// place the text themselves override it.
View TextView(std::string name, const TextStyle& style) {
    return View(std::move(name)).Size(600, style.size * 1.4f).With<Text>(std::string(), style);
}

// Decoration must not take the tap meant for the button beneath it. The view has to bring its own
// graphic, as `Icon` and `Shape` do, because the callback fetches it without a check.
View IgnoringTaps(const View& view) {
    return view.Before([](Widget& widget) { widget.Node().Get<Graphic>().SetReceivesTaps(false); });
}

template <class Layout, class Options>
View Scrolling(std::string name, UiAxis axis, const Options& options, Views children) {
    // The children are built onto the scroll view's content and not onto the view itself, so they
    // are not direct children of the named node. The callback copies `options` and `children`,
    // since it runs after this function has returned.
    return View(std::move(name)).Before([=](Widget& widget) {
        Widget& content = widget.Add<ScrollView>(axis).Content();
        content.Add<Layout>(options);
        // The content grows with its children along the scrolling axis only; this is what gives
        // the view something to scroll.
        content.Add<FitContent>(axis == kVertical ? FitContent::kHeight : FitContent::kWidth);
        for (const View& child : children) child.Build(&content.Node());
    });
}

View WithToggleLooks(const View& view) {
    // The looks are found by name, so the view needs children called "On" and "Off". `After` is
    // used because they must exist by then.
    return view.With<Toggle>().After([](Widget& widget) {
        GameObject& node = widget.Node();
        node.Get<Toggle>().SetLooks(node.FindChild("On"), node.FindChild("Off"));
    });
}

BoxStyle FieldStyle() {
    return {.radius = 30, .color = kWhite, .outline = kOutline, .outlineColor = kInk};
}

// An empty title leaves the ribbon without a term, so the window can set its text itself.
View TitleBand(const Frame& frame) {
    const View band = Ribbon("Header", frame.accent);
    return frame.title.empty() ? band : band.Term(frame.title);
}

/// What an item cell can show over its picture, all hidden.
Views CellMarks(float size) {
    // Marks are sized as shares of the cell so that they keep their proportions: a cell of 200
    // gets marks of 68.
    const float mark = size * 0.34f;
    const auto disc = [](Color color) {
        return BoxStyle{.radius = BoxStyle::kRound, .color = color, .outline = kOutline, .outlineColor = kInk};
    };
    // Only an outline, with a clear middle that lets the picture show through. On a cell of 200 it
    // is 10 thick, and the negative fill below pushes it 4 beyond each edge.
    const BoxStyle goldFrame{.radius = size * 0.16f, .color = kClear, .outline = size * 0.05f, .outlineColor = kYellow};
    return {
        Shape("GoldFrame", goldFrame).Fill(-size * 0.02f).Hidden(),
        Shape("Equipped", disc(kGreen))
            .Add({Icon("Tick", "iconCheck").Fill(mark * 0.2f)})
            .At(Align::kTopLeft, Vector2(mark), Vector2(-size * 0.06f, size * 0.06f))
            .Hidden(),
        Icon("Check", "iconCheck", size * 0.6f).Tint(kGreen).Hidden(),
        // Above the middle, clear of the level and the count along the bottom.
        Shape("Locked", EmojiArt{U'🔒'}).Fill({size * 0.24f, size * 0.14f, size * 0.24f, size * 0.34f}).Hidden(),
        Shape("Exclamation", disc(kRed))
            .Add({Label("Mark", size * 0.22f).Fill().Says("!")})
            .At(Align::kTopRight, Vector2(mark), Vector2(size * 0.06f))
            .Hidden(),
        Icon("UpgradeArrow", "iconArrowUp", mark).Tint(kGreen).At(Align::kTopLeft, Vector2(size * 0.04f)).Hidden(),
        Badge().Hidden(),
    };
}

}  // namespace

// Anchored to the middle of the bottom and top edges: the height follows the parent, while the
// width stays at the reference width on wider screens.
View Page(std::string name, Views children) {
    return Group(std::move(name), std::move(children))
        .Place({.anchorMin = Align::kBottom, .anchorMax = Align::kTop, .sizeDelta = {kPageWidth, 0}});
}

View Row(std::string name, const LineOptions& options, Views children) {
    return Group(std::move(name), std::move(children)).With<RowLayout>(options);
}

View Column(std::string name, const LineOptions& options, Views children) {
    return Group(std::move(name), std::move(children)).With<ColumnLayout>(options);
}

View Grid(std::string name, const GridOptions& options, Views children) {
    return Group(std::move(name), std::move(children)).With<GridLayout>(options);
}

// The three scrolling variants differ only in layout type and axis; `Scrolling` does the work.
View ScrollColumn(std::string name, const LineOptions& options, Views children) {
    return Scrolling<ColumnLayout>(std::move(name), kVertical, options, std::move(children));
}

View ScrollRow(std::string name, const LineOptions& options, Views children) {
    return Scrolling<RowLayout>(std::move(name), kHorizontal, options, std::move(children));
}

View ScrollGrid(std::string name, const GridOptions& options, Views children) {
    return Scrolling<GridLayout>(std::move(name), kVertical, options, std::move(children));
}

// The text may shrink to half its size to fit its box: 48 goes down to 24.
TextStyle OutlinedStyle(float size) {
    return {.size = size, .outline = 0.1f, .outlineColor = kInk, .shadow = 0.06f, .minSize = size * 0.5f};
}

View Title(std::string name, float size) {
    TextStyle style = OutlinedStyle(size);
    style.bold = true;
    style.shadow = 0.09f;
    return TextView(std::move(name), style);
}

View Label(std::string name, float size) {
    return TextView(std::move(name), OutlinedStyle(size));
}

View Paragraph(std::string name, float size) {
    return TextView(std::move(name), {.size = size, .minSize = size * 0.6f, .lineSpacing = 1.12f});
}

// As wide as its text, where `Label` has a fixed width. In a row this keeps the neighbours close
// to the words.
View FittedLabel(std::string name, float size) {
    return Label(std::move(name), size).With<FitContent>(FitContent::kWidth);
}

// Lighter at the top and darker at the bottom, with a lip mixed 38% towards the ink colour.
// Everything derives from `color`, so a new colour needs no shades of its own.
BoxStyle RaisedStyle(Color color, float radius) {
    return {.radius = radius,
            .color = color.Lighter(0.14f),
            .bottomColor = color.Darker(0.06f),
            .outline = kOutline,
            .outlineColor = kInk,
            .lip = kLip,
            .lipColor = Lerp(color, kInk, 0.38f)};
}

View Card(std::string name, Views children, Color color) {
    return Box(std::move(name), RaisedStyle(color), std::move(children));
}

// The gradient runs from dark to light, the reverse of `RaisedStyle`, so the surface looks sunk
// in.
View Well(std::string name, Views children) {
    return Box(std::move(name), {.radius = 36, .color = kWell.Darker(0.12f), .bottomColor = kWell},
               std::move(children));
}

View Pill(std::string name, Views children) {
    return Box(std::move(name), {.radius = BoxStyle::kRound, .color = kInk.WithAlpha(0.7f)}, std::move(children));
}

// The title fills the face and not the whole ribbon, which keeps it centred above the lip.
View Ribbon(std::string name, Color color) {
    BoxStyle style = RaisedStyle(color, 44);
    style.gloss = 0.18f;
    return Box(std::move(name), style, {Title("Title", 60).Fill(kFace)}).Size(680, 132);
}

View Wallpaper(std::string name, Color top, Color bottom) {
    return Box(std::move(name), {.color = top, .bottomColor = bottom},
               {Shape("Light", GlowArt{}, kWhite.WithAlpha(0.16f)).At(Align::kCenter, Vector2(1100), {0, 220})});
}

View Icon(std::string name, std::string sprite, float size) {
    // The callback owns a copy of the sprite name, so the string view made from it is still valid
    // when the widget is built.
    return IgnoringTaps(View(std::move(name)).Size(size, size).Before([=](Widget& widget) {
        widget.Add<Image>(std::string_view(sprite));
    }));
}

View Shape(std::string name, Art art, Color color) {
    return IgnoringTaps(View(std::move(name)).With<Image>(std::move(art), color));
}

// The plate's name is the caller's, while the picture is its child "Icon"; code that changes the
// sprite has to address the child.
View PlatedIcon(std::string name, std::string sprite, float size) {
    return Shape(std::move(name), DiscArt{}, kInk.WithAlpha(kPlateAlpha))
        .Size(size, size)
        .Add({Icon("Icon", std::move(sprite), size * kPlatedIconShare).At(Align::kCenter)});
}

// The rays make one turn in 24 seconds while the glow stays still. At size 500 the glow is inset
// by 60 on each side.
View Sunburst(std::string name, float size, Color color) {
    return Group(std::move(name), {Spinning(Shape("Rays", RaysArt{}, color.WithAlpha(0.45f)), 24),
                                   Shape("Glow", GlowArt{}, color.WithAlpha(0.7f)).Fill(size * 0.12f)})
        .Size(size, size);
}

// All measures follow the text size. At 40 the icon is 54 and the row is 240 by 60.
View Amount(std::string name, std::string sprite, float size) {
    return Row(std::move(name), {.spacing = size * 0.22f},
               {Icon("Icon", std::move(sprite), size * 1.35f), FittedLabel("Amount", size)})
        .Size(size * 6, size * 1.5f);
}

// `fillSize` is the size of the coloured part, and the rim is added around it: 798 by 44 makes a
// bar of 810 by 56.
View Bar(std::string name, Vector2 fillSize, Color color) {
    constexpr float kRim = 6;
    const BoxStyle fill{.radius = BoxStyle::kRound, .color = color.Lighter(0.2f), .bottomColor = color, .gloss = 0.25f};
    return Shape(std::move(name), BoxStyle{.radius = BoxStyle::kRound, .color = kInk})
        .Size(fillSize.x + 2 * kRim, fillSize.y + 2 * kRim)
        .Add({Shape("Fill", fill).At(Align::kLeft, fillSize, {kRim, 0}).Pivot(Align::kLeft)});
}

View Badge(std::string name, Color color) {
    constexpr float kSide = 72;
    const BoxStyle bubble{.radius = BoxStyle::kRound,
                          .color = color.Lighter(0.12f),
                          .bottomColor = color.Darker(0.08f),
                          .outline = kOutline,
                          .outlineColor = kInk,
                          .gloss = 0.25f};
    // The least width makes a one-digit badge round: 72 - 10 - 24 leaves 38, and the row's padding
    // of 17 on both sides brings it back to 72. Longer counts stretch it into a pill.
    const View count = FittedLabel("Count", 40)
                           .Size(0, kSide)
                           .With<LayoutElement>(LayoutElementOptions{.minSize{kSide - 2 * kOutline - 24, 0}});
    View badge = Shape(std::move(name), bubble)
                     .With<RowLayout>(LineOptions{.padding = {12 + kOutline, 0}})
                     .With<FitContent>(FitContent::kWidth)
                     .Add({count})
                     .At(Align::kTopRight, Vector2(kSide), Vector2(22))
                     .Floating();
    // Only red badges ask for attention. Each swell takes 0.45 seconds and the way back as long
    // again.
    return color == kRed ? Pulsing(badge, 1.12f, 0.45f) : badge;
}

std::string RarityBackground(protocol::ResourceRarity rarity) {
    // The sprite's name contains the enumerator's name, so renaming a rarity also changes which
    // sprite is looked up.
    return "cellBackground" + EnumName(rarity);
}

// Layers are listed from back to front: background, shine, picture, level and count, with the
// marks added last so that they cover the picture. The count plate starts hidden, so setting the
// count alone does not show it.
View ItemCell(std::string name, protocol::ResourceRarity rarity, std::string sprite, float size) {
    const View level = Label("Level", size * 0.2f).TextAlign(Align::kBottomLeft);
    // The count sits on its own plate, so the plate is what has to be shown or hidden. On a cell
    // of 200 it is 84 by 44.
    const View count = Pill("CountPlate", {Label("Count", size * 0.17f).Fill({10, 0})});
    return TapArea(
               std::move(name),
               {
                   Icon("Back", RarityBackground(rarity), size).Fill(),
                   Shape("Shine", GlowArt{}, kWhite.WithAlpha(0.3f)).Fill(size * 0.08f),
                   Group("Item", {Icon("Icon", std::move(sprite), size).Fill()})
                       .Fill({size * 0.14f, size * 0.1f, size * 0.14f, size * 0.18f}),
                   level.Fill({size * 0.09f, 0, size * 0.4f, size * 0.09f}),
                   count.At(Align::kBottomRight, {size * 0.42f, size * 0.22f}, {-size * 0.06f, size * 0.1f}).Hidden(),
               })
        .Add(CellMarks(size))
        .Size(size, size);
}

Color ColorOf(Role role) {
    switch (role) {
        case Role::Main: return kYellow;
        case Role::Confirm: return kGreen;
        case Role::Neutral: return kBlue;
        case Role::Danger: return kRed;
        case Role::Video: return kPurple;
        // Leaves the switch for the card colour below, which also serves values outside the enum.
        // Without a `default`, compilers can warn when a new role is not handled here.
        case Role::Quiet: break;
    }
    return kCard;
}

// The base of the other buttons: colour from the role, gloss and a default size of 400 by 136,
// which callers may replace with a later `Size`.
View BlankButton(std::string name, Role role, Views content) {
    BoxStyle style = RaisedStyle(ColorOf(role));
    style.gloss = 0.22f;
    // The main button's lip is orange instead of the usual mix of its own colour with ink.
    if (role == Role::Main) style.lipColor = kOrange.Darker(0.1f);
    return Box(std::move(name), style, std::move(content)).Size(kButtonSize.x, kButtonSize.y).With<Button>();
}

View ActionButton(std::string name, Role role) {
    return BlankButton(std::move(name), role, {Label("Caption", 52).Fill(kFace)});
}

View IconCaptionButton(std::string name, Role role, std::string sprite, float iconSize, float badgeRoom) {
    // The caption starts at width 0 and takes what the row has left. On a 400 wide button the face
    // is 352, so an icon of 80 and one gap of 10 leave it 262.
    Views face{Icon("Icon", std::move(sprite), iconSize), Label("Caption", 48).Size(0, 100).Flexible()};
    // An empty piece at the end of the row keeps the caption from running under a badge in the
    // corner. Zero adds no piece, and so no extra gap either.
    if (badgeRoom > 0) face.push_back(Group("BadgeRoom").Size(badgeRoom, 0));
    return BlankButton(std::move(name), role, {Row("Face", {.spacing = 10}, std::move(face)).Fill(kFace)});
}

View PriceButton(std::string name, Role role, std::string captionTerm) {
    const View price = Row("PriceRow", {.spacing = 10}, {Icon("PriceIcon", {}, 62), FittedLabel("Price", 50)});
    // Without a caption the price gets the whole face and the button keeps the default height of
    // 136; with one it is 168 high.
    if (captionTerm.empty()) return BlankButton(std::move(name), role, {price.Fill(kFace)});
    // The caption takes the upper half of the face and the price the lower, so that the two stay apart on a button
    // of any height.
    const Anchoring upper{.anchorMin = Align::kLeft,
                          .anchorMax = Align::kTopRight,
                          .position = {0, (kFaceMiddle - kFace.high.y) / 2},
                          .sizeDelta = {-kFace.Total().x, -kFaceMiddle - kFace.high.y}};
    // On a button 168 high the face runs from 20 to 160 above the bottom edge, so its middle is at
    // 90. The price gets 20 to 90 and the caption 90 to 160, 70 each. The anchors split the button
    // at 84, and the offsets correct that by `kFaceMiddle`, which is 6.
    const Anchoring lower{.anchorMin = Align::kBottomLeft,
                          .anchorMax = Align::kRight,
                          .position = {0, (kFace.low.y + kFaceMiddle) / 2},
                          .sizeDelta = {-kFace.Total().x, kFaceMiddle - kFace.low.y}};
    return BlankButton(std::move(name), role, {Label("Caption", 40).Place(upper).Term(captionTerm), price.Place(lower)})
        .Size(kButtonSize.x, 168);
}

View IconButton(std::string name, std::string sprite, Role role, float size) {
    // Moved up by 6, half the lip, so that the icon is centred on the face.
    const View icon = Icon("Icon", std::move(sprite), size * 0.6f).At(Align::kCenter, {0, kLip / 2});
    return BlankButton(std::move(name), role, {icon}).Size(size, size);
}

View CloseButton(std::string name) {
    // Two crossing strokes drawn as art, so the button needs no sprite.
    const IconArt cross{.strokes = {{{-0.6f, -0.6f}, {0.6f, 0.6f}}, {{-0.6f, 0.6f}, {0.6f, -0.6f}}},
                        .outlineColor = kInk};
    return BlankButton(std::move(name), Role::Danger,
                       {Shape("Cross", cross).At(Align::kCenter, Vector2(64), {0, kLip / 2})})
        .Size(112, 116);
}

// A button without an image of its own: the look comes from the children, and there is no face or
// lip.
View TapArea(std::string name, Views children) {
    return Group(std::move(name), std::move(children)).With<Button>();
}

View Switch(std::string name) {
    // Each state is a complete track with its own knob, and the toggle swaps the two. The knob of
    // 76 in a track 92 high leaves 8 above and below, and `inwards` gives the same 8 at the side.
    const auto look = [](std::string state, Color color, Vector2 side, float inwards) {
        const BoxStyle track{.radius = BoxStyle::kRound, .color = color, .outline = kOutline, .outlineColor = kInk};
        const View knob = Shape("Knob", RaisedStyle(Color::Hex(0xF1F3FF), BoxStyle::kRound));
        return Shape(std::move(state), track).Add({knob.At(side, Vector2(76), {inwards, 0})});
    };
    return WithToggleLooks(
               Group(std::move(name), {look("Off", kNight, Align::kLeft, 8), look("On", kGreen, Align::kRight, -8)}))
        .Size(180, 92);
}

View Tab(std::string name) {
    // The caption comes after both looks and belongs to neither, so it is drawn over them and
    // stays visible in both states.
    return WithToggleLooks(Group(std::move(name), {Shape("Off", RaisedStyle(kWell)), Shape("On", RaisedStyle(kYellow)),
                                                   Label("Caption", 42).Fill(kFace)}))
        .Size(300, 112);
}

// The field's text is ink-coloured because `FieldStyle` is white. The limit is set through the
// component itself, which is why the field is added in a callback.
View TextField(std::string name, int characterLimit) {
    return Box(std::move(name), FieldStyle(), {}).Size(700, 112).Before([=](Widget& widget) {
        widget.Add<InputField>(TextStyle{.size = 44, .color = kInk, .align = Align::kLeft})
            .SetCharacterLimit(characterLimit);
    });
}

View DropDown(std::string name) {
    return Box(std::move(name), FieldStyle(), {}).Size(400, 100).With<Dropdown>();
}

View Backdrop(std::string name) {
    return Box(std::move(name), {.color = kDim}, {});
}

// Puts a dimmed backdrop behind a panel with a title band, a body and an optional close button.
// Both `window.bg` and `window.popupTransform` are bound here, so `window` must be the component
// that belongs to this view.
View Popup(PopupParts& window, Vector2 size, const Frame& frame, Views body) {
    BoxStyle style = RaisedStyle(kPanel, 60);
    // Replaces the gradient, lip and outline of `RaisedStyle` with the panel's own; only the
    // radius and the outline colour remain from it.
    style.color = kPanel;
    style.bottomColor = kPanelShade;
    style.lip = 18;
    style.lipColor = kWell;
    style.outline = 7;

    const View backdrop = Backdrop().Bind(window.bg);
    const View panel = Box("Panel", style,
                           {TitleBand(frame).At(Align::kTop, {std::min(size.x - 240, 700.f), 132}, {0, 52}),
                            Group("Body", std::move(body)).Fill(kPopupInsets)});
    if (frame.onClose) panel.Add({CloseButton().At(Align::kTopRight, {16, 36}).OnClick(frame.onClose)});
    // `closeOnBackdrop` has no effect without `onClose`, as there would be nothing to call.
    if (frame.onClose && frame.closeOnBackdrop) {
        // A pressed scale of 1 keeps the backdrop from shrinking under the finger, which would
        // bare the edges of the screen.
        backdrop.Before([](Widget& widget) { widget.Add<Button>().pressedScale = 1; }).OnClick(frame.onClose);
    }
    return Group("Frame", {backdrop, panel.Size(size.x, size.y).Bind(window.popupTransform)});
}

// The full-screen counterpart of `Popup`. It has no backdrop, so it leaves `window.bg` unbound and
// ignores `closeOnBackdrop`.
View Sheet(PopupParts& window, const Frame& frame, Views body) {
    // The body starts 196 below the top, clear of the title band, which hangs 36 down and is 132
    // high and so ends at 168.
    const View page = Page(
        "Page", {Group("Body", std::move(body)).Fill({32, 196, 32, 32}), TitleBand(frame).At(Align::kTop, {0, -36})});
    if (frame.onClose) page.Add({CloseButton().At(Align::kTopRight, {-32, -44}).OnClick(frame.onClose)});
    // Only the page is held inside the safe area; the wallpaper is its parent and can reach the
    // edges of the screen.
    return Wallpaper("Panel").Add({Group("Safe", {page}).With<SafeArea>()}).Bind(window.popupTransform);
}

// `seconds` is the time for one way, so a full swell and return takes twice as long.
View Pulsing(View view, float scale, float seconds) {
    return view.With<Pulse>(scale, seconds);
}
View Spinning(View view, float secondsPerTurn) {
    return view.With<Spin>(secondsPerTurn);
}

}  // namespace zarn::ui::kit
