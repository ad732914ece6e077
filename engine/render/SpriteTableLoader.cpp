/*
 * Turns the JSON text of a sprite table into a SpriteTable, refusing the table at the first entry
 * that breaks a rule. Parse reads sprites, then animations, then transitions, then the default
 * state, and this order matters: each step looks up names that an earlier one stored. Errors go
 * through TableReader's Fail, which the code relies on not to return, as the lines after a check
 * use the value unguarded. Load only adds reading the text from disk.
 */
#include "engine/render/SpriteTableLoader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/json/CheckedJsonReader.h"
#include "engine/json/DepthLimitedJson.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Fewer would make a sprite of a few pixels larger than any level.
constexpr float kFewestPixelsPerUnit = 0.01f;

// Adds the fixed-length number lists of sprite tables (pivots, borders) to the checked reader.
class TableReader : public CheckedJsonReader<SpriteTableError> {
public:
    using CheckedJsonReader::CheckedJsonReader;

    // Pivots, borders and offsets are pixels or fractions of a sprite.
    static constexpr double kMostValue = 1 << 20;

    // An array of exactly `count` numbers.
    std::vector<float> Numbers(const json& object, const char* key, const std::string& where,
                               size_t count) const {
        const json& value = Array(object, key, where);
        // Callers index the result directly, pivot[1] or border[3] for example, so the exact count
        // has to be settled here.
        if (value.size() != count) {
            Fail(where,
                 std::string("\"") + key + "\" must hold " + std::to_string(count) + " numbers");
        }
        std::vector<float> numbers;
        for (const json& n : value) {
            // Compared as a double, before the value is narrowed to float. The negated form also
            // refuses NaN, for which a plain "greater than" test would be false.
            if (!n.is_number() || !(std::abs(n.get<double>()) <= kMostValue)) {
                Fail(where, std::string("\"") + key + "\" must hold numbers within " +
                                std::to_string(static_cast<int>(kMostValue)));
            }
            numbers.push_back(n.get<float>());
        }
        return numbers;
    }
};

Sprite ReadSprite(const json& entry, const TableReader& reader, const fs::path& folder,
                  float tablePixelsPerUnit) {
    Sprite sprite;
    // The name is read first so that the messages for the other members can say which sprite is
    // wrong.
    sprite.name = reader.String(entry, "name", "sprite");
    const std::string where = "sprite '" + sprite.name + "'";
    const std::string image = reader.String(entry, "image", where);
    if (image.empty()) {
        reader.Fail(where, "\"image\" is empty");
    }
    // Image paths are relative to the table's own folder. In sprites/x, "../y/a.svg" becomes
    // "sprites/y/a.svg": the path is resolved as text, without looking at the disk, and written
    // with forward slashes.
    sprite.image = (folder / image).lexically_normal().generic_string();
    sprite.width = reader.Float(entry, "width", where);
    sprite.height = reader.Float(entry, "height", where);
    // A sprite becomes a texture of about this size: bound what one may cost.
    constexpr float kMostPixels = 8192.0f;
    if (!(sprite.width > 0.0f && sprite.height > 0.0f && sprite.width <= kMostPixels &&
          sprite.height <= kMostPixels)) {
        reader.Fail(where, "width and height must be positive and at most 8192 (the limit)");
    }
    // The pivot, border and sortOffset are optional; a sprite without them keeps the defaults of
    // the Sprite struct, such as a pivot in the middle.
    if (reader.Has(entry, "pivot")) {
        const std::vector<float> pivot = reader.Numbers(entry, "pivot", where, 2);
        sprite.pivot = {pivot[0], pivot[1]};
    }
    if (reader.Has(entry, "border")) {
        const std::vector<float> border = reader.Numbers(entry, "border", where, 4);
        // The four numbers follow the field order of Border: left, bottom, right, top.
        sprite.border = {border[0], border[1], border[2], border[3]};
    }
    if (reader.Has(entry, "sortOffset")) {
        const std::vector<float> offset = reader.Numbers(entry, "sortOffset", where, 2);
        sprite.sortOffset = {offset[0], offset[1]};
    }
    // A sprite may set its own density; otherwise it takes the table's, which Parse has checked
    // already.
    sprite.pixelsPerUnit = reader.Float(entry, "pixelsPerUnit", where, tablePixelsPerUnit);
    if (!(sprite.pixelsPerUnit >= kFewestPixelsPerUnit)) {
        reader.Fail(where, "\"pixelsPerUnit\" must be positive, at least 0.01 (the limit)");
    }
    return sprite;
}

