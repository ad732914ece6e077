/*
 * Turns replays into JSON text and back. Reading runs from ParseReplay through ReadReplay, which
 * checks the shape of each field, to CheckReplayLimits, which bounds the numbers; a ReplayFault
 * thrown on that path ends up as an error text with the file's name in front. Writing goes the
 * other way through WriteInput and WriteEvent. The name tables serve both directions, which keeps
 * the spelling the same in each.
 */
#include "scenes/Replay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json/DepthLimitedJson.h"
#include "engine/storage/Files.h"

#include "engine/input/KeyNames.h"

namespace scenes {
namespace {

using nlohmann::ordered_json;

constexpr const char* kFormatName = "plenkor-replay";
// The position in the table is the stored direction: NE is 0, SE 1, SW 2 and NW 3. Changing the
// order would change the meaning of the numbers held in ReplayInput.
constexpr std::array<const char*, 4> kDirectionNames = {"NE", "SE", "SW", "NW"};
// A change of screen size is not an input kind, so its name stays out of the table below and
// ReadEvent tests for it first.
constexpr const char* kScreenEvent = "screen";

using Kind = engine::Input::EventKind;
// In the order of the kinds.
constexpr std::array<const char*, 9> kEventNames = {"touchBegin",  "touchMove", "touchEnd",
                                                    "touchCancel", "keyDown",   "keyUp",
                                                    "mouseMove",   "mouseDown", "mouseUp"};

// Reading stops at the first fault; the message says where it is.
class ReplayFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Larger than any display; keeps a damaged file from asking for absurd surfaces.
constexpr int64_t kMaximumScreenSide = 16384;
// More fingers than any hand has; finger ids are small numbers reused from 0.
constexpr int64_t kMaximumFingers = 64;

// The result refers into the given object and is valid only as long as that object lives. The
// where text begins the message, as in: input 3 has no "frame".
const ordered_json& Require(const ordered_json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) {
        throw ReplayFault(where + " has no \"" + key + "\"");
    }
    return object.at(key);
}

int64_t RequireInteger(const ordered_json& object, const char* key, const std::string& where,
                       int64_t minimum) {
    const ordered_json& value = Require(object, key, where);
    // The JSON library keeps large positive numbers as unsigned. Read as int64_t,
    // 9223372036854775808 would wrap to a negative number, so the unsigned value is compared
    // first. A number written as 2.0 is a float to the library and is refused as well.
    if (!value.is_number_integer() ||
        (value.is_number_unsigned() &&
         value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) ||
        value.get<int64_t>() < minimum) {
        throw ReplayFault(where + ": \"" + key + "\" must be a whole number of at least " +
                          std::to_string(minimum));
    }
    return value.get<int64_t>();
}

bool IsCoordinate(const ordered_json& value) {
    // The range reaches equally far to both sides of zero, so a point a little off the screen
    // passes. The test is made on the double, before the callers narrow the value to float.
    return value.is_number() && std::abs(value.get<double>()) <= ReplayLimits::kMostScreenPixels;
}

std::vector<engine::Vector2> ReadTouchPath(const ordered_json& path, const std::string& where) {
    if (!path.is_array() || path.size() < 2) {
        throw ReplayFault(where + ": \"touch\" must list at least two [x, y] points");
    }
    std::vector<engine::Vector2> points;
    for (const ordered_json& point : path) {
        // The shape is tested before the elements: point[0] and point[1] are looked at only once
        // the point is known to be an array of two.
        if (!point.is_array() || point.size() != 2 || !IsCoordinate(point[0]) ||
            !IsCoordinate(point[1])) {
            throw ReplayFault(where + ": every touch point must be [x, y], each within " +
                              std::to_string(ReplayLimits::kMostScreenPixels) + " pixels");
        }
        points.emplace_back(point[0].get<float>(), point[1].get<float>());
    }
    return points;
}

ReplayInput ReadInput(const ordered_json& entry, size_t index) {
    const std::string where = "input " + std::to_string(index);
    if (!entry.is_object()) {
        throw ReplayFault(where + " is not an object");
    }
    ReplayInput input;
    input.frame = RequireInteger(entry, "frame", where, 0);
    const bool hasDirection = entry.contains("direction");
    const bool hasTouch = entry.contains("touch");
    // Equal flags mean that both keys are there or neither is, so one comparison refuses both
    // cases.
    if (hasDirection == hasTouch) {
        throw ReplayFault(where + " needs exactly one of \"direction\" and \"touch\"");
    }
    if (hasTouch) {
        input.touchPath = ReadTouchPath(entry.at("touch"), where);
        // Returns before "repeat" is looked at, since only a direction can be repeated; a touch
        // path already has one point per frame.
        return input;
    }
    const ordered_json& name = entry.at("direction");
    // A value that is not a string ends up empty just like an unknown name, so the single test
    // below refuses both.
    input.direction =
        name.is_string() ? ReplayDirectionFromName(name.get<std::string>()) : std::nullopt;
    if (!input.direction) {
        throw ReplayFault(where + ": \"direction\" must be NE, SE, SW or NW");
    }
    // The key is optional; without it the default of ReplayInput stays.
    if (entry.contains("repeat")) {
        input.repeat = RequireInteger(entry, "repeat", where, 1);
    }
    return input;
}

engine::Vector2 ReadPoint(const ordered_json& entry, const std::string& where) {
    const ordered_json& point = Require(entry, "at", where);
    if (!point.is_array() || point.size() != 2 || !IsCoordinate(point[0]) ||
        !IsCoordinate(point[1])) {
        throw ReplayFault(where + ": \"at\" must be [x, y], each within " +
                          std::to_string(ReplayLimits::kMostScreenPixels) + " pixels");
    }
    return {point[0].get<float>(), point[1].get<float>()};
}

void ReadScreenSize(const ordered_json& size, int& width, int& height, const std::string& what) {
    // The conditions run from left to right, so a side is read as a number only once it is known
    // to be whole. An unsigned number too large for int64_t turns negative and fails the test
    // against 1. What passes lies between 1 and 16384 and fits an int, and the two outputs are
    // written only when both sides are good.
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
        !size[1].is_number_integer() || size[0].get<int64_t>() < 1 || size[1].get<int64_t>() < 1 ||
        size[0].get<int64_t>() > kMaximumScreenSide ||
        size[1].get<int64_t>() > kMaximumScreenSide) {
        throw ReplayFault(what + " must be [width, height] in pixels");
    }
    width = size[0].get<int>();
    height = size[1].get<int>();
}

