/*
 * Lays out a tooltip that starts hidden, then shows and hides it by switching its node on and off.
 * `Layout` binds the two texts that `ShowHint` writes to, so a hint has to be built through it.
 */
#include "ui/core/hint.h"

#include "ui/core/kit.h"

namespace zarn::ui {

View Hint::Layout(std::string name) {
    const View hint = kit::Part<Hint>(std::move(name), [](Hint& self) -> Views {
        return {
            kit::Shape("Bubble", kit::RaisedStyle(palette::kNight)),
            kit::Label("HintTitle").Top(64, 20).TextColor(palette::kGoldText).Bind(self.title),
            kit::Paragraph("HintText", 34).Fill({28, 88, 28, 32}).Bind(self.desc),
        };
    });
    return hint.Size(560, 240).Floating().Hidden();
}

void Hint::ShowHint(std::string name, std::string description) {
    Node().SetActive(true);
    title->SetText(std::move(name));
    desc->SetText(std::move(description));
}

void Hint::HideHint() {
    Node().SetActive(false);
}

}  // namespace zarn::ui