// Builds one clip whose frames share the table's sprites instead of copying them, so a sprite used
// in several frames exists once. The sprites must be in the table before this runs.
AnimationClip ReadClip(const json& entry, const TableReader& reader, const SpriteTable& table) {
    AnimationClip clip;
    clip.name = reader.String(entry, "name", "animation");
    const std::string where = "animation '" + clip.name + "'";
    for (const json& frame : reader.Array(entry, "frames", where)) {
        if (!frame.is_string()) {
            reader.Fail(where, "\"frames\" must hold sprite names");
        }
        SpritePtr sprite = table.FindSprite(frame.get<std::string>());
        if (!sprite) {
            reader.Fail(where, "no sprite named '" + frame.get<std::string>() + "'");
        }
        clip.frames.push_back(std::move(sprite));
    }
    if (clip.frames.empty()) {
        reader.Fail(where, "\"frames\" is empty");
    }
    clip.frameTime = reader.Float(entry, "frameTime", where);
    // Shorter frames than this would make the animator step through
    // thousands of frames in one game frame.
    constexpr float kShortestFrameTime = 0.001f;
    if (!(clip.frameTime >= kShortestFrameTime)) {
        reader.Fail(where, "\"frameTime\" must be positive, at least 0.001 seconds (the limit)");
    }
    clip.loop = reader.Bool(entry, "loop", where, true);
    if (reader.Has(entry, "events")) {
        for (const json& event : reader.Array(entry, "events", where)) {
            const float time = reader.Float(event, "time", where + " event");
            // Both ends are allowed, so an event may sit at the very start or the very end of the
            // clip.
            if (time < 0.0f || time > 1.0f) {
                reader.Fail(where, "event times are normalised, 0 to 1");
            }
            clip.events.push_back({time, reader.String(event, "name", where + " event")});
        }
    }
    if (reader.Has(entry, "path")) {
        // Each key is [normalised time, x, y], the times in order.
        for (const json& key : reader.Array(entry, "path", where)) {
            // Shape and type are tested before the values are read, because get<double>() on a
            // text would throw the JSON library's own exception instead of reporting through Fail.
            const bool numbers =
                key.is_array() && key.size() == 3 &&
                std::all_of(key.begin(), key.end(), [](const json& n) {
                    return n.is_number() && std::abs(n.get<double>()) <= TableReader::kMostValue;
                });
            if (!numbers) {
                reader.Fail(where, "a path key must be [time, x, y]");
            }
            const float time = key[0].get<float>();
            // Equal times pass: 0, 0.5, 0.5, 1 is accepted, while 0.5 followed by 0.4 is refused.
            // The first key has no predecessor and is checked for range only.
            if (time < 0.0f || time > 1.0f ||
                (!clip.path.empty() && time < clip.path.back().normalizedTime)) {
                reader.Fail(where, "path times are normalised, 0 to 1, in order");
            }
            clip.path.push_back({time, Vector2(key[1].get<float>(), key[2].get<float>())});
        }
    }
    return clip;
}

// Reads one transition and checks its state names against the controller, which must hold all the
// table's states by then.
AnimatorTransition ReadTransition(const json& entry, const TableReader& reader,
                                  const AnimatorController& controller) {
    AnimatorTransition transition;
    // An omitted "from" reads as empty text, which the state check below lets through.
    transition.from = reader.String(entry, "from", "transition", "");
    transition.to = reader.String(entry, "to", "transition");
    const std::string where = "transition '" + transition.from + "' -> '" + transition.to + "'";
    for (const std::string& state : {transition.from, transition.to}) {
        if (!state.empty() && !controller.HasState(state)) {
            reader.Fail(where, "no animation named '" + state + "'");
        }
    }
    if (reader.Has(entry, "when")) {
        const json& when = reader.Member(entry, "when", where);
        if (!when.is_object()) {
            reader.Fail(where, "\"when\" must map parameter names to true or false");
        }
        // The JSON library keeps object members sorted by key, so the conditions come in order of
        // parameter name, not in file order.
        for (const auto& [name, value] : when.items()) {
            if (!value.is_boolean()) {
                reader.Fail(where, "parameter '" + name + "' must be true or false");
            }
            transition.conditions.push_back({name, value.get<bool>()});
        }
    }
    transition.exitAtEnd = reader.Bool(entry, "atEnd", where, false);
    return transition;
}

}  // namespace