// The kind is the name's position in kEventNames, so that table must keep the order of the
// enumeration: "mouseDown" stands at position 7 and becomes the kind with value 7. A value that is
// not a string takes the same way out as an unknown name.
Kind ReadKind(const ordered_json& name, const std::string& where) {
    const auto found = name.is_string() ? std::find(kEventNames.begin(), kEventNames.end(),
                                                    name.get<std::string>())
                                        : kEventNames.end();
    if (found == kEventNames.end()) {
        throw ReplayFault(where + ": unknown \"event\"");
    }
    return static_cast<Kind>(found - kEventNames.begin());
}

engine::Input::InputEvent ReadInputEvent(const ordered_json& entry, Kind kind,
                                         const std::string& where) {
    engine::Input::InputEvent event;
    event.kind = kind;
    // The touch kinds share their steps by falling through: a begin reads source, position and
    // finger, a move or an end reads position and finger, and a cancel reads the finger alone.
    switch (kind) {
        case Kind::TouchBegin:
            // A missing "mouse" key means a finger. One that is not a boolean makes the library
            // throw, which ParseReplay turns into an error text.
            event.source = entry.value("mouse", false) ? engine::TouchSource::Mouse
                                                       : engine::TouchSource::Finger;
            [[fallthrough]];
        case Kind::TouchMove:
        case Kind::TouchEnd:
            event.position = ReadPoint(entry, where);
            [[fallthrough]];
        case Kind::TouchCancel:
            if (RequireInteger(entry, "finger", where, 0) >= kMaximumFingers) {
                throw ReplayFault(where + ": \"finger\" must be below " +
                                  std::to_string(kMaximumFingers));
            }
            // The finger is now known to lie between 0 and 63, so narrowing it to 32 bits loses
            // nothing.
            event.id = entry.at("finger").get<int32_t>();
            break;
        case Kind::KeyDown:
        case Kind::KeyUp: {
            const ordered_json& name = Require(entry, "key", where);
            const auto key =
                name.is_string() ? engine::KeyFromName(name.get<std::string>()) : std::nullopt;
            if (!key) {
                throw ReplayFault(where + ": unknown \"key\"");
            }
            // A key event carries its key code in the same id field that holds the finger or the
            // button for other kinds; WriteEvent casts it back.
            event.id = static_cast<int32_t>(*key);
            break;
        }
        case Kind::MouseMove:
            event.position = ReadPoint(entry, where);
            break;
        case Kind::MouseDown:
        case Kind::MouseUp:
            if (RequireInteger(entry, "button", where, 0) >= engine::Input::kMouseButtons) {
                throw ReplayFault(where + ": \"button\" must be 0, 1 or 2");
            }
            event.id = entry.at("button").get<int32_t>();
            break;
    }
    return event;
}

