/*
 * Turns the program's arguments into a CommandLineOptions or a single error text. ParseCommandLine
 * walks the arguments once and looks each name up in two tables, one of bare flags and one of
 * options with a value, whose setters write into the options. Parsing stops at the first error.
 * Once all arguments are taken, CheckCombination judges them together, so it does not matter there
 * in which order they were given.
 */
#include "scenes/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>

namespace scenes {
namespace {

using ValueSetter = std::function<std::string(CommandLineOptions&, const std::string&)>;
using FlagSetter = std::function<void(CommandLineOptions&)>;

// Accepts the text only if from_chars consumes all of it: "60" gives 60, while "60fps" stops at
// the f and gives nothing. Empty text, a leading space or plus sign, and a number too large for T
// are refused as well.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The window's smallest size and a bound that keeps a picture's pixels in memory.
constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;
constexpr int kLargestSide = 7680;

// "1280x720" splits at index 4 into 1280 and 720. Only the first x splits, so in "1280x720x2" the
// height text is "720x2", which ParseNumber refuses. The limits themselves are allowed sizes.
std::optional<CommandLineOptions::Size> ParseSize(const std::string& text) {
    const size_t cross = text.find('x');
    if (cross == text.npos) {
        return std::nullopt;
    }
    const auto width = ParseNumber<int>(text.substr(0, cross));
    const auto height = ParseNumber<int>(text.substr(cross + 1));
    if (!width || !height || *width < kSmallestWidth || *height < kSmallestHeight ||
        *width > kLargestSide || *height > kLargestSide) {
        return std::nullopt;
    }
    return CommandLineOptions::Size{*width, *height};
}

// Empty items are dropped, so "NE,,SW," gives NE and SW. Spaces are kept: "NE, SE" yields " SE",
// which the direction check of --play-moves then refuses.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        if (!item.empty()) {
            items.push_back(item);
        }
    }
    return items;
}

// Each setter returns an error text, or an empty string when the value was taken. ParseCommandLine
// has already turned away empty values, so the setters for names and paths store what they get. An
// option given twice keeps its last value.
const std::map<std::string, ValueSetter>& ValueOptions() {
    static const std::map<std::string, ValueSetter> options = {
        {"--scene",
         [](CommandLineOptions& o, const std::string& v) {
             o.scene = v;
             // Kept apart from the name because scene has a default: CheckCombination could not
             // otherwise tell "--scene InitialScene" from no --scene at all.
             o.sceneGiven = true;
             return std::string();
         }},
        {"--content",
         [](CommandLineOptions& o, const std::string& v) {
             o.contentDir = v;
             return std::string();
         }},
        {"--data-dir",
         [](CommandLineOptions& o, const std::string& v) {
             o.dataDir = v;
             return std::string();
         }},
        {"--screenshot",
         [](CommandLineOptions& o, const std::string& v) {
             o.screenshot = v;
             return std::string();
         }},
        {"--frame-log",
         [](CommandLineOptions& o, const std::string& v) {
             o.frameLog = v;
             return std::string();
         }},
        {"--replay",
         [](CommandLineOptions& o, const std::string& v) {
             o.replay = v;
             return std::string();
         }},
        {"--fps",
         [](CommandLineOptions& o, const std::string& v) {
             const auto fps = ParseNumber<int32_t>(v);
             if (!fps || *fps < 10 || *fps > 1000) {
                 return "--fps needs a whole number of frames a second from 10 to 1000, not \"" +
                        v + "\"";
             }
             o.fps = *fps;
             return std::string();
         }},
        {"--record",
         [](CommandLineOptions& o, const std::string& v) {
             o.record = v;
             return std::string();
         }},
        {"--frames",
         [](CommandLineOptions& o, const std::string& v) {
             const auto frames = ParseNumber<int64_t>(v);
             if (!frames || *frames < 1) {
                 return "--frames needs a whole number of at least 1, not \"" + v + "\"";
             }
             o.frames = *frames;
             return std::string();
         }},
        {"--seed",
         [](CommandLineOptions& o, const std::string& v) {
             // The unsigned type sets the range: "-1" and "4294967296" both fail to parse, so no
             // comparison is needed.
             const auto seed = ParseNumber<uint32_t>(v);
             if (!seed) {
                 return "--seed needs a whole number from 0 to 4294967295, not \"" + v + "\"";
             }
             o.seed = *seed;
             return std::string();
         }},
        {"--size",
         [](CommandLineOptions& o, const std::string& v) {
             o.size = ParseSize(v);
             if (!o.size) {
                 return "--size needs WIDTHxHEIGHT from 640x360 to 7680x7680, not \"" + v + "\"";
             }
             return std::string();
         }},
        {"--play-moves",
         [](CommandLineOptions& o, const std::string& v) {
             o.playMoves = SplitList(v);
             for (const std::string& move : o.playMoves) {
                 if (move != "NE" && move != "SE" && move != "SW" && move != "NW") {
                     return "--play-moves takes NE, SE, SW and NW separated by commas, not \"" +
                            move + "\"";
                 }
             }
             return std::string();
         }},
    };
    return options;
}

// These setters have no value to check and so cannot fail. A flag can only be switched on; no
// argument turns it off again.
const std::map<std::string, FlagSetter>& FlagOptions() {
    static const std::map<std::string, FlagSetter> options = {
        {"--headless", [](CommandLineOptions& o) { o.headless = true; }},
        {"--print-progress", [](CommandLineOptions& o) { o.printProgress = true; }},
        {"--frame-stats", [](CommandLineOptions& o) { o.frameStats = true; }},
        {"--watch", [](CommandLineOptions& o) { o.watch = true; }},
        {"--help", [](CommandLineOptions& o) { o.help = true; }},
        {"-h", [](CommandLineOptions& o) { o.help = true; }},
        {"--version", [](CommandLineOptions& o) { o.version = true; }},
    };
    return options;
}

