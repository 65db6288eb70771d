/*
 * Keeps the table of named sprites, filled from the asset files at construction and by Load
 * afterwards. Both go through Read, which collects faults in a list instead of throwing, so one
 * bad entry does not cost the others. Get looks a sprite up by name and falls back on a
 * placeholder, while Picture renders one into a square bitmap for the atlas.
 */
#include "engine/widgets/sprites.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/widgets/fonts.h"
#include "engine/widgets/sprite_reader.h"
#include "engine/widgets/widget_painter.h"

namespace zarn::inline engine {
namespace {

const Sprite& Placeholder() {
    static const Sprite placeholder{{
        {BoxStyle{.radius = 12, .color = Color::Hex(0xFF00FF), .outline = 4}},
        {.art = CaptionArt{"?", kBlack}, .scale{0.8f}},
    }};
    return placeholder;
}

}  // namespace

Sprites::Sprites() {
    for (const std::string& file : Assets::List("sprites")) Read(Assets::Read(file), file);
}

bool Sprites::Exists(std::string_view name) {
    return Engine::Get<Sprites>().sprites_.contains(name);
}

const Sprite& Sprites::Get(std::string_view name) {
    Sprites& table = Engine::Get<Sprites>();
    if (const auto found = table.sprites_.find(name); found != table.sprites_.end()) return found->second;
    // The insertion succeeds just the first time, so a sprite that is asked for every frame is
    // logged once.
    if (table.reportedMissing_.emplace(name).second) Console::LogError(fmt::format("Missing sprite \"{}\"", name));
    return Placeholder();
}

std::vector<std::string> Sprites::Names() {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : Engine::Get<Sprites>().sprites_) names.push_back(name);
    return names;
}

void Sprites::Load(std::string_view json, std::string_view fileName) {
    Engine::Get<Sprites>().Read(json, fileName);
}

std::vector<std::string> Sprites::Problems() {
    const Sprites& table = Engine::Get<Sprites>();
    // Works on a copy, so calling this again does not pile up the findings below. They are checked
    // here and not while reading, because a layer may name a sprite that is loaded later.
    std::vector<std::string> problems = table.problems_;
    for (const auto& [name, sprite] : table.sprites_) {
        for (const SpriteLayer& layer : sprite.layers) {
            if (const auto* emoji = std::get_if<EmojiArt>(&layer.art); emoji && !Fonts::HasEmoji(emoji->character))
                problems.push_back(fmt::format("\"{}\": the font lacks U+{:X}", name, uint32_t{emoji->character}));
            if (const auto* inner = std::get_if<SpriteArt>(&layer.art); inner && !Exists(inner->name))
                problems.push_back(fmt::format("\"{}\": there is no sprite \"{}\"", name, inner->name));
        }
    }
    return problems;
}

AtlasRegion Sprites::Picture(std::string_view name, int pixels) {
    // The size is part of the key, so one sprite can have pictures of several sizes.
    return Atlas::Find(fmt::format("sprite {} {}", pixels, name), [&] {
        const Sprite& sprite = Get(name);
        const float side = std::max(sprite.nativeSize.x, sprite.nativeSize.y);
        WidgetPainter painter;
        painter.brush.clip = {Vector2(0), Vector2(pixels)};
        painter.Transform(Vector2(0), 0, Vector2(pixels / side));
        // Centres the sprite on its longer side. One of 100 by 50 drawn at 200 pixels is scaled by
        // 2 and fills the rows from 50 to 150.
        painter.Draw(sprite, {(side - sprite.nativeSize) / 2.f, (side + sprite.nativeSize) / 2.f});
        return Rasterize(painter.Mesh(), pixels, pixels);
    });
}

void Sprites::Read(std::string_view json, std::string_view fileName) {
    // With exceptions off, malformed text yields a discarded value, which is not an object either,
    // so the next line reports both cases.
    const auto entries = nlohmann::json::parse(json, nullptr, false);
    if (!entries.is_object()) return problems_.push_back(fmt::format("{} is not a JSON object", fileName));
    for (const auto& entry : entries.items()) {
        try {
            // emplace keeps the existing sprite, so the first definition of a name wins and the
            // later one is listed as a problem.
            if (!sprites_.emplace(entry.key(), ReadSprite(entry.value())).second)
                problems_.push_back(fmt::format("{}: \"{}\" is already defined", fileName, entry.key()));
        } catch (const std::exception& error) {
            problems_.push_back(fmt::format("{}: \"{}\": {}", fileName, entry.key(), error.what()));
        }
    }
}

}  // namespace zarn::inline engine
