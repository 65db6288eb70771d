#pragma once

namespace zarn::content {

/// The campaign's chapter scenes, "Chapter1" to "Chapter3", and what they make while they run: the hero, its shots,
/// the pickups and the effects that the fight asks for by name. Register the campaign's templates first.
void RegisterChapterScenes();

}  // namespace zarn::content
