#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/system.h"

namespace zarn::inline engine {

/// The words of the game: every file under assets/terms, each `{"Term": {"en": "...", "ru": "..."}}`.
/// Languages go by their English names, which are terms too.
class Localization : public System {
public:
    static constexpr std::string_view kDefaultLanguage = "English";

    /// A missing term is a console error, once, and shows as its key. An empty key gives an empty text.
    static std::string Translate(std::string_view term);
    /// Asks without the error.
    static bool HasTerm(std::string_view term);
    /// A number for the player, in a style of `Format` without thousands separated (such as "0.#"), written with the
    /// language's decimal sign: "1.4" in English is "1,4" in Russian. Logs and files keep `Format`'s point.
    static std::string Number(double value, std::string_view style);

    static std::vector<std::string> GetAllLanguages();
    static bool HasLanguage(std::string_view language);
    /// The device's language if we have it, and otherwise the default one.
    static std::string SystemLanguage();
    static std::string CurrentLanguage();
    /// Such as "en".
    static std::string CurrentLanguageCode();
    /// A language we don't have changes nothing.
    static void SetCurrentLanguage(std::string_view language);
    static Event<>& LanguageChanged();

    /// What is wrong with the term files: a term defined twice with different texts, or a missing translation.
    static std::vector<std::string> Problems();

private:
    size_t language_ = 0;
    Event<> languageChanged_;
    std::vector<std::string> reportedMissing_;
};

/// Joins Arabic letters and puts each line into the order it is drawn in, left to right. Digits keep their order, and
/// text without right-to-left letters comes back unchanged.
std::string FixRightToLeft(std::string_view text);

}  // namespace zarn::inline engine
