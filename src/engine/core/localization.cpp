/*
 * Turns a term into the text of the current language. The texts come from JSON files that are read
 * once, on the first lookup, and stay fixed from then on. The current language is an index into
 * `kLanguages`, and a term's texts are stored in that same order, so a lookup is a map search and
 * an array access. Right-to-left texts are put into drawing order while loading, not when shown.
 * Switching language changes the index and tells the listeners, who have to ask for their texts
 * again.
 */
#include "engine/core/localization.h"

#include <algorithm>
#include <array>
#include <map>

#include <fribidi.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"

namespace zarn::inline engine {
namespace {

struct Language {
    std::string_view name;
    std::string_view code;
    std::string_view decimalSign;
};

// English has to stay first: `language_` starts at 0, and `TermTable::Add` falls back to the first
// entry's text.
constexpr std::array kLanguages = {Language{Localization::kDefaultLanguage, "en", "."}, Language{"Russian", "ru", ","}};

// Gives `kLanguages.size()` for an unknown name, so compare the result with that before using it
// as an index.
size_t IndexOfLanguage(std::string_view name) {
    const auto isNamed = [&](const Language& language) { return EqualsIgnoreCase(language.name, name); };
    return std::ranges::find_if(kLanguages, isNamed) - kLanguages.begin();
}

class TermTable {
public:
    using Texts = std::array<std::string, kLanguages.size()>;

    static const TermTable& Shipped() {
        static const TermTable table;
        return table;
    }

    const Texts* Find(std::string_view term) const {
        const auto found = terms_.find(term);
        return found == terms_.end() ? nullptr : &found->second.texts;
    }

    const std::vector<std::string>& Problems() const { return problems_; }

private:
    struct Term {
        Texts texts;
        std::string file;
    };

    TermTable() {
        for (const std::string& file : Assets::List("terms")) {
            // The `try` is inside the loop, so a damaged file doesn't stop the others from
            // loading. Terms added before the error, say before a text that isn't a string, are
            // kept.
            try {
                const nlohmann::json terms = nlohmann::json::parse(Assets::Read(file));
                for (const auto& [term, texts] : terms.items()) Add(term, texts, file);
            } catch (const nlohmann::json::exception& error) {
                problems_.push_back(Format("{0} is damaged: {1}", file, error.what()));
                Console::LogError(problems_.back());
            }
        }
    }

    void Add(const std::string& term, const nlohmann::json& byCode, const std::string& file) {
        Texts texts;
        for (size_t i = 0; i < kLanguages.size(); ++i) {
            const std::string code(kLanguages[i].code);
            if (!byCode.contains(code))
                problems_.push_back(Format("\"{0}\" in {1} has no \"{2}\" text", term, file, code));
            // A missing Russian text falls back to the English one, already filled in at index 0.
            // A missing English text stays empty, because nothing precedes it.
            texts[i] = byCode.contains(code) ? FixRightToLeft(byCode[code].get<std::string>()) : texts.front();
        }
        // The first file to define a term wins. A later definition is dropped, and is reported
        // only if its texts differ.
        const Term& kept = terms_.try_emplace(term, Term{texts, file}).first->second;
        if (kept.texts != texts) problems_.push_back(Format("\"{0}\" differs in {1} and {2}", term, kept.file, file));
    }

    // `std::less<>` allows a search by `string_view` without building a string.
    std::map<std::string, Term, std::less<>> terms_;
    std::vector<std::string> problems_;
};

std::string InVisualOrder(const std::string& line) {
    const std::u32string characters = DecodeUtf8(line);
    // Symbols such as emoji get past the byte test in `FixRightToLeft`, so the line is checked
    // again here by the direction of its characters.
    if (std::ranges::none_of(characters, [](char32_t c) { return FRIBIDI_IS_RTL(fribidi_get_bidi_type(c)); }))
        return line;

    const std::vector<FriBidiChar> logical(characters.begin(), characters.end());
    std::vector<FriBidiChar> visual(logical.size());
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    // `FRIBIDI_PAR_ON` lets the first strongly directed letter decide the line's base direction.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr)) return line;
    // Ligatures leave a filler in place of the letter they absorb.
    std::erase(visual, FRIBIDI_CHAR_FILL);
    return EncodeUtf8(std::u32string(visual.begin(), visual.end()));
}

}  // namespace

std::string Localization::Translate(std::string_view term) {
    Localization& self = Engine::Get<Localization>();
    // The index needs no check, since `SetCurrentLanguage` stores only valid ones.
    if (const TermTable::Texts* texts = TermTable::Shipped().Find(term)) return (*texts)[self.language_];
    if (!term.empty() && std::ranges::count(self.reportedMissing_, term) == 0) {
        self.reportedMissing_.emplace_back(term);
        Console::LogError(Format("Missing term \"{0}\"", term));
    }
    return std::string(term);
}

std::string Localization::Number(double value, std::string_view style) {
    std::string text = ToText(value, style);
    if (const size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, kLanguages[Engine::Get<Localization>().language_].decimalSign);
    return text;
}

bool Localization::HasTerm(std::string_view term) {
    return TermTable::Shipped().Find(term) != nullptr;
}

std::vector<std::string> Localization::GetAllLanguages() {
    std::vector<std::string> names;
    for (const Language& language : kLanguages) names.emplace_back(language.name);
    return names;
}

bool Localization::HasLanguage(std::string_view language) {
    return IndexOfLanguage(language) < kLanguages.size();
}

std::string Localization::SystemLanguage() {
    // A locale such as "ru_RU" is cut down to "ru". Unlike the search by name, this comparison is
    // case-sensitive.
    const auto found = std::ranges::find(kLanguages, Split(Device::Locale(), "_-.@").front(), &Language::code);
    return std::string(found == kLanguages.end() ? kDefaultLanguage : found->name);
}

std::string Localization::CurrentLanguage() {
    return std::string(kLanguages[Engine::Get<Localization>().language_].name);
}

std::string Localization::CurrentLanguageCode() {
    return std::string(kLanguages[Engine::Get<Localization>().language_].code);
}

void Localization::SetCurrentLanguage(std::string_view language) {
    Localization& self = Engine::Get<Localization>();
    const size_t index = IndexOfLanguage(language);
    // Choosing the current language again returns here too, so listeners hear only of real
    // changes.
    if (index == kLanguages.size() || index == self.language_) return;
    // The index has to change before the event, or listeners that translate in response would get
    // the old language.
    self.language_ = index;
    self.languageChanged_.Emit();
}

Event<>& Localization::LanguageChanged() {
    return Engine::Get<Localization>().languageChanged_;
}

std::vector<std::string> Localization::Problems() {
    return TermTable::Shipped().Problems();
}

std::string FixRightToLeft(std::string_view text) {
    // Every right-to-left letter is U+0590 or above, so Latin and Cyrillic text never gets further than this.
    constexpr unsigned char kFirstRightToLeftLead = 0xD6;
    // U+0590 is D6 90 in UTF-8, while Cyrillic leads are D0 to D4 and continuation bytes end at
    // BF, so every byte can be tested without decoding. The `unsigned char` parameter matters: as
    // a signed `char`, bytes from 80 up would be negative and pass.
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < kFirstRightToLeftLead; }))
        return std::string(text);

    // Lines are reordered one by one, so that no words move across a line break.
    std::vector<std::string> lines = Split(text, "\n");
    for (std::string& line : lines) line = InVisualOrder(line);
    return Join(lines, "\n");
}

}  // namespace zarn::inline engine
