#pragma once

#include <string>

#include "engine/widgets/control.h"
#include "engine/widgets/text.h"

namespace zarn::inline engine {

/// One line of editable text, never read as markup. It makes its own labels; put an `Image` on its widget first.
class InputField : public Control {
public:
    explicit InputField(const TextStyle& style = {}, Insets padding = {24, 0});

    std::string GetText() const;
    /// Cut to the limit. Raises `changed` when the text is new.
    void SetText(std::string_view text);
    /// In characters; 0 for none.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    /// Shown while the field is empty.
    Text& Placeholder() const { return *placeholder_; }

    bool IsFocused() const;
    /// Takes the keyboard from any other field. On an inactive field it waits for the activation.
    void Focus();
    void Unfocus();

    Event<const std::string&> changed;
    Event<const std::string&> submitted;  ///< By the enter key.
    Event<const std::string&> focusEnded;

private:
    void OnEnabled() override;
    void OnDisabled() override { Unfocus(); }
    void Update() override;
    Press OnPress(const Pointer&) override { return Press::Take; }
    void OnRelease(const Pointer& pointer, bool clicked) override;
    void ReadKeys();
    void Edit(std::u32string characters, size_t caret);
    float CaretX(size_t index) const;
    void ShowCaret();

    Ref<Text> label_;
    Ref<Text> placeholder_;
    Ref<Widget> caretMark_;
    std::u32string characters_;
    size_t caret_ = 0;
    int characterLimit_ = 0;
    double caretMovedAt_ = 0;
    bool focusWhenEnabled_ = false;
};

}  // namespace zarn::inline engine
