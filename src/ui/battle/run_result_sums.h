#pragma once

namespace zarn::ui {

/// How far into the campaign a chapter's result takes the player, in whole percent from 0 to 100. Each passed stage
/// adds its share of the way from the previous chapter's finish ratio to this one's; a chapter without stages adds
/// nothing.
int ChapterCompletionPercent(int prevChapterFinishRatio, int finishRatio, int stagesPassed, int stages);

/// The grade of the chest that a chapter run earns, from 0 to 4: one grade for each fifth of its stages. Only the
/// chapter that the player is on earns one.
int ChapterRunChestGrade(bool isCurrentChapter, int stagesPassed, int stages);

}  // namespace zarn::ui
