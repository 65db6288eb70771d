/*
 * Turns characters into advances and atlas pictures with FreeType. `Faces::Find` remembers for
 * each character which font has it and how wide it is, which is enough for measuring; `Glyph` goes
 * on to make a distance field or to fetch an emoji picture. The static methods share the `Faces`
 * of the engine's `Fonts` system, so that system must exist before they are called.
 */
#include "engine/widgets/fonts.h"

#include <filesystem>
#include <unordered_map>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <ft2build.h>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/widgets/distance_field.h"

namespace zarn::inline engine {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype";
constexpr int kFieldEm = 48;  // Pixels.
constexpr int kOversampling = 3;
constexpr int kEmojiPixels = 128;
constexpr int kSmallestEmojiPixels = 32;
constexpr float kEmojiAdvance = 1.2f;
// A square of 1.14 em, centred in the advance: 0.03 em stays free on both sides of 1.2.
constexpr Rect kEmojiBounds{{0.03f, -0.19f}, {1.17f, 0.95f}};
constexpr char32_t kReplacement = 0xFFFD;

// `Find` leaves these with an empty entry, so they have no width and draw nothing instead of
// showing the replacement character.
bool IsInvisible(char32_t c) {
    return c < ' ' || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// From the miscellaneous symbols on, a colour picture is preferred to the fallback font's outline.
bool IsPictorial(char32_t c) {
    return c >= 0x2300;
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half(source.width / 2, source.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Four channels per pixel, so `c + 4` is the right-hand neighbour. Adding 2 before the
            // division rounds to nearest: values 1, 1, 2, 2 give 8 / 4 = 2.
            const uint8_t* low = source.At(2 * x, 2 * y);
            const uint8_t* high = source.At(2 * x, 2 * y + 1);
            for (int c = 0; c < 4; ++c) half.At(x, y)[c] = (low[c] + low[c + 4] + high[c] + high[c + 4] + 2) / 4;
        }
    }
    return half;
}

}  // namespace

struct Fonts::Faces {
    struct Character {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        float advance = 0;
        std::optional<GlyphImage> image;
    };

    static Faces& Get() { return *Engine::Get<Fonts>().faces_; }

    // This also releases the faces opened from the library, so they are not closed one by one.
    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Open(const char* name) const {
        const std::filesystem::path file = std::filesystem::path(kFontFolder) / name;
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
            throw Error(fmt::format("Cannot open the font {}", file.string()));
        // A font of fixed bitmap sizes cannot be scaled, so its first size is taken. Outlines are
        // rendered at 48 * 3 = 144 pixels per em, three mask pixels to one of the field.
        FT_HAS_FIXED_SIZES(face) ? FT_Select_Size(face, 0) : FT_Set_Pixel_Sizes(face, 0, kFieldEm * kOversampling);
        return face;
    }

    Character& Find(char32_t code) {
        // References into an `unordered_map` survive later insertions, so `Glyph` can keep one and
        // store the finished image in it.
        const auto [entry, isNew] = characters.try_emplace(code);
        if (isNew && !IsInvisible(code)) entry->second = LookUp(code);
        return entry->second;
    }

    Character LookUp(char32_t code) const {
        // A pictorial character is sought in the main, emoji and fallback fonts in that order. For
        // others the emoji font is left out, and the repeated fallback finds nothing new.
        for (FT_Face face : {main, IsPictorial(code) ? emoji : fallback, fallback}) {
            const FT_UInt index = FT_Get_Char_Index(face, code);
            if (index == 0) continue;
            if (face == emoji) return {face, index, kEmojiAdvance};
            // Unscaled metrics are in font units, so the division gives ems whatever pixel size is
            // set: 600 units of 1000 are 0.6.
            FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
            return {face, index, static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM};
        }
        // The test ends the recursion when even the replacement character is in none of the fonts.
        return code == kReplacement ? Character{} : LookUp(kReplacement);
    }

