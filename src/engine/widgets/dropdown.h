#pragma once

#include <string>
#include <vector>

#include "engine/widgets/art.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace zarn::inline engine {

struct DropdownStyle {
    TextStyle text{.color = Color::Hex(0x2B2350), .minSize = 20};
    BoxStyle list{.radius = 28, .outline = 4, .outlineColor = Color::Hex(0x2B2350), .shadow = 24};
    BoxStyle chosen{.radius = 20, .color = Color::Hex(0xFFD65A)};
    float rowHeight = 96;
    int maxRows = 6;  ///< A longer list scrolls.
};

/// A button that shows the chosen option and opens the list of them. It makes its own caption, arrow and list; put an
/// `Image` on its widget first.
class Dropdown : public Button {
public:
    explicit Dropdown(const DropdownStyle& style = {});

    const std::vector<std::string>& Options() const { return options_; }
    /// Keeps the chosen index where it can, and raises nothing.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return value_; }
    /// Kept within the options. Raises `changed` only when the value is new.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return static_cast<bool>(popup_); }
    void Open();
    void Close();

    Event<int> changed;

private:
    void OnClick() override;
    void OnDisabled() override;
    Anchoring ListAnchoring(const Widget& popup) const;
    void AddRow(Widget& rows, int index);

    DropdownStyle style_;
    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> caption_;
    Ref<GameObject> popup_;
};

}  // namespace zarn::inline engine
