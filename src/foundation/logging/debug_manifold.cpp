/*
 * Writes an event as one line, in the column order of `getCsvHeader`, and orders events by id.
 */
#include "foundation/logging/debug_manifold.h"

#include "engine/core/format.h"

namespace zarn::inline foundation {

std::string ArbitraryEventManifold::toCsvString() const {
    return Format("{0};{1};{2};{3};{4}", id, timestamp, frame, eventName, eventArgs);
}

int ArbitraryEventManifold::CompareTo(const DebugManifold& other) const {
    // Id 3 against id 5 gives -2. Another class makes the cast throw `std::bad_cast`.
    return id - dynamic_cast<const ArbitraryEventManifold&>(other).id;
}

}  // namespace zarn::inline foundation
