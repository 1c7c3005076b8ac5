#include "platform/sound_out.h"

#include "platform/little_endian.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdint>

double GainFromCentibels(int centibels) {
    return std::pow(10.0, std::clamp(centibels, -10000, 0) / 2000.0);
}

namespace {

// PCM, IEEE float and the extensible header that wraps them.
bool IsPcmFormat(uint16_t tag) { return tag == 1 || tag == 3 || tag == 0xFFFE; }

}  // namespace

// Checked here, before the buffer is made, because the effect loads its file
// later and a failed creation must be known at once.
bool IsPlayableWav(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
    bool format_ok = false;
    // Chunks follow one another, each padded to an even length.
    while (true) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) return false;
        const qint64 size = ReadLittleEndian<uint32_t>(chunk.constData() + 4);
        const qint64 next = file.pos() + size + (size & 1);
        if (chunk.startsWith("fmt ")) {
            const QByteArray format = file.read(16);
            if (format.size() < 16 || !IsPcmFormat(ReadLittleEndian<uint16_t>(format.constData())) ||
                ReadLittleEndian<uint16_t>(format.constData() + 2) == 0) return false;
            format_ok = true;
        } else if (chunk.startsWith("data")) {
            return format_ok && size > 0;
        }
        if (next > file.size() || !file.seek(next)) return false;
    }
}

SystemSoundOut::SystemSoundOut() = default;

SystemSoundOut::~SystemSoundOut() {
    for (auto& buffer : buffers_)
        if (buffer) buffer->stop();
}

// A missing audio device is not a failure: the effects play silently.
bool SystemSoundOut::Open() { return true; }

QSoundEffect* SystemSoundOut::Buffer(int channel) const {
    return channel >= 0 && channel < kChannels ? buffers_[channel].get() : nullptr;
}

bool SystemSoundOut::Create(int channel, const std::string& wav_path) {
    if (channel < 0 || channel >= kChannels) return false;
    if (auto& old = buffers_[channel]) {
        old->stop();
        old.reset();
    }
    if (!IsPlayableWav(wav_path)) return false;
    auto buffer = std::make_unique<QSoundEffect>();
    buffer->setSource(QUrl::fromLocalFile(QString::fromStdString(wav_path)));
    buffers_[channel] = std::move(buffer);
    return true;
}

bool SystemSoundOut::Exists(int channel) const { return Buffer(channel) != nullptr; }

// An effect still loading starts once it is loaded.
bool SystemSoundOut::Play(int channel, bool loop) {
    QSoundEffect* buffer = Buffer(channel);
    if (!buffer) return false;
    buffer->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    buffer->play();
    return true;
}

bool SystemSoundOut::Stop(int channel) {
    QSoundEffect* buffer = Buffer(channel);
    if (!buffer) return false;
    buffer->stop();
    return true;
}

bool SystemSoundOut::SetVolume(int channel, int centibels) {
    QSoundEffect* buffer = Buffer(channel);
    if (!buffer) return false;
    buffer->setVolume(static_cast<float>(GainFromCentibels(centibels)));
    return true;
}
