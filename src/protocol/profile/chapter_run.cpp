#include "protocol/profile/chapter_run.h"

#include <algorithm>
#include <numeric>

namespace zarn::protocol {

int32_t ChapterRun::TotalCoins() const {
    // JSON puts no limit on the number of elements.
    const int64_t total = std::accumulate(coins.begin(), coins.end(), int64_t{0});
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

}  // namespace zarn::protocol
