/*
 * Builds the widget trees of a chat line, the chat window and the chat button, and binds their
 * parts to the members that the chat's logic works with. That logic uses the window's field,
 * button, scroll view and container without checking them, so each binding here has to stay in
 * place. Taps are wired here too: send, close and open lead to the matching methods.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "ui/core/kit.h"
#include "ui/core/notification_label.h"
#include "ui/shop/chat_menu.h"

namespace zarn::ui {

View MessageCell::Layout(std::string name) {
    // A line is as tall as its text, so that a long one wraps at its own size instead of shrinking past reading.
    return kit::Part<MessageCell>(
               std::move(name),
               [](MessageCell& self) -> Views {
                   // The message has a fixed width of 900 and a height of 0, which FitContent
                   // replaces with the height of the wrapped text; the line as a whole grows the
                   // same way.
                   return {kit::Card("Bubble", {}, palette::kWell).Fill().Floating(),
                           kit::Label("Nickname", 34).TextAlign(Align::kLeft).Size(900, 50).Bind(self.nickname),
                           kit::Paragraph("Message", 36)
                               .TextAlign(Align::kLeft)
                               .Size(900, 0)
                               .With<FitContent>(FitContent::kHeight)
                               .Bind(self.message)};
               })
        .With<ColumnLayout>(LineOptions{.spacing = 2, .padding = {0, 10, 0, 22}, .align = Align::kTop})
        .With<FitContent>(FitContent::kHeight)
        .Size(960, 0);
}

View ChatMenu::Layout() {
    using Self = ChatMenu;
    return kit::Window<Self>("ChatMenu", [](Self& self) -> Views {
        // Closing goes through Hide, which also slows the ping down again.
        const kit::Frame frame{.title = "GlobalChatTab", .onClose = {self, [&self] { self.Hide(); }}};
        const View input = kit::Row("Input", {.spacing = 20},
                                    {kit::TextField("InputField").Size(760, 112).Bind(self.inputField),
                                     kit::IconButton("Send", "iconSend", kit::Role::Confirm, 120)
                                         .OnClick(self, &Self::OnSendBtnClick)
                                         .Bind(self.sendBtn)});
        // The container is the scroll column's "Content" node, the parent under which RebuildCells
        // builds its lines.
        return {kit::Sheet(self, frame,
                           {kit::Well("Lines", {kit::ScrollColumn("Scroll", {.spacing = 14, .padding = {0, 14, 0, 14}})
                                                    .Fill(10)
                                                    .Bind(self.scroll)
                                                    .Bind(self.container, "Content")})
                                .Fill({0, 0, 0, 150}),
                            input.Bottom(130)})};
    });
}

}  // namespace zarn::ui

namespace zarn::ui {

View ChatButton::Layout(bool countsUnread) {
    return kit::Part<ChatButton>("ChatButton",
                                 [countsUnread](ChatButton& self) -> Views {
                                     // Stored on the component because OnStarted reads it to
                                     // choose between handing the badge to the chat and hiding it.
                                     self.countsUnread = countsUnread;
                                     return {kit::IconButton("Chat", "iconChat", kit::Role::Neutral, 130)
                                                 .Fill()
                                                 .OnClick(self, &ChatButton::Open)
                                                 .Add({NotificationLabel::Layout().Bind(self.badge)})};
                                 })
        .Size(130, 130);
}

}  // namespace zarn::ui
