#include "tools/drive/monkey.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <random>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/platform/http.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/widgets/widget_system.h"
#include "server/local_server.h"
#include "tools/drive/driver.h"
#include "tools/drive/screen_view.h"

namespace zarn::drive {
namespace {

constexpr double kStuckSeconds = 180;   ///< No input has changed what can be tapped for this long.
constexpr int kUselessCloses = 4;       ///< Taps in a row on one close that leave its window in place.
constexpr double kSyncSeconds = 90;     ///< How long the end waits for the game to agree with the server.
constexpr double kReportSeconds = 600;  ///< Between the lines that tell how far a long run has come.
constexpr size_t kTrailLength = 30;     ///< The last actions, told when the run fails.

/// The network complaints that a server which drops, corrupts, delays and goes away is bound to cause, and the note
/// that every level logs as an error since pets are not made.
constexpr const char* kExpectedErrors[] = {"HTTP FAILED", "NetworkMonitor: ServerPingResult", "CreatePet is disabled!"};

bool NameHas(const Widget& widget, std::initializer_list<std::string_view> words) {
    const std::string name = ToLower(widget.Node().Name());
    return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != name.npos; });
}

/// A close, whose tap should take its window away.
bool IsClose(const Widget& widget) {
    return NameHas(widget, {"close", "exit"});
}

class Monkey {
public:
    Monkey(Driver& driver, MonkeyWorld& world, uint64_t seed) : driver_(driver), world_(world), random_(seed) {}

