#include "ui/core/loading_popup.h"

#include "ui/core/kit.h"

namespace zarn::ui {

View LoadingPopup::Layout() {
    const View spinner =
        kit::Shape("Track", DiscArt{.hole = 0.68f}, palette::kInk)
            .Add({
                kit::Spinning(kit::Shape("Arc", DiscArt{.hole = 0.76f, .to = 130}, palette::kYellow).Fill(5), 0.9f),
            });
    // Lightly dimmed, since it often shows for only a few frames.
    return kit::Backdrop("LoadingPopup").Tint(kWhite.WithAlpha(0.3f)).Add({spinner.Size(170, 170)}).Hidden();
}

void LoadingPopup::Show() {
    if (popup) popup->SetActive(true);
}

void LoadingPopup::Hide() {
    if (popup) popup->SetActive(false);
}

}  // namespace zarn::ui
