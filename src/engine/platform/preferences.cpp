#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace zarn::inline engine {
namespace {

using Json = nlohmann::json;

class PreferenceFile final : public System {
public:
    PreferenceFile() {
        if (Application::Settings().dataFolder.empty()) return;
        file_ = Application::Settings().dataFolder / "preferences.json";
        try {
            if (const std::optional<std::string> text = ReadFile(file_))
                values_ = Json::parse(*text).get<Json::object_t>();
        } catch (const std::exception& failure) {
            SetDamagedFileAside(file_, failure.what());
        }
    }

    ~PreferenceFile() override {
        Guarded([this] { Save(); });
    }

    void Poll() override { Save(); }

    /// Null when absent.
    const Json& Find(std::string_view key) const {
        static const Json absent;
        const auto found = values_.find(key);
        return found == values_.end() ? absent : found->second;
    }

    void Set(std::string_view key, Json value) {
        Json& stored = values_[std::string(key)];
        changed_ |= stored != value || stored.is_number_float() != value.is_number_float();
        stored = std::move(value);
    }

    void Delete(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

    void DeleteAll() {
        values_.clear();
        changed_ = true;
    }

    // A full disk is reported once for each change, not in every frame.
    void Save() {
        if (!std::exchange(changed_, false) || file_.empty()) return;
        WriteFileAtomically(file_, Json(values_).dump(2, ' ', false, Json::error_handler_t::replace));
    }

private:
    std::filesystem::path file_;
    Json::object_t values_;
    bool changed_ = false;
};

PreferenceFile& File() {
    return Engine::Get<PreferenceFile>();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = File().Find(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = File().Find(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = File().Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    File().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    File().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    File().Set(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    return !File().Find(key).is_null();
}

void Preferences::DeleteKey(std::string_view key) {
    File().Delete(key);
}

void Preferences::DeleteAll() {
    File().DeleteAll();
}

void Preferences::Save() {
    File().Save();
}

}  // namespace zarn::inline engine
