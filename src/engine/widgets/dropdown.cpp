/*
 * Shows the chosen option on a button and builds the list of options only while it is open. A
 * click runs `Open`, which makes a canvas with one row per option; a click on a row closes the
 * list and passes the row's index to `SetValue`. `popup_` tells whether the list exists, so `Open`
 * does nothing while it is set and `Close` does nothing once it is empty.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

namespace zarn::inline engine {
namespace {

constexpr int kListSortOrder = 30'000;
constexpr float kListPadding = 14;
constexpr float kGap = 10;
constexpr float kTextInset = 24;
constexpr float kArrowSize = 36;

}  // namespace

Dropdown::Dropdown(const DropdownStyle& style) : style_(style) {
    const Insets besideArrow(kTextInset, 0, kArrowSize + 2 * kTextInset, 0);
    caption_ = GetWidget().AddChild("Caption", Anchoring::Fill(besideArrow)).Add<Text>("", style.text);
    GetWidget()
        .AddChild("Arrow", Anchoring::At(Align::kRight, Vector2(kArrowSize), {-kTextInset, 0}))
        .Add<Image>(IconArt{.strokes{{{-0.75f, 0.35f}, {0, -0.4f}, {0.75f, 0.35f}}}}, style.text.color);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Rows of an open list carry indices into the old options, so the list goes before the options
    // are replaced.
    Close();
    options_ = std::move(options);
    SetValueSilently(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueSilently(index);
    if (value_ != before) changed.Emit(value_);
}

void Dropdown::SetValueSilently(int index) {
    // With 3 options, index 7 becomes 2. With none, the upper bound is -1 and the outer max yields
    // 0, so `value_` is no valid index then and the caption needs its own test for emptiness.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    caption_->SetLiteralText(options_.empty() ? "" : options_[value_]);
}

// The list has a canvas of its own, so that no clip or later sibling hides it.
void Dropdown::Open() {
    if (popup_ || options_.empty() || !IsActiveAndEnabled()) return;
    Canvas& canvas = Canvas::Create("DropdownList", kListSortOrder);
    popup_ = canvas.Node();
    Widget& popup = canvas.GetWidget();
    popup.AddChild("Outside").Add<PointerEvents>().clicked.Subscribe(this, [this](const Pointer&) { Close(); });

    Widget& list = popup.AddChild("List", ListAnchoring(popup));
    list.Add<Image>(style_.list);
    auto& view = list.AddChild("Rows", Anchoring::Fill(kListPadding)).Add<ScrollView>();
    Widget& rows = view.Content();
    rows.Add<ColumnLayout>(LineOptions{.stretch = true});
    rows.Add<FitContent>(FitContent::kHeight);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) AddRow(rows, i);
    // Rows were added in the order of the options, so `value_` also indexes the children.
    view.Reveal(*rows.Children()[value_]);
}

void Dropdown::Close() {
    // `popup_` is emptied before the destruction starts, so a nested call finds nothing to close.
    if (popup_) std::exchange(popup_, {})->Destroy();
}

void Dropdown::OnClick() {
    Open();
    Button::OnClick();
}

void Dropdown::OnDisabled() {
    Button::OnDisabled();
    Close();
}

Anchoring Dropdown::ListAnchoring(const Widget& popup) const {
    const Rect box = GetWidget().ScreenRect();
    const Vector2 low = popup.ScreenToLocal(box.min), high = popup.ScreenToLocal(box.max);
    // Ten options with the default style give 6 * 96 + 2 * 14 = 604.
    const float height = std::min<int>(options_.size(), style_.maxRows) * style_.rowHeight + 2 * kListPadding;
    const bool fitsBelow = low.y - kGap - height >= popup.LocalRect().min.y;
    // The position is the list's centre and y is up, hence half the height is taken off below the
    // button and added above it.
    const float y = fitsBelow ? low.y - kGap - height / 2 : high.y + kGap + height / 2;
    return Anchoring::Centered({high.x - low.x, height}, {(low.x + high.x) / 2, y});
}

void Dropdown::AddRow(Widget& rows, int index) {
    Widget& row = rows.AddChild("Option", Anchoring::Top(style_.rowHeight));
    if (index == value_) row.Add<Image>(style_.chosen);
    row.AddChild("Label", Anchoring::Fill({kTextInset, 0})).Add<Text>("", style_.text).SetLiteralText(options_[index]);
    row.Add<Button>().clicked.Subscribe(this, [this, index] {
        Close();
        SetValue(index);
    });
}

}  // namespace zarn::inline engine
