#pragma once

#include <string_view>
#include <vector>

#include "engine/render/figure.h"

namespace zarn::content {

/// The folk that players race and fight as. Each is about 1.7 m tall, has the stock walking motions, and has
/// "RightHand" and "LeftHand" joints: a held thing has its grip on the joint and points along +z.
/// Throws for an unknown name.
const Figure& Skin(std::string_view name);
std::vector<std::string_view> SkinNames();

/// Registers each skin as the template "RunnerPrefabs/Skins/" + its name.
void RegisterSkins();

}  // namespace zarn::content
