/*
 * Turns one JSON entry of the sprite table into a Sprite. ReadSprite settles whether the entry is
 * a lone emoji, a list of layers or a single layer, and ReadLayer reads the art first and then the
 * settings common to all kinds of art. Values go through the Read overloads, picked by the type of
 * the target. Keys remembers each name it was asked for, so RejectOthers has to come after the
 * last lookup on an object. Faults are thrown for the caller to report.
 */
#include "engine/widgets/sprite_reader.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace zarn::inline engine {
namespace {

using nlohmann::json;

void Read(const json& source, auto& value) {
    source.get_to(value);
}

void Read(const json& source, Color& color) {
    const std::optional<Color> parsed = Color::Parse(source.get<std::string>());
    if (!parsed) throw Error(fmt::format("{} is not a colour", source.dump()));
    color = *parsed;
}

void Read(const json& source, std::optional<Color>& color) {
    Read(source, color.emplace());
}

// A single number fills both coordinates: 2 gives (2, 2), as [2, 2] does.
void Read(const json& source, Vector2& pair) {
    pair = source.is_number() ? Vector2(source.get<float>())
                              : Vector2(source.at(0).get<float>(), source.at(1).get<float>());
}

// Each line is a flat list of coordinates: [0, 0, 10, 5] holds the points (0, 0) and (10, 5). An
// odd count throws at the missing number.
void Read(const json& source, std::vector<std::vector<Vector2>>& lines) {
    for (const json& numbers : source) {
        std::vector<Vector2>& line = lines.emplace_back();
        for (size_t i = 0; i < numbers.size(); i += 2)
            line.emplace_back(numbers.at(i).get<float>(), numbers.at(i + 1).get<float>());
    }
}

/// Reads the keys of one object, and notices misspelt ones.
class Keys {
public:
    // Keeps a reference, so the JSON must outlive this object.
    explicit Keys(const json& object) : object_(object) {
        if (!object.is_object()) throw Error(fmt::format("{} is not an object", object.dump()));
    }

    const json* Find(const std::string& key) {
        // Recorded even when the key is absent. The check below matters too, because indexing a
        // const object with a missing key is undefined.
        known_.insert(key);
        return object_.contains(key) ? &object_[key] : nullptr;
    }

    Keys& operator()(const std::string& key, auto& value) {
        // An absent key leaves the value as it was, which is how defaults survive.
        if (const json* found = Find(key)) Read(*found, value);
        return *this;
    }

    void RejectOthers() const {
        for (const auto& item : object_.items()) {
            if (!known_.contains(item.key())) throw Error(fmt::format("unknown key \"{}\"", item.key()));
        }
    }

private:
    const json& object_;
    std::set<std::string> known_;
};

EmojiArt ReadEmoji(const json& source) {
    constexpr char32_t kShowAsEmoji = 0xFE0F;
    std::u32string characters = DecodeUtf8(source.get<std::string>());
    // A heart written as U+2764 U+FE0F is thereby one character and passes. A flag made of two
    // regional indicators stays two and throws.
    std::erase(characters, kShowAsEmoji);
    if (characters.size() != 1) throw Error(fmt::format("{} is not a single emoji character", source.dump()));
    return {characters[0]};
}

BoxStyle ReadBox(const json& source) {
    BoxStyle box;
    Keys keys(source);
    keys("radius", box.radius)("color", box.color)("bottomColor", box.bottomColor)("gloss", box.gloss);
    keys("outline", box.outline)("outlineColor", box.outlineColor)("lip", box.lip)("lipColor", box.lipColor);
    keys("shadow", box.shadow)("shadowOffset", box.shadowOffset)("shadowColor", box.shadowColor).RejectOthers();
    return box;
}

// Asks just for the keys of the chosen shape, so "hole" beside "rays" is later rejected as
// unknown.
Art ReadShape(const std::string& shape, Keys& keys) {
    if (shape == "glow") return GlowArt{};
    if (shape == "rays") {
        RaysArt rays;
        keys("count", rays.count);
        return rays;
    }
    if (shape != "disc") throw Error(fmt::format("unknown shape \"{}\"", shape));
    DiscArt disc;
    keys("hole", disc.hole)("from", disc.from)("to", disc.to);
    return disc;
}

// The first kind found in this order wins. With both "emoji" and "box" present, "box" is never
// asked for and ends up rejected. An object with none of these keys is read as an icon, which
// needs at least one stroke or polygon.
Art ReadArt(Keys& keys) {
    if (const json* emoji = keys.Find("emoji")) return ReadEmoji(*emoji);
    if (const json* box = keys.Find("box")) return ReadBox(*box);
    if (const json* sprite = keys.Find("sprite")) return SpriteArt{*sprite};
    if (const json* shape = keys.Find("shape")) return ReadShape(*shape, keys);
    if (const json* text = keys.Find("text")) {
        CaptionArt caption{*text};
        keys("outlineColor", caption.outlineColor);
        return caption;
    }
    IconArt icon;
    keys("strokes", icon.strokes)("polygons", icon.polygons)("width", icon.width)("rounding", icon.rounding);
    keys("outlineColor", icon.outlineColor);
    if (icon.strokes.empty() && icon.polygons.empty()) throw Error("nothing to draw");
    return icon;
}

SpriteLayer ReadLayer(Keys& keys) {
    SpriteLayer layer{ReadArt(keys)};
    keys("color", layer.color)("scale", layer.scale)("offset", layer.offset)("rotation", layer.rotation);
    keys("grey", layer.grey).RejectOthers();
    return layer;
}

SpriteLayer ReadLayer(const json& source) {
    if (source.is_string()) return {ReadEmoji(source)};
    Keys keys(source);
    return ReadLayer(keys);
}

}  // namespace

Sprite ReadSprite(const json& entry) {
    if (entry.is_string()) return {{ReadLayer(entry)}};
    Sprite sprite;
    Keys keys(entry);
    keys("size", sprite.nativeSize);
    if (const json* layers = keys.Find("layers")) {
        // Beside "layers" only "size" is allowed; colour, scale and the like belong inside the
        // layers.
        keys.RejectOthers();
        for (const json& layer : *layers) sprite.layers.push_back(ReadLayer(layer));
    } else {
        // The entry is its own single layer. It passes on the same Keys, because a new one would
        // reject "size".
        sprite.layers.push_back(ReadLayer(keys));
    }
    return sprite;
}

}  // namespace zarn::inline engine
