#pragma once

#include <optional>
#include <string>

#include "engine/widgets/art.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "protocol/profile/item_kinds.h"
#include "ui/core/palette.h"
#include "ui/core/view.h"

namespace zarn::ui {
class PopupParts;
}

/// The building blocks of every window. Sizes are canvas units on a screen of 1080 by 1920; names in quotes are the
/// children that a block makes, for `View::Bind`.
namespace zarn::ui::kit {

// Components with a layout.

/// A widget with the component `T`, whose children `describe` gives and binds to it. `T::OnBuilt`, if there is one,
/// runs once they exist: `OnCreated` is too early to touch them.
template <class T, class Describe>
View Part(std::string name, Describe describe) {
    return View(std::move(name)).Before([describe](Widget& widget) {
        T& self = widget.Add<T>();
        for (const View& child : Views(describe(self))) child.Build(&widget.Node());
        if constexpr (requires { self.OnBuilt(); }) self.OnBuilt();
    });
}

/// A `Part` that covers the screen and starts closed.
template <class T, class Describe>
View Window(std::string name, Describe describe) {
    return Part<T>(std::move(name), std::move(describe)).Hidden();
}

// Arranging.

inline View Group(std::string name, Views children = {}) {
    return View(std::move(name), std::move(children));
}
/// As tall as its parent and 1080 wide, so that content stays together on a wide screen.
View Page(std::string name, Views children);
View Row(std::string name, const LineOptions& options, Views children = {});
View Column(std::string name, const LineOptions& options, Views children = {});
View Grid(std::string name, const GridOptions& options, Views children = {});
/// Scroll views whose "Content" holds the children and grows with them.
View ScrollColumn(std::string name, const LineOptions& options, Views children = {});
View ScrollRow(std::string name, const LineOptions& options, Views children = {});
View ScrollGrid(std::string name, const GridOptions& options, Views children = {});

// Text. It shrinks to fit, and is 600 wide and one line tall until placed.

TextStyle OutlinedStyle(float size);
View Title(std::string name, float size = 68);
View Label(std::string name, float size = 44);
/// For running text: no outline, several lines.
View Paragraph(std::string name, float size = 40);
/// A label as wide as its text, for rows.
View FittedLabel(std::string name, float size = 44);

// Surfaces and pictures.

BoxStyle RaisedStyle(Color color, float radius = 36);
/// A raised tile.
View Card(std::string name, Views children = {}, Color color = palette::kCard);
/// A sunken area, for lists and descriptions.
View Well(std::string name, Views children = {});
/// A dark capsule, for counters and timers.
View Pill(std::string name, Views children = {});
/// A coloured band with a "Title", over a section.
View Ribbon(std::string name, Color color = palette::kPink);
/// The game's backdrop: a gradient with a soft light. It blocks taps.
View Wallpaper(std::string name, Color top = palette::kPanel, Color bottom = palette::kNight);
/// These let taps through. `sprite` may be empty, for one that is set later.
View Icon(std::string name, std::string sprite = {}, float size = 96);
View Shape(std::string name, Art art, Color color = kWhite);
/// An "Icon" on a dark disc named `name`, for an icon that would vanish on a face of its own colour.
View PlatedIcon(std::string name, std::string sprite, float size);
/// Slowly turning rays and a glow, to put behind a prize.
View Sunburst(std::string name, float size, Color color = palette::kYellow);
/// An "Icon" and an "Amount" side by side.
View Amount(std::string name, std::string sprite = {}, float size = 44);
/// A track with a "Fill" of `fillSize`, whose pivot is on the left: set either its fill amount or its width.
View Bar(std::string name, Vector2 fillSize, Color color = palette::kGreen);
/// A bubble with a "Count", for the corner of a button or a cell; it keeps out of its parent's layout. Red ones pulse.
View Badge(std::string name = "Badge", Color color = palette::kRed);

/// The background sprite of a rarity's cells: "cellBackground" and the rarity's name.
std::string RarityBackground(protocol::ResourceRarity rarity);
/// A square button on the rarity's "Back", with the "Item" picture and its "Icon", a "Level" and, on a "CountPlate", a
/// "Count". The marks "Equipped", "Check", "Locked", "Exclamation", "GoldFrame" and "UpgradeArrow", the count plate and
/// the "Badge" start hidden.
View ItemCell(std::string name, protocol::ResourceRarity rarity = protocol::ResourceRarity::COMMON,
              std::string sprite = {}, float size = 200);

// Controls. None plays a sound by itself.

enum class Role {
    Main,     ///< Yellow: the one thing this screen is for.
    Confirm,  ///< Green: accept, collect, buy.
    Neutral,  ///< Blue.
    Danger,   ///< Red: give up, destroy.
    Video,    ///< Purple: paid for by watching.
    Quiet,    ///< Blends with the panel.
};

Color ColorOf(Role role);
/// A chunky button with content of your own.
View BlankButton(std::string name, Role role, Views content);
/// With a "Caption".
View ActionButton(std::string name, Role role = Role::Confirm);
/// With an "Icon" before its "Caption". A smaller icon leaves a long word more room on a narrow button, and
/// `badgeRoom` keeps the caption's end clear of a badge in the button's corner.
View IconCaptionButton(std::string name, Role role, std::string sprite, float iconSize = 76, float badgeRoom = 0);
/// With a "PriceIcon" and a "Price", under a "Caption" when it has a term for one.
View PriceButton(std::string name, Role role = Role::Confirm, std::string captionTerm = {});
/// Square, with an "Icon".
View IconButton(std::string name, std::string sprite, Role role = Role::Neutral, float size = 128);
View CloseButton(std::string name = "Close");
/// A button without a look of its own: its children are what is pressed.
View TapArea(std::string name, Views children = {});
/// A `Toggle` that slides.
View Switch(std::string name);
/// A `Toggle` with a "Caption", for a row with a `ToggleGroup`.
View Tab(std::string name);
View TextField(std::string name, int characterLimit = 0);
View DropDown(std::string name);

// Frames.

struct Frame {
    std::string title;  ///< A term. Leave it empty to bind "Title" and set it from code.
    Action onClose;     ///< Adds the "Close" button.
    Color accent = palette::kPink;
    bool closeOnBackdrop = true;  ///< A tap outside the panel also runs `onClose`.
};

/// Dims the screen and blocks taps.
View Backdrop(std::string name = "Backdrop");
/// A "Backdrop" and a centred "Panel" with a "Title" and a "Body", bound to the window's tweens. The body is
/// `kPopupInsets` smaller than the panel.
View Popup(PopupParts& window, Vector2 size, const Frame& frame, Views body);
inline constexpr Insets kPopupInsets{44, 112, 44, 52};
/// A "Panel" over the whole screen with a "Title" and a "Body", for the windows that rise from the bottom.
View Sheet(PopupParts& window, const Frame& frame, Views body);

// Idle motion, on real time.

View Pulsing(View view, float scale = 1.06f, float seconds = 0.6f);
View Spinning(View view, float secondsPerTurn);

}  // namespace zarn::ui::kit