ReplayEvent ReadEvent(const ordered_json& entry, size_t index) {
    const std::string where = "event " + std::to_string(index);
    if (!entry.is_object()) {
        throw ReplayFault(where + " is not an object");
    }
    ReplayEvent event;
    event.frame = RequireInteger(entry, "frame", where, 0);
    const ordered_json& kind = Require(entry, "event", where);
    // A value of another type is simply unequal to the name and goes on to ReadKind, which refuses
    // it.
    if (kind == kScreenEvent) {
        ReadScreenSize(Require(entry, "size", where), event.screenWidth, event.screenHeight,
                       where + ": \"size\"");
        // The input is left empty here, and that is how WriteEvent later tells a screen event from
        // the others.
        return event;
    }
    event.input = ReadInputEvent(entry, ReadKind(kind, where), where);
    return event;
}

// Each list in frame order.
template <class Entry, class Reader>
std::vector<Entry> ReadList(const ordered_json& list, const std::string& listName,
                            const std::string& entryName, Reader read) {
    if (!list.is_array()) {
        throw ReplayFault("\"" + listName + "\" must be a list");
    }
    std::vector<Entry> entries;
    for (size_t i = 0; i < list.size(); ++i) {
        entries.push_back(read(list[i], i));
        // Equal frames are allowed and keep their order in the list: 5, 5, 7 passes, while 5, 4 is
        // refused. LastInputFrame() relies on this order for the events.
        if (i > 0 && entries[i].frame < entries[i - 1].frame) {
            throw ReplayFault(entryName + " " + std::to_string(i) +
                              " comes before the one above it");
        }
    }
    return entries;
}

