// The game's sounds play at one loudness, the music a little under the
// effects, and the music loops join without a click. Measured on the shipped
// files as played (each file's level times its table volume).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kAudio = fs::path(PLENKOR_DEFAULT_CONTENT_DIR) / "audio";
constexpr int kRate = 22050;
// The loudest second as played, in dB below full scale, and how far a sound
// may stray from it (a crash's short burst measures a little under the rest).
constexpr double kEffects = -13.0;
constexpr double kMusic = -18.0;
constexpr double kTolerance = 3.0;

// The 16-bit samples of a WAV file, scaled to [-1, 1).
std::vector<double> Samples(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto le = [&](std::size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
    };
    std::vector<double> out;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = le(at + 4);
        if (b.compare(at, 4, "data") == 0 && at + 8 + size <= b.size()) {
            for (std::size_t i = at + 8; i + 1 < at + 8 + size; i += 2) {
                const auto low = static_cast<unsigned char>(b[i]);
                const auto high = static_cast<unsigned char>(b[i + 1]);
                out.push_back(static_cast<int16_t>(low | high << 8) / 32768.0);
            }
            break;
        }
        at += 8 + size + (size & 1);
    }
    return out;
}

double LoudestSecondDb(const std::vector<double>& data) {
    const std::size_t window = std::min<std::size_t>(kRate, data.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i) {
        sum += data[i] * data[i];
    }
    double top = sum;
    for (std::size_t i = window; i < data.size(); ++i) {
        sum += data[i] * data[i] - data[i - window] * data[i - window];
        top = std::max(top, sum);
    }
    return 10.0 * std::log10(std::max(top / static_cast<double>(window), 1e-12));
}

nlohmann::json Table(const char* file) {
    std::ifstream in(kAudio / file);
    return nlohmann::json::parse(in);
}

TEST(SoundLevels, EverySoundPlaysAtItsKindsLoudness) {
    struct Entry {
        std::string file;
        double volume;
        bool music;
    };
    std::vector<Entry> entries;
    for (const auto& sound : Table("sounds.json")) {
        entries.push_back({sound.at("file"), sound.at("volume"), sound.at("loop")});
    }
    for (const auto& clip : Table("clips.json")) {
        entries.push_back({clip.at("file"), clip.value("volume", 1.0), false});
    }
    for (const Entry& entry : entries) {
        const std::vector<double> data = Samples(kAudio / entry.file);
        ASSERT_FALSE(data.empty()) << entry.file;
        const double played = LoudestSecondDb(data) + 20.0 * std::log10(entry.volume);
        EXPECT_NEAR(played, entry.music ? kMusic : kEffects, kTolerance) << entry.file;
    }
}

TEST(SoundLevels, MusicLoopsJoinWithoutAClick) {
    for (const auto& sound : Table("sounds.json")) {
        if (!sound.at("loop").get<bool>()) {
            continue;
        }
        const std::vector<double> data = Samples(kAudio / sound.at("file").get<std::string>());
        ASSERT_GT(data.size(), 4u);
        std::vector<double> steps;
        for (std::size_t i = 0; i + 1 < data.size(); ++i) {
            steps.push_back(std::abs(data[i + 1] - data[i]));
        }
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const double usual = steps[steps.size() * 999 / 1000];
        const std::size_t n = data.size();
        // The step back to the start, and the bend of the wave there.
        const double across = data[0] - data[n - 1];
        const double bend =
            std::abs(across - ((data[n - 1] - data[n - 2]) + (data[1] - data[0])) / 2);
        EXPECT_LE(std::abs(across), usual) << sound.at("file");
        EXPECT_LE(bend, usual) << sound.at("file");
    }
}

}  // namespace