SpriteTable SpriteTableLoader::Load(const fs::path& contentDir, const std::string& tablePath) {
    const fs::path full = contentDir / tablePath;
    std::string error;
    // The file is read under a size limit, and a failed read is reported with the same exception
    // type the reader uses.
    const std::optional<std::string> text = Files::ReadText(full, FileLimits::kTableBytes, error);
    if (!text) {
        throw SpriteTableError(error);
    }
    // Passes the path relative to the content folder, not the full one, because the folder part of
    // it ends up in each sprite's image path.
    return Parse(*text, tablePath);
}

SpriteTable SpriteTableLoader::Parse(std::string_view text, const std::string& tablePath) {
    const TableReader reader(tablePath);
    std::string error;
    const json document = ParseDepthLimited(text, error);
    // A failed parse yields a discarded value with the reason in error, so this test comes before
    // anything reads the document.
    if (document.is_discarded()) {
        reader.Fail("", error);
    }
    if (!document.is_object()) {
        reader.Fail("", "expected a JSON object at the top");
    }
    SpriteTable table;
    // Read before the sprites, which fall back on it.
    table.pixelsPerUnit_ = reader.Float(document, "pixelsPerUnit", "");
    if (!(table.pixelsPerUnit_ >= kFewestPixelsPerUnit)) {
        reader.Fail("", "\"pixelsPerUnit\" must be positive, at least 0.01 (the limit)");
    }
    const fs::path folder = fs::path(tablePath).parent_path();
    for (const json& entry : reader.Array(document, "sprites", "")) {
        auto sprite =
            std::make_shared<const Sprite>(ReadSprite(entry, reader, folder, table.pixelsPerUnit_));
        // Without this check a repeated name would leave both sprites in sprites_ but only the
        // first in byName_, as emplace does not replace an entry.
        if (table.byName_.contains(sprite->name)) {
            reader.Fail("sprite '" + sprite->name + "'", "the name is used twice");
        }
        // The map takes its copy of the pointer first, since the next line moves the pointer away.
        table.byName_.emplace(sprite->name, sprite);
        table.sprites_.push_back(std::move(sprite));
    }
    // Made even for a table without animations, so that a loaded table has a controller, if an
    // empty one.
    auto controller = std::make_shared<AnimatorController>();
    if (reader.Has(document, "animations")) {
        for (const json& entry : reader.Array(document, "animations", "")) {
            AnimationClip clip = ReadClip(entry, reader, table);
            // Tested before the clip is moved into the controller, while its name can still be
            // used in the message.
            if (controller->HasState(clip.name)) {
                reader.Fail("animation '" + clip.name + "'", "the name is used twice");
            }
            controller->AddState(std::move(clip));
        }
    }
    if (reader.Has(document, "transitions")) {
        for (const json& entry : reader.Array(document, "transitions", "")) {
            // Runs once all animations are added, so a transition may name any of them whatever
            // their order in the file.
            controller->AddTransition(ReadTransition(entry, reader, *controller));
        }
    }
    const std::string defaultState = reader.String(document, "defaultState", "", "");
    // When the table names no default state, SetDefaultState is not called and the controller
    // stays as it was built.
    if (!defaultState.empty()) {
        if (!controller->HasState(defaultState)) {
            reader.Fail("", "\"defaultState\" names no animation");
        }
        controller->SetDefaultState(defaultState);
    }
    table.controller_ = std::move(controller);
    return table;
}

}  // namespace engine
