#pragma once

namespace zarn::bench {

/// A profile of 200 items, each with two properties, written in the binary form and read back.
void RegisterProfileRoundTrip();

}  // namespace zarn::bench