Replay ReadReplay(const ordered_json& root) {
    // The object test has to come first, because value() throws on anything that is not an object.
    if (!root.is_object() || root.value("format", std::string()) != kFormatName) {
        throw ReplayFault(std::string("not a replay (\"format\" must be \"") + kFormatName + "\")");
    }
    // Only a whole number in range is a version: a float or a huge number
    // converted to int would be undefined or wrap round to a valid one.
    const ordered_json versionValue = root.value("version", ordered_json());
    // A missing version arrives here as null, which is no whole number, so it is refused along
    // with the wrong ones.
    if (!versionValue.is_number_integer() || versionValue.get<int64_t>() < Replay::kOldestVersion ||
        versionValue.get<int64_t>() > Replay::kVersion) {
        throw ReplayFault("unsupported replay version (this game reads versions " +
                          std::to_string(Replay::kOldestVersion) + " to " +
                          std::to_string(Replay::kVersion) + ")");
    }
    const int version = static_cast<int>(versionValue.get<int64_t>());
    Replay replay;
    const ordered_json& scene = Require(root, "scene", "the replay");
    if (!scene.is_string() || scene.get<std::string>().empty()) {
        throw ReplayFault("\"scene\" must name a scene");
    }
    replay.scene = scene.get<std::string>();
    const ordered_json& step = Require(root, "fixedStep", "the replay");
    // Exactly 1 passes and 0 does not. The shortest step allowed is tested later, in
    // CheckReplayLimits.
    if (!step.is_number() || step.get<double>() <= 0.0 || step.get<double>() > 1.0) {
        throw ReplayFault("\"fixedStep\" must be seconds per frame, above 0 and at most 1");
    }
    replay.fixedStep = step.get<float>();
    const int64_t seed = RequireInteger(root, "seed", "the replay", 0);
    // Compared while still 64 bits wide: cast first, 4294967296 would silently become 0.
    if (seed > std::numeric_limits<uint32_t>::max()) {
        throw ReplayFault("\"seed\" must fit 32 bits");
    }
    replay.seed = static_cast<uint32_t>(seed);
    // Without a "screen" the replay keeps its default size.
    if (root.contains("screen")) {
        ReadScreenSize(root.at("screen"), replay.screenWidth, replay.screenHeight, "\"screen\"");
    }
    replay.frames = RequireInteger(root, "frames", "the replay", 0);
    // The first version holds only inputs; later ones hold either list or both.
    if (version == 1 || root.contains("inputs")) {
        replay.inputs = ReadList<ReplayInput>(Require(root, "inputs", "the replay"), "inputs",
                                              "input", ReadInput);
    }
    // An "events" list in a version 1 file is passed over. In later versions either list may be
    // left out and then stays empty.
    if (version > 1 && root.contains("events")) {
        replay.events = ReadList<ReplayEvent>(root.at("events"), "events", "event", ReadEvent);
    }
    return replay;
}

ordered_json WriteInput(const ReplayInput& input) {
    ordered_json entry;
    entry["frame"] = input.frame;
    // The direction decides which form is written, so an entry holds either "direction" or
    // "touch", the same choice that ReadInput demands.
    if (input.direction) {
        entry["direction"] = ReplayDirectionName(*input.direction);
        // A single move is written without "repeat", which keeps the common entry short.
        if (input.repeat > 1) {
            entry["repeat"] = input.repeat;
        }
        return entry;
    }
    // Made as an array from the start, so that a path without points is written as [] and not as
    // null, and each pair below is added as one [x, y] element.
    ordered_json path = ordered_json::array();
    for (const engine::Vector2& point : input.touchPath) {
        path.push_back({point.x, point.y});
    }
    entry["touch"] = std::move(path);
    return entry;
}

ordered_json WriteEvent(const ReplayEvent& event) {
    ordered_json entry;
    entry["frame"] = event.frame;
    if (!event.input) {
        entry["event"] = kScreenEvent;
        entry["size"] = {event.screenWidth, event.screenHeight};
        return entry;
    }
    const engine::Input::InputEvent& input = *event.input;
    // The reverse of ReadKind, with the same dependence on the table's order.
    entry["event"] = kEventNames[static_cast<size_t>(input.kind)];
    switch (input.kind) {
        case Kind::TouchBegin:
        case Kind::TouchMove:
        case Kind::TouchEnd:
        case Kind::TouchCancel:
            entry["finger"] = input.id;
            // A cancelled touch has no position in the file, just as ReadInputEvent asks for none.
            if (input.kind != Kind::TouchCancel) {
                entry["at"] = {input.position.x, input.position.y};
            }
            // Written only when true, because the reader takes a missing key for a finger.
            if (input.kind == Kind::TouchBegin && input.source == engine::TouchSource::Mouse) {
                entry["mouse"] = true;
            }
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            entry["key"] = engine::KeyName(static_cast<engine::KeyCode>(input.id));
            break;
        case Kind::MouseMove:
            entry["at"] = {input.position.x, input.position.y};
            break;
        case Kind::MouseDown:
        case Kind::MouseUp:
            entry["button"] = input.id;
            break;
    }
    return entry;
}

