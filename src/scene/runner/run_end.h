#pragma once

namespace zarn::battle {

/// Ends a chapter run that the hero has lost for good: reports it and shows its result. A service, registered above.
class IChapterRunEnd {
public:
    virtual ~IChapterRunEnd() = default;

    virtual void ProcessFinishRunDraskelo() = 0;
};

}  // namespace zarn::battle
