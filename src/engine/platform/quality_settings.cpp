#include "engine/platform/quality_settings.h"

#include "engine/core/engine.h"

namespace zarn::inline engine {
namespace {

struct QualityState final : System {
    QualitySettings settings;
};

}  // namespace

QualitySettings& QualitySettings::Current() {
    return Engine::Get<QualityState>().settings;
}

}  // namespace zarn::inline engine