// Every number of a replay becomes a count of frames, a time or a screen size:
// bounded here, so that playing a replay always ends and never overflows.
void CheckReplayLimits(const Replay& replay) {
    // Calling this always throws, so a check that refuses also ends the whole function.
    const auto refuse = [](const std::string& what, const std::string& limit) {
        throw ReplayFault(what + " (the limit is " + limit + ")");
    };
    if (replay.fixedStep < ReplayLimits::kShortestStep) {
        refuse("\"fixedStep\" is too short", "1/1000 s");
    }
    if (replay.frames > ReplayLimits::kMostFrames) {
        refuse("\"frames\" is too large", std::to_string(ReplayLimits::kMostFrames));
    }
    if (replay.screenWidth > ReplayLimits::kMostScreenPixels ||
        replay.screenHeight > ReplayLimits::kMostScreenPixels) {
        refuse("\"screen\" is too large", std::to_string(ReplayLimits::kMostScreenPixels));
    }
    for (size_t i = 0; i < replay.events.size(); ++i) {
        // Only the frame is left to check for an event: ReadPoint and ReadScreenSize have already
        // bounded its positions and sizes.
        if (replay.events[i].frame > ReplayLimits::kMostFrames) {
            refuse("event " + std::to_string(i) + ": \"frame\" is too large",
                   std::to_string(ReplayLimits::kMostFrames));
        }
    }
    for (size_t i = 0; i < replay.inputs.size(); ++i) {
        const ReplayInput& input = replay.inputs[i];
        const std::string where = "input " + std::to_string(i);
        // With both numbers held to the limit, the sum that LastInputFrame() forms from them stays
        // below twice the limit.
        if (input.frame > ReplayLimits::kMostFrames || input.repeat > ReplayLimits::kMostFrames) {
            refuse(where + ": \"frame\" or \"repeat\" is too large",
                   std::to_string(ReplayLimits::kMostFrames));
        }
        for (const engine::Vector2& point : input.touchPath) {
            // Asks whether the point is inside and negates the answer. A NaN makes every such
            // comparison false, so it is refused too, which a plain test for "greater than" would
            // miss.
            if (!(std::abs(point.x) <= ReplayLimits::kMostScreenPixels &&
                  std::abs(point.y) <= ReplayLimits::kMostScreenPixels)) {
                refuse(where + ": a touch point lies far off the screen",
                       std::to_string(ReplayLimits::kMostScreenPixels) + " pixels");
            }
        }
    }
}

}  // namespace

// The last frame that an input or event takes up, or -1 when there are none. A direction repeated
// 3 times from frame 10 covers frames 10 to 12, and a touch path of 5 points from frame 20 ends at
// 24.
int64_t Replay::LastInputFrame() const {
    int64_t last = -1;
    for (const ReplayInput& input : inputs) {
        const int64_t span =
            input.direction ? input.repeat : static_cast<int64_t>(input.touchPath.size());
        // Each input is compared, not just the last in the list, because an earlier one with a
        // long repeat can end after a later one.
        last = std::max(last, input.frame + span - 1);
    }
    if (!events.empty()) {
        // An event takes a single frame, and the reader ensures frame order, so the last entry is
        // the latest. A replay put together in memory must keep its events in that order as well.
        last = std::max(last, events.back().frame);
    }
    return last;
}

