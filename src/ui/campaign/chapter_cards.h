#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace zarn::inline engine {
class GameObject;
class Graphic;
}  // namespace zarn::inline engine

namespace zarn::ui {

/// The picture of a chapter; chapters past the last picture share it.
std::string_view ChapterArt(int chapterNumber);
inline constexpr int kChapterArtCount = 3;

/// How far a card of a chapter carousel stands from the middle: 0 there, 1 from 640 units aside on. Cards shrink and
/// move away from the line by this much.
float CardDistance(float localX);

/// The graphics of one part of a card, faded together from the alphas they were made with.
class CardFade {
public:
    void Collect(const GameObject& root);
    void Set(float alpha);

private:
    std::vector<std::pair<Ref<Graphic>, float>> graphics_;
};

}  // namespace zarn::ui
