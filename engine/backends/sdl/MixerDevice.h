#pragma once

#include <memory>
#include <string>

namespace engine::sdl {

class MixerLibrary;
struct LoadedMixer;

// The opened sound device for the run. When the machine has no usable sound
// card it falls back to SDL's silent driver, so the game goes on without
// sound instead of failing; without the mixer library it stays closed, and
// the game plays on the audio system's silent back end.
class MixerDevice {
public:
    // Our sounds are mono at 22050 Hz: mixing at their rate keeps every
    // loaded sound at the size of its file (times the output channels) and
    // saves resampling each one as it loads.
    static constexpr int kDefaultFrequency = 22050;

    // Opens the mixer library now, then the device with this many mixing
    // channels to start with.
    explicit MixerDevice(int channels = 32, int frequency = kDefaultFrequency);
    // Opens the device on a library loaded beforehand (on another thread, say);
    // a failed load is logged with its reason and leaves the device closed.
    explicit MixerDevice(LoadedMixer loaded, int channels = 32, int frequency = kDefaultFrequency);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool IsOpen() const { return open_; }
    bool IsSilentFallback() const { return silent_; }
    std::string Driver() const;
    // The mixer's functions; null when its library could not be loaded.
    const std::shared_ptr<const MixerLibrary>& Library() const { return mix_; }

    // False when the machine plainly has no way to make a sound: no sound card
    // listed by the kernel and no sound server to talk to. Then the device
    // opens the silent driver at once instead of probing every real one (which
    // takes about a tenth of a second to fail).
    static bool MachineHasSound();

private:
    bool TryOpen();
    void UseSilentDriver();

    std::shared_ptr<const MixerLibrary> mix_;
    int frequency_;

    bool open_ = false;
    bool silent_ = false;
    bool overrodeDriver_ = false;
};

}  // namespace engine::sdl
