/*
 * Takes a snapshot of the shown widgets when constructed and answers questions about it: what a
 * target names, where it can be touched, what it says. The constructor records the drawing order
 * and a visible box for each widget that shows something, and passes that box on to its
 * containers; the searches, hit tests and dumps then rely on those two tables. Targets are
 * resolved by FindAll and Match, which call each other for nested conditions. The snapshot doesn't
 * follow later frames, so a new view is needed after the game has run.
 */
#include "tools/drive/screen_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "tools/drive/script.h"

namespace zarn::drive {
namespace {

// Alpha below this counts as invisible, for a text, a graphic and the tint a widget is shown with.
constexpr float kFaintest = 0.01f;

std::optional<std::string> TextOf(const Widget& widget) {
    const auto* text = widget.Node().Find<Text>();
    if (!text || !text->IsOn() || text->Alpha() < kFaintest || text->GetText().empty()) return std::nullopt;
    // Line breaks become spaces, so a pattern on one script line can match a wrapped label.
    return ReplaceAll(text->VisibleText(), "\n", " ");
}

bool ShowsSomething(const Widget& widget) {
    return TextOf(widget) || std::ranges::any_of(widget.Parts(), [](const WidgetPart* part) {
               // Texts are skipped here because TextOf has already judged them, including the
               // empty ones.
               if (!part->IsOn() || dynamic_cast<const Text*>(part)) return false;
               const auto* graphic = dynamic_cast<const Graphic*>(part);
               // A part that draws nothing still counts if it blocks taps, which makes invisible
               // touch areas targets too.
               return graphic ? graphic->Alpha() >= kFaintest : part->BlocksTaps();
           });
}

bool IsSprite(std::string_view segment) {
    // Longer than two characters, so "<>" is taken as an object's name and not as a sprite without
    // one.
    return segment.size() > 2 && segment.starts_with('<') && segment.ends_with('>');
}

/// What a target's segment compares: a label's text, a picture's sprite or an object's name.
std::optional<std::string> ValueOf(const Widget& widget, std::string_view segment) {
    if (segment.starts_with('"')) return TextOf(widget);
    if (!IsSprite(segment)) return widget.Node().Name();
    const auto* image = widget.Node().Find<Image>();
    return image && image->IsOn() && !image->SpriteName().empty() ? std::optional(image->SpriteName()) : std::nullopt;
}

}  // namespace

ScreenView::ScreenView() {
    // Must come before the boxes are read, or they could be those of an outdated layout.
    WidgetSystem::Get().UpdateLayout();
    shown_ = WidgetSystem::Get().ShownWidgets();
    for (size_t i = 0; i < shown_.size(); ++i) order_[shown_[i].widget] = i;
    for (const auto& [widget, state] : shown_) {
        // Only the part inside the clip is kept, so a row scrolled out of its list is not visible,
        // and touch points fall on the part that shows.
        const Rect box = state.clip.Intersection(widget->ScreenRect());
        if (!box.IsEmpty() && state.tint.a >= kFaintest && ShowsSomething(*widget)) MarkVisible(*widget, box);
    }
}

std::vector<Widget*> ScreenView::FindAll(std::string_view target) const {
    return FindAll(target, std::nullopt);
}

std::vector<Widget*> ScreenView::FindAll(std::string_view target, std::optional<std::vector<Widget*>> within) const {
    std::vector<Widget*> all;
    // "|" separates alternatives and "/" narrows step by step: "A/B|C" finds each B inside an A,
    // and each C anywhere.
    for (const Word& choice : SplitWords(target, "|")) {
        std::optional<std::vector<Widget*>> found = within;
        // No list means the whole screen, while an empty list means that nothing can match.
        // Passing null only for the former keeps a failed first segment from widening the search.
        for (const Word& segment : SplitWords(choice.raw, "/")) found = Match(segment.raw, found ? &*found : nullptr);
        for (Widget* widget : found.value_or(std::vector<Widget*>{})) {
            // Two alternatives may find the same widget, which is listed once.
            if (std::ranges::find(all, widget) == all.end()) all.push_back(widget);
        }
    }
    // Drawing order, whichever choice found them.
    std::ranges::sort(all, {}, [&](const Widget* widget) { return order_.at(widget); });
    return all;
}

Widget* ScreenView::Find(std::string_view target) const {
    const std::vector<Widget*> all = FindAll(target);
    // Prefers a match that can be touched and falls back to the first one drawn, so a non-null
    // result may still be covered.
    const auto uncovered = std::ranges::find_if(all, [&](Widget* one) { return UncoveredPoint(*one).has_value(); });
    return uncovered != all.end() ? *uncovered : all.empty() ? nullptr : all.front();
}

std::optional<Vector2> ScreenView::UncoveredPoint(const Widget& widget) const {
    // The widget must be visible in this view, otherwise at() throws.
    const Rect box = visibleBoxes_.at(&widget);
    // Nine points are tried, the centre first: in a box from 0 to 100 they start with (50, 50),
    // (50, 10) and (50, 90). A widget with only an edge free can thus still be tapped.
    for (const float x : {0.5f, 0.1f, 0.9f}) {
        for (const float y : {0.5f, 0.1f, 0.9f}) {
            const Vector2 point = box.min + box.Size() * Vector2(x, y);
            const Widget* hit = WidgetSystem::HitTest(shown_, point);
            if (!hit || !Covers(*hit, widget)) return point;
        }
    }
    return std::nullopt;
}

Widget* ScreenView::CoverOf(const Widget& widget) const {
    return WidgetSystem::HitTest(shown_, visibleBoxes_.at(&widget).Center());
}

std::vector<std::pair<Widget*, Vector2>> ScreenView::Tappable() const {
    std::vector<std::pair<Widget*, Vector2>> tappable;
    for (const ShownWidget& one : shown_) {
        // Looks on the widget's own node only, so a label inside a button is not listed beside the
        // button.
        const auto* control = one.widget->Node().Find<Control>();
        if (!control || !control->IsOn() || !control->IsUsable() || !visibleBoxes_.contains(one.widget)) continue;
        if (const std::optional<Vector2> point = UncoveredPoint(*one.widget)) tappable.emplace_back(one.widget, *point);
    }
    return tappable;
}

std::vector<std::string> ScreenView::TextsIn(const Widget& widget) const {
    std::vector<std::string> texts;
    for (const ShownWidget& one : shown_) {
        // The texts come in drawing order, and hidden ones are left out.
        if (!visibleBoxes_.contains(one.widget) || !one.widget->Node().IsInside(widget.Node())) continue;
        if (std::optional<std::string> text = TextOf(*one.widget)) texts.push_back(std::move(*text));
    }
    return texts;
}

std::string ScreenView::Dump() const {
    std::string dump;
    for (const ShownWidget& one : shown_) {
        if (!one.widget->Parent()) dump += DumpTree(*one.widget, 0);
    }
    return dump;
}

// A container is visible through what is in it, and is touched at the first such thing.
void ScreenView::MarkVisible(const Widget& widget, Rect box) {
    // The climb stops at the first container that already has a box, since its own parents were
    // marked along with it. The first box stays, so later children don't move the container's
    // touch point.
    if (visibleBoxes_.emplace(&widget, box).second && widget.Parent()) MarkVisible(*widget.Parent(), box);
}

// The pieces of one button don't cover each other, since a tap on any of them has the same effect.
bool ScreenView::Covers(const Widget& hit, const Widget& widget) const {
    // What is drawn earlier lies beneath and can't cover, and a hit on something inside the widget
    // is a hit on the widget.
    if (order_.at(&hit) <= order_.at(&widget) || hit.Node().IsInside(widget.Node())) return false;
    const auto* button = hit.Node().FindInParents<Button>();
    return !button || button != widget.Node().FindInParents<Button>();
}

std::vector<Widget*> ScreenView::Match(std::string_view segment, const std::vector<Widget*>* within) const {
    const std::vector<Word> words = SplitWords(segment, "#");
    const int index = words.size() == 2 ? TryParse<int>(words[1].text).value_or(0) : 0;
    // "Cell#2" is the second match, counted from 1 in drawing order. "Cell#0", "Cell#x" and
    // "Cell#1#2" all end in this error.
    if (words.size() != 1 && index < 1) throw Error(fmt::format("{} is not a target", segment));
    Word name = words[0];
    // "Cell[<Icon>]" is a cell that holds what the brackets name.
    std::string holding;
    if (const size_t open = name.raw.find('['); open != std::string::npos && name.raw.ends_with(']')) {
        // For "Cell[<Icon>]" the bracket is at 4 and the length is 12, so 6 characters from
        // position 5 are taken: "<Icon>".
        holding = name.raw.substr(open + 1, name.raw.size() - open - 2);
        // Split again so that both the raw and the plain form of the name lose the brackets.
        name = SplitWords(name.raw.substr(0, open), "").at(0);
    }

    std::vector<Widget*> matches;
    for (const ShownWidget& one : shown_) {
        const GameObject& object = one.widget->Node();
        const auto holds = [&](const Widget* outer) { return object.IsInside(outer->Node()); };
        // An inner segment matches at any depth below an outer match, not just among its direct
        // children.
        if (!visibleBoxes_.contains(one.widget) || (within && std::ranges::none_of(*within, holds))) continue;
        const std::optional<std::string> value = ValueOf(*one.widget, name.raw);
        if (value && MatchesPattern(*value, IsSprite(name.raw) ? name.text.substr(1, name.text.size() - 2) : name.text))
            if (holding.empty() || !FindAll(holding, std::vector{one.widget}).empty()) matches.push_back(one.widget);
    }
    if (index == 0) return matches;
    // A number beyond the last match finds nothing rather than failing, so `until` can wait for a
    // third cell to appear.
    return index <= std::ssize(matches) ? std::vector{matches[index - 1]} : std::vector<Widget*>{};
}

std::string ScreenView::Describe(const Widget& widget) const {
    const GameObject& object = widget.Node();
    std::string words;
    if (const std::optional<std::string> text = TextOf(widget))
        words += fmt::format(" \"{}\"{}", *text, object.Get<Text>().Overflows() ? " [overflows]" : "");
    if (const auto* image = object.Find<Image>(); image && image->IsOn() && !image->SpriteName().empty())
        words += fmt::format(" <{}>", image->SpriteName());
    if (const auto* control = object.Find<Control>(); control && control->IsOn()) {
        const auto* toggle = object.Find<Toggle>();
        words += toggle                  ? (toggle->IsChecked() ? " [on]" : " [off]")
                 : object.Find<Button>() ? " [button]"
                                         : " [control]";
        if (!control->IsUsable()) words += " [disabled]";
        // Needs the widget's box, which DumpTree makes sure of before it calls Describe.
        if (!UncoveredPoint(widget)) words += " [covered]";
    }
    return words;
}

std::string ScreenView::DumpTree(const Widget& widget, int depth) const {
    if (!visibleBoxes_.contains(&widget)) return {};
    const std::string description = Describe(widget);
    std::string children;
    for (const Widget* child : widget.Children()) children += DumpTree(*child, depth + 1);
    // A container with nothing to say is kept only for the sake of its children, so the dump
    // leaves out empty branches.
    if (description.empty() && children.empty()) return {};
    return fmt::format("{:{}}{}{}\n{}", "", 2 * depth, widget.Node().Name(), description, children);
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
    const size_t star = pattern.find('*');
    if (star == pattern.npos) return text == pattern;
    // Also ensures that the text is at least as long as the part before the star, which keeps the
    // substr calls below in range.
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // A star may stand for nothing or for the whole remainder, hence the <=: "Level 12" fits
    // "Level *" only when the rest is empty, at position 8.
    for (size_t rest = star; rest <= text.size(); ++rest) {
        if (MatchesPattern(text.substr(rest), pattern.substr(star + 1))) return true;
    }
    return false;
}

}  // namespace zarn::drive
