/*
 * Keeps the running game's settings inside an engine system, builds the two version strings, and
 * turns the income coefficient to and from text.
 */
#include "foundation/game_settings.h"

#include <cmath>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/widgets/canvas.h"

namespace zarn::inline foundation {
namespace {

constexpr int kProtocolGeneration = 1;

// The interface's layout size is the canvas's, seen from code that measures in whole pixels.
static_assert(GameSettings::GUI_SCREEN_WIDTH == Canvas::kReferenceResolution.x);
static_assert(GameSettings::GUI_SCREEN_HEIGHT == Canvas::kReferenceResolution.y);

// The wrapper lets `Engine::Get` find the settings by type while `GameSettings` itself stays a
// plain struct.
struct RunningSettings final : System {
    GameSettings values;
};

}  // namespace

const std::string GameSettings::PROTOCOL_VERSION =
    Format("{0}.{1}.{2}.{3}", kProtocolGeneration, majorVersion, minorVersion, buildNumber);

GameSettings& GameSettings::Current() {
    return Engine::Get<RunningSettings>().values;
}

// The build number is padded to two digits, which gives "2.2.05".
std::string GameSettings::VisualVersion() {
    return Format("{0}.{1}.{2:00}", majorVersion, minorVersion, buildNumber);
}

std::string GameSettings::NetIncomeCoeffAsString() const {
    return ToText(NetIncomeCoeff);
}

void GameSettings::SetNetIncomeCoeffAsString(std::string_view text) {
    const std::optional<double> value = TryParse<double>(text);
    // Infinity and NaN can parse as doubles, so they are turned away here with the unreadable
    // text. Zero and negative numbers are ignored without a log line.
    if (!value || !std::isfinite(*value)) {
        Console::Log(Format("The net income coefficient \"{0}\" is not a number", text));
    } else if (*value > 0) {
        NetIncomeCoeff = *value;
    }
}

}  // namespace zarn::inline foundation