// Combinations that cannot mean anything sensible are refused up front, so a
// typo never silently starts the wrong kind of run.
std::string CheckCombination(const CommandLineOptions& o) {
    // The first broken rule gives the message, so order matters when several are broken: "--replay
    // a --record b" is told about the absent --headless first. The later --replay rules can take
    // for granted that the run is headless.
    if (!o.replay.empty() && !o.headless) {
        return "--replay plays back without a window: add --headless";
    }
    if (o.fps && o.replay.empty()) {
        return "--fps replays at another frame rate: add --replay FILE";
    }
    if (!o.replay.empty() && !o.record.empty()) {
        return "--replay and --record cannot be used together";
    }
    if (!o.replay.empty() && (o.sceneGiven || !o.playMoves.empty())) {
        return "--replay names its own scene and swipes: leave out --scene and --play-moves";
    }
    if (!o.screenshot.empty() && !o.replay.empty()) {
        return "--screenshot cannot be combined with --replay";
    }
    if (o.watch && (!o.replay.empty() || !o.screenshot.empty() || !o.playMoves.empty())) {
        return "--watch follows a level being edited: leave out --replay, --screenshot and "
               "--play-moves";
    }
    if (o.watch && !o.sceneGiven) {
        return "--watch needs the level to follow: add --scene NAME";
    }
    // Without a window nobody is there to end the run, so one of these four must give it work;
    // --record or --watch alone does not count. Any frames value present is at least 1, because
    // its setter refused the rest.
    if (o.headless && o.replay.empty() && o.screenshot.empty() && !o.frames &&
        o.playMoves.empty()) {
        return "--headless needs something to do: --replay FILE, --play-moves, or --frames N "
               "(with --screenshot FILE)";
    }
    return {};
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        // Splits at the first equals sign only: "--scene=a=b" gives the name "--scene" and the
        // value "a=b". The value is copied before resize cuts it off the name. Names with a single
        // dash are not split, so "-h=1" is reported as unknown.
        if (const size_t equals = name.find('='); name.starts_with("--") && equals != name.npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (const auto flag = FlagOptions().find(name); flag != FlagOptions().end()) {
            // "--headless=" is refused too, since its empty text still counts as a value.
            if (value) {
                result.error = name + " takes no value";
                return result;
            }
            flag->second(result.options);
            continue;
        }
        const auto option = ValueOptions().find(name);
        if (option == ValueOptions().end()) {
            result.error = "unknown option \"" + arguments[i] + "\" (see --help)";
            return result;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.error = name + " needs a value";
                return result;
            }
            // Advancing i here also moves the loop past the value, so it is not read as an option
            // of its own.
            value = arguments[++i];
        }
        // Catches both "--scene=" and an empty next argument. CheckCombination relies on this, as
        // it takes an empty file name to mean that the option was not given.
        if (value->empty()) {
            result.error = name + " needs a value";
            return result;
        }
        result.error = option->second(result.options, *value);
        if (!result.error.empty()) {
            return result;
        }
    }
    // --help and --version are accepted beside options that contradict each other; an unknown or
    // malformed option has already returned its error above.
    if (!result.options.help && !result.options.version) {
        result.error = CheckCombination(result.options);
    }
    return result;
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is by convention the program's name. With nothing after it the
    // list is empty and the defaults stand.
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    return ParseCommandLine(arguments);
}

std::string CommandLineUsage() {
    // Adjacent literals join into one string, so each line carries its own newline. The text is
    // not built from the tables: an option added to ValueOptions or FlagOptions needs its line
    // here too.
    return "Usage: plenkor [options]\n"
           "  --scene NAME          start this scene (default InitialScene)\n"
           "  --content DIR         read the game's content from DIR\n"
           "  --data-dir DIR        keep the save file and settings in DIR\n"
           "  --record FILE         write every click, key and swipe of this play to FILE\n"
           "                        as a replay\n"
           "  --headless            run without a window or sound\n"
           "  --replay FILE         (with --headless) play a replay back and print the result\n"
           "  --fps N               (with --replay) play the replay's swipes at N frames a\n"
           "                        second, each at its time or as soon after as the shopper\n"
           "                        stands ready\n"
           "  --frames N            run N frames, then stop\n"
           "  --screenshot FILE     (with --frames) write the last frame to FILE as PNG\n"
           "  --play-moves LIST     play these directions (NE,SE,SW,NW), each as soon as the\n"
           "                        shopper stands ready; with --record this makes a replay\n"
           "  --size WxH            open the window (or draw the picture) at this size\n"
           "  --seed N              seed the game's random numbers\n"
           "  --watch               (with --scene LEVEL) rebuild the level whenever its map\n"
           "                        file is saved; a refused save is shown, the level goes on\n"
           "  --print-progress      print the saved progress as JSON and exit\n"
           "  --frame-stats         at the end, print the CPU time of each frame's work:\n"
           "                        frames: n=<count> median=<ms> p95=<ms> max=<ms>\n"
           "                        and the wall-clock times of the first frames shown:\n"
           "                        first frame at <seconds since 1970> (the window's),\n"
           "                        first scene frame at <seconds since 1970>\n"
           "  --frame-log FILE      at the end, write the CPU time of each frame's work to\n"
           "                        FILE, one line a frame: <milliseconds> <seconds since\n"
           "                        1970 the frame started at>\n"
           "  --version             print the game's version and exit\n"
           "  --help                show this text\n";
}

}  // namespace scenes