std::optional<int32_t> ReplayDirectionFromName(const std::string& name) {
    for (size_t i = 0; i < kDirectionNames.size(); ++i) {
        // The match is exact, capitals included: "SW" gives 2, while "sw" gives nothing.
        if (name == kDirectionNames[i]) {
            return static_cast<int32_t>(i);
        }
    }
    return std::nullopt;
}

std::string ReplayDirectionName(int32_t direction) {
    // A number outside 0 to 3 must not index the table. The "?" given for it is not a direction
    // name, so reading it back is refused.
    if (direction < 0 || direction >= static_cast<int32_t>(kDirectionNames.size())) {
        return "?";
    }
    return kDirectionNames[static_cast<size_t>(direction)];
}

ReplayReadResult ParseReplay(const std::string& text, const std::string& fileName) {
    ReplayReadResult result;
    std::string error;
    const ordered_json root = engine::ParseDepthLimited<ordered_json>(text, error);
    // Text that cannot be parsed comes back as a discarded value with the reason in error, and not
    // as an exception, so it is handled before the try block.
    if (root.is_discarded()) {
        result.error = fileName + ": " + error;
        return result;
    }
    try {
        Replay replay = ReadReplay(root);
        CheckReplayLimits(replay);
        // Set only after both the shape and the limits have passed, so a caller never receives a
        // half-checked replay.
        result.replay = std::move(replay);
    } catch (const ReplayFault& fault) {
        result.error = fileName + ": " + fault.what();
    } catch (const ordered_json::exception& fault) {
        // Thrown by the library itself when a value has a type that a call cannot convert, for
        // instance a number as "format".
        result.error = fileName + ": " + fault.what();
    }
    return result;
}

ReplayReadResult ReadReplayFile(const std::string& path) {
    std::string error;
    const std::optional<std::string> text =
        engine::Files::ReadText(path, engine::FileLimits::kReplayBytes, error);
    if (!text) {
        // The message goes on as ReadText gave it; the file's name is put in front only by
        // ParseReplay.
        return {std::nullopt, error};
    }
    return ParseReplay(*text, path);
}

// Writes the current version whatever version the replay was read from. The keys appear in the
// file in the order they are set here, because ordered_json keeps the order of insertion.
std::string SerializeReplay(const Replay& replay) {
    ordered_json root;
    root["format"] = kFormatName;
    root["version"] = Replay::kVersion;
    root["scene"] = replay.scene;
    root["fixedStep"] = replay.fixedStep;
    root["seed"] = replay.seed;
    root["screen"] = {replay.screenWidth, replay.screenHeight};
    root["frames"] = replay.frames;
    ordered_json inputs = ordered_json::array();
    for (const ReplayInput& input : replay.inputs) {
        inputs.push_back(WriteInput(input));
    }
    // An empty "inputs" list is left out only when there are events. A replay with neither still
    // gets the empty list, so the file holds at least one of the two.
    if (!replay.inputs.empty() || replay.events.empty()) {
        root["inputs"] = std::move(inputs);
    }
    if (!replay.events.empty()) {
        ordered_json events = ordered_json::array();
        for (const ReplayEvent& event : replay.events) {
            events.push_back(WriteEvent(event));
        }
        root["events"] = std::move(events);
    }
    return root.dump(2) + "\n";
}

bool WriteReplayFile(const std::string& path, const Replay& replay, std::string& error) {
    // Opening empties a file that already exists. Binary mode keeps the line ends as they are on
    // every platform.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = path + ": cannot write the replay file";
        return false;
    }
    file << SerializeReplay(replay);
    // Flushed before the test, so that a failure such as a full disk shows in the stream's state
    // now. Left to the destructor, it would go unnoticed and the function would report success.
    file.flush();
    if (!file) {
        error = path + ": writing the replay file failed";
        return false;
    }
    return true;
}

}  // namespace scenes
