/*
 * Builds the widget trees of the chapter card and of the selection window, and binds their parts
 * to the fields that the window's code uses. Unlike pooled cards, these are all made with the
 * window, and ChapterSelectionWindow::Init later decides which of them stay active and what each
 * shows. The glow settings per chapter are part of the card's layout and have to be in place
 * before the card's Init looks them up.
 */
#include "engine/widgets/carousel.h"
#include "ui/campaign/chapter_selection_window.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View ChapterZoneCell::Layout() {
    // Every card carries the parts for both of its roles: the icon for a real chapter, and the
    // question mark with its title for the chapters to come. ChapterZoneCell::Init switches on one
    // of the two.
    return kit::Part<ChapterZoneCell>(
               "ChapterZone",
               [](ChapterZoneCell& self) -> Views {
                   // The woods glow green, the peak burns and keeps a little of its fire at the side, the caves
                   // shine blue.
                   self.zonesParams = {{.chapterNumber = 1, .glowColor = palette::kGreen},
                                       {.chapterNumber = 2, .glowColor = palette::kOrange, .glowAlphaMin = 0.25f},
                                       {.chapterNumber = 3, .glowColor = palette::kBlue}};
                   // The glow starts out teal, which is what a chapter without an entry in
                   // zonesParams keeps, as does the card for the chapters to come. The icon has no
                   // sprite yet, since that depends on the chapter number.
                   return {
                       kit::Card("Card", {}, palette::kPanelShade).Fill(),
                       kit::Sunburst("Glow", 560, palette::kTeal)
                           .At(Align::kTop, Vector2(560), {0, 40})
                           .Bind(self.glow),
                       kit::Icon("Icon", {}, 380).At(Align::kTop, Vector2(380), {0, -50}).Bind(self.icon),
                       kit::Shape("Shade", kit::RaisedStyle(palette::kNight.WithAlpha(0.6f))).Fill().Bind(self.shade),
                       kit::Group(
                           "Void",
                           {kit::Title("More", 200).Says("?").Fill({0, 0, 0, 320}),
                            kit::Title("Title", 56).Term("NextChaptersTitle").At(Align::kBottom, {560, 80}, {0, 230})})
                           .Fill()
                           .Bind(self.voidZone),
                       kit::Icon("Lock", "tabLock", 160).At(Align::kCenter, Vector2(160), {0, 60}).Bind(self.lock),
                       // Clear of the darker band along the card's foot.
                       kit::Paragraph("Description", 40)
                           .TextAlign(Align::kCenter)
                           .At(Align::kBottom, {560, 200}, {0, 96})
                           .Bind(self.chapterDescription)};
               })
        .Size(640, 820);
}

View ChapterSelectionWindow::Layout() {
    using Self = ChapterSelectionWindow;
    // The select button is bound as a GameObject, because the window shows or hides it as a whole
    // and does not grey it out.
    return kit::Window<Self>("ChapterSelectionWindow", [](Self& self) -> Views {
        Views cards;
        // Six cards hold up to five chapters and the card for those to come. A sixth chapter needs
        // a larger count here. The cards are bound in the order in which they become children, so
        // the carousel's index can be used on chapterCells.
        for (int i = 0; i < 6; ++i) cards.push_back(ChapterZoneCell::Layout().Bind(self.chapterCells));
        // The carousel sits on the very node that holds the cards, and chaptersContainer refers to
        // that same node.
        const View carousel = kit::Group("Chapters", std::move(cards))
                                  .Before([](Widget& widget) { widget.Add<Carousel>(CarouselOptions{.spacing = 50}); })
                                  .Bind(self.scrollView)
                                  .Bind(self.chaptersContainer);
        // The name and the requirement keep their room while hidden, so that the cards stay put.
        const View body = kit::Column(
            "Lines", {.spacing = 20, .align = Align::kCenter, .stretch = true},
            {kit::Group("NameRow", {kit::Title("ChapterName", 64).Fill().Bind(self.chapterName)}).Size(0, 90),
             kit::Group(
                 "RequirementRow",
                 {kit::Label("Requirement", 42).TextColor(palette::kBadText).Fill().Bind(self.chapterRequirements)})
                 .Size(0, 60),
             carousel.Size(0, 860),
             kit::Row("SelectRow", {},
                      {kit::ActionButton("SelectButton", kit::Role::Main)
                           .Term("Select")
                           .Size(440, 150)
                           .OnClick(self, &Self::OnSelectClick)
                           .Bind(self.selectBtn)})
                 .Size(0, 160)});
        // Closing by the sheet runs the same Hide as choosing a chapter, which turns swipe
        // detection and tab rendering back on.
        return {kit::Sheet(self, {.title = "ChaptersTitle", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

}  // namespace zarn::ui