    void Run(double seconds) {
        for (const char* expected : kExpectedErrors) driver_.Allow(expected);
        const double start = Now();
        const double end = start + seconds;
        lastChange_ = start;
        nextReport_ = start + kReportSeconds;
        try {
            while (Now() < end) {
                Disturb();
                Act();
                Watch();
                if (Now() >= nextReport_) Report(start, "");
            }
            Settle();
        } catch (const std::exception& error) {
            throw Error(fmt::format("{}\nafter {:.0f} s of {} s, seed {}, the last actions:\n{}", error.what(),
                                    Now() - start, seconds, world_.seed, fmt::join(trail_, "\n")));
        }
        Report(start, "; done, and the game holds what the server holds");
    }

private:
    static double Now() { return Clock::Current().MonotonicSeconds(); }

    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    template <class T>
    const T& Pick(const std::vector<T>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random_)];
    }

    void Note(std::string action) {
        trail_.push_back(fmt::format("{:8.1f} {}", Now(), std::move(action)));
        if (trail_.size() > kTrailLength) trail_.pop_front();
    }

    void Frame(InputEvent event) {
        Input::Push(std::move(event));
        driver_.RunFrame();
    }

    // The server's misdeeds, at most one of each kind at a time, and the player's own kills of the game.
    void Disturb() {
        server::TestControls& controls = world_.server.Controls();
        if (Chance(0.03)) {
            controls.ClearFaults();
            if (Chance(0.5)) {
                controls.DropNext();
                Note("server drops the next answer");
            } else {
                controls.CorruptNext();
                Note("server corrupts the next answer");
            }
            ++faults_;
        }
        if (delayUntil_ == 0 && Chance(0.01)) {
            const double delay = Uniform(1, 25);
            Http::SetVirtualDelay(delay);
            delayUntil_ = Now() + Uniform(10, 60);
            Note(fmt::format("answers take {:.1f} s", delay));
        } else if (delayUntil_ != 0 && Now() >= delayUntil_) {
            Http::SetVirtualDelay(0);
            delayUntil_ = 0;
            Note("answers come at once");
        }
        if (world_.server.IsRunning() && Chance(0.003)) {
            world_.server.Stop();
            upAt_ = Now() + Uniform(5, 90);
            ++outages_;
            Note("server down");
        } else if (!world_.server.IsRunning() && Now() >= upAt_) {
            world_.server.Start();
            Note("server up");
        }
        if (Chance(0.002) || Engine::Current().QuitRequested()) {
            Note(Engine::Current().QuitRequested() ? "the game has ended; start it again" : "kill the game");
            Restart();
        }
    }

    void Restart() {
        if (autoplayUntil_ != 0) world_.autoplay(false);
        autoplayUntil_ = 0;
        world_.restart();
        // A new start keeps none of the old engine's settings.
        if (delayUntil_ != 0) Http::SetVirtualDelay(0);
        delayUntil_ = 0;
        ++restarts_;
    }

    void Act() {
        ++steps_;
        if (autoplayUntil_ != 0) return Autoplaying();
        const ScreenView view;
        const std::vector<std::pair<Widget*, Vector2>> tappable = view.Tappable();
        const double roll = Uniform(0, 1);
        if (roll < 0.55 && !tappable.empty()) return TapSomething(tappable);
        if (roll < 0.62) return TapAnywhere();
        if (roll < 0.70) return DragSomewhere(tappable);
        if (roll < 0.73) return Wheel();
        if (roll < 0.81) return PressKey(Key::Escape);
        if (roll < 0.85)
            return PressKey(Pick(std::vector{Key::Enter, Key::Space, Key::Backspace, Key::W, Key::A, Key::S, Key::D,
                                             Key::Tab, Key::PadSouth}));
        if (roll < 0.87) return Type();
        if (roll < 0.90) {
            autoplayUntil_ = Now() + Uniform(20, 180);
            world_.autoplay(true);
            ++autoplays_;
            return Note(fmt::format("autoplay until {:.0f}", autoplayUntil_));
        }
        const double seconds = Uniform(0.2, 4);
        Note(fmt::format("wait {:.1f} s", seconds));
        driver_.RunFor(seconds);
    }

    /// The autopilots play; now and then a tap takes a result away, as a player's would.
    void Autoplaying() {
        if (Now() >= autoplayUntil_) {
            autoplayUntil_ = 0;
            world_.autoplay(false);
            return Note("autoplay off");
        }
        const ScreenView view;
        const std::vector<std::pair<Widget*, Vector2>> tappable = view.Tappable();
        if (!tappable.empty() && Chance(0.3)) return TapSomething(tappable);
        driver_.RunFor(Uniform(0.5, 3));
    }

    // What moves the game on is tapped more often than the rest.
    void TapSomething(const std::vector<std::pair<Widget*, Vector2>>& tappable) {
        std::vector<double> weights;
        for (const auto& [widget, point] : tappable)
            weights.push_back(NameHas(*widget, {"play", "start", "spin", "get", "ok", "continue", "collect", "claim",
                                                "close", "buy", "upgrade", "open", "next"})
                                  ? 3
                                  : 1);
        const auto& [widget, point] =
            tappable[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
        const std::string path = widget->Node().Path();
        const bool isClose = IsClose(*widget);
        Note("tap " + path);
        Tap(point, Chance(0.1) ? Uniform(0.3, 1.5) : 0.05);
        if (!isClose) return;
        // A close that leaves its window, and everything else, as it was does nothing.
        const std::string before = fingerprint_;
        driver_.RunFor(1);
        const std::string after = Fingerprint();
        if (after != before || after.find(path) == after.npos) {
            uselessCloses_.erase(path);
            return;
        }
        if (++uselessCloses_[path] >= kUselessCloses)
            throw Error(fmt::format("{} has been tapped {} times and its window stays\nOn the screen:\n{}", path,
                                    kUselessCloses, ScreenView().Dump()));
    }

    void Tap(Vector2 point, double hold) {
        Frame(MouseMoveEvent{point});
        Frame(MouseButtonEvent{point, true});
        driver_.RunFor(hold);
        Frame(MouseButtonEvent{point, false});
    }

    Vector2 AnyPoint() { return {Uniform(0, Screen::Width()), Uniform(0, Screen::Height())}; }

    void TapAnywhere() {
        const Vector2 point = AnyPoint();
        Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
        Tap(point, 0.05);
    }

    void DragSomewhere(const std::vector<std::pair<Widget*, Vector2>>& tappable) {
        const Vector2 from = !tappable.empty() && Chance(0.6) ? Pick(tappable).second : AnyPoint();
        const Vector2 by{Uniform(-0.6, 0.6) * Screen::Width(), Uniform(-0.5, 0.5) * Screen::Height()};
        const double rest = Chance(0.5) ? 0 : Uniform(0.1, 2);
        Note(fmt::format("drag from {:.0f} {:.0f} by {:.0f} {:.0f}, resting {:.1f} s", from.x, from.y, by.x, by.y,
                         rest));
        constexpr int kFrames = 10;
        Frame(MouseButtonEvent{from, true});
        for (int frame = 1; frame <= kFrames; ++frame) Frame(MouseMoveEvent{from + by * (1.f * frame / kFrames)});
        driver_.RunFor(rest);
        Frame(MouseButtonEvent{from + by, false});
    }

    void Wheel() {
        const Vector2 point = AnyPoint();
        const float notches = static_cast<float>(std::round(Uniform(-4, 4)));
        Note(fmt::format("wheel {} at {:.0f} {:.0f}", notches, point.x, point.y));
        Input::Push(MouseMoveEvent{point});
        Frame(WheelEvent{{0, notches}});
    }

    void PressKey(Key key) {
        const double hold = key == Key::Escape ? 0 : Uniform(0, 1.5);
        Note(fmt::format("key {} {:.1f} s", EnumName(key), hold));
        Frame(KeyEvent{key, true});
        driver_.RunFor(hold);
        Frame(KeyEvent{key, false});
    }

    void Type() {
        if (!WidgetSystem::Get().FocusedField()) return PressKey(Key::Escape);
        static const std::vector<std::string> kTexts = {"a", "Zarn", "1234", "  ", "ä€名", "<b>x</b>", "%s{0}", "\\n"};
        const std::string& text = Pick(kTexts);
        Note(fmt::format("type \"{}\"", text));
        Frame(TextEvent{text});
    }

    /// What can be tapped, and where: what a player would call the screen.
    static std::string Fingerprint() {
        std::string print;
        for (const auto& [widget, point] : ScreenView().Tappable()) print += widget->Node().Path() + "\n";
        return print;
    }

    void Watch() {
        std::string now = Fingerprint();
        if (now != fingerprint_) {
            fingerprint_ = std::move(now);
            lastChange_ = Now();
            // A close whose window has gone, however it went, counts its taps from nothing again.
            std::erase_if(uselessCloses_, [&](const auto& close) {
                return fingerprint_.find(close.first + "\n") == std::string::npos;
            });
        } else if (Now() - lastChange_ > kStuckSeconds) {
            throw Error(fmt::format("no input has changed the screen for {:.0f} s\nOn the screen:\n{}", kStuckSeconds,
                                    ScreenView().Dump()));
        }
    }

    // The server answers faithfully again, and the game must come to hold what it holds by itself, at once or after a
    // check-in of its own. A difference that only a new start would mend is a fault: a lost or doubled credit, or a
    // change that the game never learnt of.
    void Settle() {
        Note("settle");
        if (autoplayUntil_ != 0) world_.autoplay(false);
        autoplayUntil_ = 0;
        world_.server.Controls().ClearFaults();
        Http::SetVirtualDelay(0);
        if (!world_.server.IsRunning()) world_.server.Start();
        std::string difference;
        const bool synced = driver_.RunUntil(
            [&] {
                if (Http::ExchangesInFlight() > 0) return false;
                try {
                    world_.checkSynced();
                    return true;
                } catch (const std::exception& error) {
                    difference = error.what();
                    return false;
                }
            },
            kSyncSeconds);
        if (!synced)
            throw Error(fmt::format("not synced {} s after the server came right: {}\nOn the screen:\n{}", kSyncSeconds,
                                    difference, ScreenView().Dump()));
    }

    void Report(double start, std::string_view end) {
        driver_.print(
            fmt::format("monkey: {:.0f} s, {} steps, {} answers spoiled, {} outages, {} restarts, {} "
                        "stretches of autoplay{}\n",
                        Now() - start, steps_, faults_, outages_, restarts_, autoplays_, end));
        nextReport_ += kReportSeconds;
    }

    Driver& driver_;
    MonkeyWorld& world_;
    std::mt19937_64 random_;
    std::deque<std::string> trail_;
    std::string fingerprint_;
    std::map<std::string, int> uselessCloses_;
    double lastChange_ = 0;
    double nextReport_ = 0;
    double delayUntil_ = 0;
    double upAt_ = 0;
    double autoplayUntil_ = 0;
    int steps_ = 0;
    int faults_ = 0;
    int outages_ = 0;
    int restarts_ = 0;
    int autoplays_ = 0;
};

}  // namespace

void AddMonkeyCommand(Driver& driver, MonkeyWorld world) {
    auto shared = std::make_shared<MonkeyWorld>(std::move(world));
    driver.AddCommand("monkey SECONDS", [&driver, shared](Driver::Arguments arguments) {
        Monkey(driver, *shared, shared->seed).Run(arguments[0].Number());
    });
}

}  // namespace zarn::drive