    static GlyphImage MakeField(char32_t code, const Character& character) {
        if (FT_Load_Glyph(character.face, character.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
        // The slot belongs to the face and the next load overwrites it, so the mask must be used
        // up before another glyph is loaded.
        const FT_GlyphSlot glyph = character.face->glyph;
        const glm::ivec2 mask(glyph->bitmap.width, glyph->bitmap.rows);
        if (mask.x == 0 || mask.y == 0) return {};

        const int margin = CeilToInt(kFieldReach * kFieldEm);
        // The margin is 0.22 * 48 = 10.56, rounded up to 11 pixels, to leave room for the
        // distances outside the edge. A mask 100 wide then needs 34 + 22 = 56 field pixels.
        const glm::ivec2 size = (mask + kOversampling - 1) / kOversampling + 2 * margin;
        const auto isInside = [&](int x, int y) {
            // Samples come in oversampled pixels with y up, while the rows of the mask run from
            // the top. With a margin of 33 samples, y = 33 is the mask's bottom row.
            const int column = x - margin * kOversampling, row = mask.y - 1 - (y - margin * kOversampling);
            return column >= 0 && column < mask.x && row >= 0 && row < mask.y &&
                   glyph->bitmap.buffer[row * glyph->bitmap.pitch + column] >= 128;
        };
        const AtlasRegion region = Atlas::Find(fmt::format("glyph {}", uint32_t{code}), [&] {
            return FieldOfMask(size.x, size.y, kOversampling, kFieldReach * kFieldEm, isInside);
        });
        // `bitmap_top` is the height of the top row above the baseline, so taking off the rows
        // gives the bottom edge. The result is in field pixels, and the return below turns it into
        // ems.
        const Vector2 corner =
            Vector2(glyph->bitmap_left, glyph->bitmap_top - mask.y) / float{kOversampling} - static_cast<float>(margin);
        return {region, {corner / float{kFieldEm}, (corner + Vector2(size)) / float{kFieldEm}}};
    }

    Bitmap MakeEmoji(char32_t code) const {
        if (FT_Load_Char(emoji, code, FT_LOAD_COLOR) != 0) return {};
        const FT_Bitmap& source = emoji->glyph->bitmap;
        if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
        const int width = source.width, rows = source.rows;
        Bitmap picture(kEmojiPixels, kEmojiPixels);
        for (int y = 0; y < kEmojiPixels; ++y) {
            for (int x = 0; x < kEmojiPixels; ++x) {
                // Centres the source in the square, cropping or padding as needed, and turns it
                // upside down. A source 136 wide loses 4 columns on each side.
                const int column = x + (width - kEmojiPixels) / 2, row = (rows + kEmojiPixels) / 2 - 1 - y;
                if (column < 0 || column >= width || row < 0 || row >= rows) continue;
                std::copy_n(source.buffer + row * source.pitch + column * 4, 4, picture.At(x, y));
                // FreeType delivers blue first; swapping the outer two channels puts red first.
                std::swap(picture.At(x, y)[0], picture.At(x, y)[2]);
            }
        }
        return picture;
    }

    FT_Library library = nullptr;
    FT_Face main = nullptr, fallback = nullptr, emoji = nullptr;
    std::unordered_map<char32_t, Character> characters;
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) != 0) throw Error("Cannot start FreeType");
    faces_->main = faces_->Open("comfortaa/Comfortaa-Bold.ttf");
    faces_->fallback = faces_->Open("dejavu/DejaVuSans-Bold.ttf");
    faces_->emoji = faces_->Open("noto/NotoColorEmoji.ttf");
}

Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character) {
    return Faces::Get().Find(character).advance;
}

GlyphImage Fonts::Glyph(char32_t code, float pixelsPerEm) {
    Faces& faces = Faces::Get();
    Faces::Character& character = faces.Find(code);
    if (!character.face) return {};
    // Not kept in `character.image`, because the picture depends on the size asked for.
    if (character.face == faces.emoji) return {Emoji(code, pixelsPerEm * kEmojiBounds.Size().x), kEmojiBounds, true};
    if (!character.image) character.image = Faces::MakeField(code, character);
    return *character.image;
}

bool Fonts::HasEmoji(char32_t character) {
    return FT_Get_Char_Index(Faces::Get().emoji, character) != 0;
}

// Sizes are made as they are needed, since mipmaps would have to be rebuilt for the whole atlas at every new glyph.
AtlasRegion Fonts::Emoji(char32_t character, float pixels) {
    // Picks the smallest size not below the request, within 32 and 128: 73 pixels take 128, 60
    // take 64, and 10 take 32.
    int size = kEmojiPixels;
    while (size > kSmallestEmojiPixels && size / 2 >= pixels) size /= 2;
    return Atlas::Find(fmt::format("emoji {:x} {}", uint32_t{character}, size), [&] {
        Bitmap picture = Faces::Get().MakeEmoji(character);
        while (picture.width > size) picture = Halved(picture);
        return picture;
    });
}

}  // namespace zarn::inline engine
