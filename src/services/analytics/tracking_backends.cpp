/*
 * Copies an event with its int values turned into decimal texts, 12 into "12"; the original is
 * left alone.
 */
#include "services/analytics/tracking_backends.h"

namespace zarn::services {

AnalyticsEvent AnalyticsEvent::WithTextValues() const {
    AnalyticsEvent event = *this;
    for (auto& [key, value] : event.parameters) {
        if (const int* number = std::get_if<int>(&value)) value = std::to_string(*number);
    }
    return event;
}

}  // namespace zarn::services
