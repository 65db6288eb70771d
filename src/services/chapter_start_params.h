#pragma once

namespace zarn::services {

/// How a chapter starts.
struct ChapterStartParams {
    bool startFromTutorial = false;  ///< With the tutorial stages of the current hero.
    bool resumeFromSavePoint = false;
};

}  // namespace zarn::services
