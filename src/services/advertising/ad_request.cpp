/*
 * Settles the ways an advertisement request can end before the mediation service is called, and
 * holds the logging and reachability helpers shared by videos, interstitials and the offer wall.
 * Callers ask EndsWithoutService first; on false they check their own availability and may call
 * Refuse, which logs, shows a toast and fails.
 */
#include "services/advertising/ad_request.h"

#include "engine/core/console.h"
#include "engine/core/localization.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"
#include "net/connection/player_feedback.h"
#include "net/monitor/network_monitor.h"

namespace zarn::services {
namespace {

void ShowError(std::string_view term) {
    GameRegister::Get<net::IToasts>().ShowBadNews(Localization::Translate(term));
}

}  // namespace

bool AdRequest::EndsWithoutService(bool checkServerReachable, const std::string& editorTitle,
                                   const std::string& editorText) {
    // Reachability is tested before the editor is, so an unreachable server fails the request
    // there too.
    if (checkServerReachable && !IsServerReachable()) {
        ShowError("InternetConnectionRequired");
        Fail();
        return true;
    }
    if (!Application::IsEditor()) return false;
    // The exchange empties the request and hands the dialog the success callback alone; the
    // failure callback is dropped.
    GameRegister::Get<net::IDialogs>().Demand(editorTitle, editorText, "OK", std::exchange(*this, {}).onSuccess);
    return true;
}

void AdRequest::Refuse(std::string_view warning) {
    LogAdWarning(warning);
    ShowError("AdsNotAvailable");
    Fail();
}

bool IsServerReachable() {
    return GameRegister::Get<net::NetworkMonitor>().IsServerReachable();
}

void LogAd(std::string_view line) {
    Application::IsDevelopmentBuild() ? MobileLogger::log(line) : Console::Log(line);
}

void LogAdWarning(std::string_view line) {
    MobileLogger::logWarning(line);
}

}  // namespace zarn::services
