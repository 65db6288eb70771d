#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/widgets/widget_system.h"

namespace zarn::drive {

/// What a player can see at one moment. It goes stale with the next frame.
///
/// A target is a widget's name, its text in quotes or its sprite in angle brackets, where `*` stands for anything.
/// `Popup/Close` looks inside another target at any depth, `Cell#2` takes the second in drawing order, `Cell[<Icon>]` a
/// cell that holds the one in brackets, and `Spin|Buy` either.
class ScreenView {
public:
    ScreenView();

    /// The visible widgets that a target names. Throws for a malformed target.
    std::vector<Widget*> FindAll(std::string_view target) const;
    /// The first of them that is uncovered, or else the first; null when there is none.
    Widget* Find(std::string_view target) const;

    /// A point of the widget that nothing else covers, its middle if possible.
    std::optional<Vector2> UncoveredPoint(const Widget& widget) const;
    /// What a tap in the widget's middle would hit.
    Widget* CoverOf(const Widget& widget) const;
    /// The usable controls that a tap would reach, each at an uncovered point, in drawing order.
    std::vector<std::pair<Widget*, Vector2>> Tappable() const;
    /// The texts of the widget and of everything in it, each on one line.
    std::vector<std::string> TextsIn(const Widget& widget) const;

    /// The tree of visible texts, sprites and controls.
    std::string Dump() const;
    /// The same of one widget and what is in it.
    std::string Dump(const Widget& widget) const { return DumpTree(widget, 0); }

private:
    std::vector<Widget*> FindAll(std::string_view target, std::optional<std::vector<Widget*>> within) const;
    void MarkVisible(const Widget& widget, Rect box);
    bool Covers(const Widget& hit, const Widget& widget) const;
    std::vector<Widget*> Match(std::string_view segment, const std::vector<Widget*>* within) const;
    std::string Describe(const Widget& widget) const;
    std::string DumpTree(const Widget& widget, int depth) const;

    std::vector<ShownWidget> shown_;
    std::unordered_map<const Widget*, size_t> order_;
    std::unordered_map<const Widget*, Rect> visibleBoxes_;
};

/// `*` in the pattern stands for any run of characters.
bool MatchesPattern(std::string_view text, std::string_view pattern);

}  // namespace zarn::drive
