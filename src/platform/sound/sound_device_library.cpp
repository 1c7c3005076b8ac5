// The sound library: the only code that speaks to the sound system. The
// client loads it once the start-up is done, the first time it plays a sound.
#include "platform/sound_device.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <memory>

namespace {

class EffectDevice : public SoundDevice {
public:
    ~EffectDevice() override {
        for (auto& buffer : buffers_)
            if (buffer) buffer->stop();
    }
    void Load(int channel, const std::string& wav_path) override {
        Drop(channel);
        auto buffer = std::make_unique<QSoundEffect>();
        buffer->setSource(QUrl::fromLocalFile(QString::fromStdString(wav_path)));
        buffers_[channel] = std::move(buffer);
    }
    void Drop(int channel) override {
        if (auto& old = buffers_[channel]) {
            old->stop();
            old.reset();
        }
    }
    // An effect still loading starts once it is loaded.
    void Play(int channel, bool loop) override {
        buffers_[channel]->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        buffers_[channel]->play();
    }
    void Stop(int channel) override { buffers_[channel]->stop(); }
    void SetGain(int channel, double gain) override { buffers_[channel]->setVolume(static_cast<float>(gain)); }

private:
    std::array<std::unique_ptr<QSoundEffect>, kSoundChannels> buffers_;
};

}  // namespace

// Asked once: without an output every effect would play nothing and say so
// on the error output, once for every sound.
extern "C" Q_DECL_EXPORT SoundDevice* mjsound_create_device() {
    if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
    return new EffectDevice;
}
