/*
 * Edits one line of text, held as whole characters with a caret index between them. Keys, clicks
 * and the setters all change text and caret through `Edit`, which enforces the limit, refreshes
 * the label and raises `changed`. `WidgetSystem` holds the one focused field, and `Focus` and
 * `Unfocus` keep it in step with the platform's text entry. `Update` reads keys only while the
 * field has the focus.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_system.h"

namespace zarn::inline engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.45f;

std::u32string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t c) { return c < ' ' || c == 0x7F; });
    return characters;
}

}  // namespace

InputField::InputField(const TextStyle& style, Insets padding) {
    TextStyle line = style;
    line.align = Align::kLeft;
    line.wrap = false;
    Widget& view = GetWidget().AddChild("View", Anchoring::Fill(padding));
    view.Add<Clipper>();
    placeholder_ = view.AddChild("Placeholder").Add<Text>("", line);
    placeholder_->SetAlpha(kPlaceholderAlpha);
    line.minSize = 0;
    label_ = view.AddChild("Value").Add<Text>("", line);
    caretMark_ = label_->GetWidget().AddChild("Caret", Anchoring::At(Align::kLeft, {kCaretWidth, style.size * 1.15f}));
    caretMark_->Add<Image>(style.color).SetReceivesTaps(false);
    ShowCaret();
}

std::string InputField::GetText() const {
    return EncodeUtf8(characters_);
}

void InputField::SetText(std::string_view text) {
    // `Edit` pulls the oversized index back to the end of the text.
    Edit(Printable(text), std::u32string::npos);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit;
    // Cuts the present text as well: with a limit of 3, "hello" with the caret at 5 becomes "hel"
    // with the caret at 3.
    Edit(characters_, caret_);
}

bool InputField::IsFocused() const {
    return WidgetSystem::Get().FocusedField() == this;
}

void InputField::Focus() {
    focusWhenEnabled_ = !IsActiveAndEnabled();
    if (focusWhenEnabled_ || IsFocused()) return;
    WidgetSystem& system = WidgetSystem::Get();
    // The other field goes first, since its `Unfocus` empties `focusedField_` and stops text
    // entry, which would undo the two lines below.
    if (system.focusedField_) system.focusedField_->Unfocus();
    system.focusedField_ = this;
    Input::SetTextEntry(true);
    Edit(characters_, characters_.size());
}

void InputField::Unfocus() {
    focusWhenEnabled_ = false;
    if (!IsFocused()) return;
    // Emptied before the rest, so that `ShowCaret` hides the caret and handlers of `focusEnded`
    // see the field unfocused.
    WidgetSystem::Get().focusedField_ = nullptr;
    Input::SetTextEntry(false);
    ShowCaret();
    focusEnded.Emit(GetText());
}

void InputField::OnEnabled() {
    if (focusWhenEnabled_) Focus();
}

void InputField::Update() {
    if (!IsFocused()) return;
    if (!IsUsable()) return Unfocus();
    ShowCaret();
    ReadKeys();
}

void InputField::OnRelease(const Pointer& pointer, bool clicked) {
    if (!clicked) return;
    const Widget& label = label_->GetWidget();
    const float x = label.ScreenToLocal(pointer.position).x - label.LocalRect().min.x;
    // The caret goes behind every character whose middle is left of the pointer. With characters
    // 20 wide, x = 33 passes the middles 10 and 30 and gives 2.
    size_t caret = 0;
    while (caret < characters_.size() && (CaretX(caret) + CaretX(caret + 1)) / 2 < x) ++caret;
    const bool wasFocused = IsFocused();
    Focus();
    // The click that brings the focus leaves the caret at the end, where `Focus` puts it; only
    // later clicks place it.
    if (wasFocused) Edit(characters_, caret);
}

void InputField::ReadKeys() {
    // Keys work on a copy, so everything typed in one frame becomes a single `Edit` and at most
    // one `changed`.
    std::u32string text = characters_;
    size_t caret = caret_;
    if (Input::WasTyped(Key::Backspace) && caret > 0) text.erase(--caret, 1);
    if (Input::WasTyped(Key::Delete)) text.erase(caret, 1);
    if (Input::WasTyped(Key::Left) && caret > 0) --caret;
    if (Input::WasTyped(Key::Right) && caret < text.size()) ++caret;
    if (Input::WasTyped(Key::Home)) caret = 0;
    if (Input::WasTyped(Key::End)) caret = text.size();

    std::u32string typed = Printable(Input::TypedText());
    // `Edit` keeps the text within the limit, so the unsigned difference cannot wrap. With a limit
    // of 10 and 8 characters present, two typed ones fit; cutting the typed text here spares the
    // characters behind the caret.
    if (characterLimit_ > 0) typed = typed.substr(0, characterLimit_ - text.size());
    text.insert(caret, typed);
    caret += typed.size();
    if (text != characters_ || caret != caret_) Edit(std::move(text), caret);
    // A handler of `changed` may have destroyed the field, so that is checked before anything else
    // is raised.
    if (IsAlive() && Input::WasPressed(Key::Enter)) submitted.Emit(GetText());
}

void InputField::Edit(std::u32string characters, size_t caret) {
    if (characterLimit_ > 0) characters = characters.substr(0, characterLimit_);
    const bool isNew = std::exchange(characters_, characters) != characters;
    caret_ = std::min(caret, characters_.size());
    // Restarts the blinking, so the caret is lit right after every edit or move.
    caretMovedAt_ = Time::UnscaledTime();
    label_->SetLiteralText(GetText());
    placeholder_->Node().SetActive(characters_.empty());
    ShowCaret();
    // Raised last, when text, caret and labels already agree, since a handler may call back into
    // the field.
    if (isNew) changed.Emit(GetText());
}

float InputField::CaretX(size_t index) const {
    if (index == 0) return 0;
    // Needs the label to have been given the current text, which is why `Edit` sets it before
    // `ShowCaret`.
    const PlacedCharacter& before = label_->Layout().characters[index - 1];
    return before.pen.x + before.advance;
}

void InputField::ShowCaret() {
    const bool isLit = std::fmod(Time::UnscaledTime() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
    caretMark_->Node().Get<Image>().SetEnabled(IsFocused() && isLit);
    const float x = IsFocused() ? CaretX(caret_) : 0;
    caretMark_->SetAnchoredPosition({x + kCaretWidth / 2, 0});

    // A long text slides just far enough to keep the caret in view.
    Widget& label = label_->GetWidget();
    const float room = std::max(label.Width() - kCaretWidth, 0.f);
    // The old offset is first limited to what overhangs, so the text slides back after deletions.
    // The clamp then brings the caret into view: with room 100, text 250 wide and the caret at its
    // end, an offset of 0 becomes 150. Without the focus x is 0, which returns the text to its
    // start.
    const float slid = std::min(-label.AnchoredPosition().x, std::max(CaretX(characters_.size()) - room, 0.f));
    label.SetAnchoredPosition({-std::clamp(slid, x - room, x), 0});
}

}  // namespace zarn::inline engine
