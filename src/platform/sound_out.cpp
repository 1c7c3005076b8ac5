/*
 * Gives the sound output on top of a library device that is loaded on first use. Each call is
 * checked against this side's own record of which channels hold a playable file, so the answer
 * never waits for the library. The call is then run on the device, or queued until the device is
 * loaded. Create must succeed on a channel before Play, Stop or SetVolume send anything there.
 */
#include "platform/sound_out.h"

#include "platform/little_endian.h"

#include <QFile>
#include <QLibrary>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>

// For example, -2000 gives 10^-1 = 0.1 and -10000 gives 10^-5; anything above 0 is clamped to full
// gain 1.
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
    // The 12-byte RIFF header is "RIFF", a 32-bit size, then "WAVE".
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return false;
    bool format_ok = false;
    // Chunks follow one another, each padded to an even length.
    while (true) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) return false;
        // The chunk's length sits in bytes 4 to 7 of its 8-byte header.
        const qint64 size = ReadLittleEndian<uint32_t>(chunk.constData() + 4);
        // An odd size gets one pad byte: a 17-byte chunk ends 18 bytes on.
        const qint64 next = file.pos() + size + (size & 1);
        if (chunk.startsWith("fmt ")) {
            const QByteArray format = file.read(16);
            // Per the WAV format, the fmt chunk opens with the format tag, then the channel count;
            // zero channels is rejected.
            if (format.size() < 16 || !IsPcmFormat(ReadLittleEndian<uint16_t>(format.constData())) ||
                ReadLittleEndian<uint16_t>(format.constData() + 2) == 0) return false;
            format_ok = true;
        } else if (chunk.startsWith("data")) {
            // The scan ends at the first data chunk, which must be non-empty and come after a fmt
            // chunk.
            return format_ok && size > 0;
        }
        // A chunk that claims to run past the end of the file fails the check.
        if (next > file.size() || !file.seek(next)) return false;
    }
}

namespace {

// Null, with one warning, when the library or its export cannot be resolved, or when the device
// has no output.
std::unique_ptr<SoundDevice> LoadLibraryDevice(const std::string& library) {
    QLibrary file(QString::fromStdString(library));
    const auto create = reinterpret_cast<CreateSoundDeviceFunction>(file.resolve(CREATE_SOUND_DEVICE));
    if (!create) {
        qWarning("no sound: %s", qPrintable(file.errorString()));
        return nullptr;
    }
    std::unique_ptr<SoundDevice> device(create());
    if (!device) qWarning("no sound: no audio output device");
    return device;
}

}  // namespace

// The library stays loaded for good, as its buffers' code must.
SystemSoundOut::SystemSoundOut(const std::string& library)
    : SystemSoundOut([library] { return LoadLibraryDevice(library); }) {}

// Nothing is loaded here; the first Send starts the load.
SystemSoundOut::SystemSoundOut(DeviceLoader load) : load_(std::move(load)) {}

SystemSoundOut::~SystemSoundOut() = default;

// A missing audio device is not a failure: the effects play silently.
bool SystemSoundOut::Open() { return true; }

void SystemSoundOut::Send(Call call) {
    // Once the device is Missing, calls are dropped for good.
    if (state_ == Device::Ready) return call(*device_);
    if (state_ == Device::Missing) return;
    waiting_.push_back(std::move(call));
    // Only the first queued call schedules the load. Because it is bound to load_context_, the
    // load is cancelled if this object dies first.
    if (state_ == Device::Loading) return;
    state_ = Device::Loading;
    QTimer::singleShot(0, &load_context_, [this] { LoadDevice(); });
}

void SystemSoundOut::LoadDevice() {
    device_ = load_();
    state_ = device_ ? Device::Ready : Device::Missing;
    std::vector<Call> waiting;
    // The queue is moved out before the calls run. With no device, the queued calls are discarded
    // unrun.
    waiting.swap(waiting_);
    if (device_)
        for (Call& call : waiting) call(*device_);
}

bool SystemSoundOut::Create(int channel, const std::string& wav_path) {
    if (channel < 0 || channel >= kChannels) return false;
    // Drop is sent only to a channel that had a buffer, so a failed Create on an empty channel
    // sends nothing and starts no load.
    const bool had_buffer = buffers_[channel];
    buffers_[channel] = IsPlayableWav(wav_path);
    if (buffers_[channel])
        Send([channel, wav_path](SoundDevice& device) { device.Load(channel, wav_path); });
    else if (had_buffer)
        Send([channel](SoundDevice& device) { device.Drop(channel); });
    return buffers_[channel];
}

// Out-of-range channels count as empty.
bool SystemSoundOut::Exists(int channel) const { return channel >= 0 && channel < kChannels && buffers_[channel]; }

bool SystemSoundOut::SendToBuffer(int channel, Call call) {
    // A channel without a buffer answers false and sends nothing.
    if (!Exists(channel)) return false;
    Send(std::move(call));
    return true;
}

bool SystemSoundOut::Play(int channel, bool loop) {
    return SendToBuffer(channel, [channel, loop](SoundDevice& device) { device.Play(channel, loop); });
}

bool SystemSoundOut::Stop(int channel) {
    return SendToBuffer(channel, [channel](SoundDevice& device) { device.Stop(channel); });
}

bool SystemSoundOut::SetVolume(int channel, int centibels) {
    // The gain is worked out now and captured by value in the queued call.
    const double gain = GainFromCentibels(centibels);
    return SendToBuffer(channel, [channel, gain](SoundDevice& device) { device.SetGain(channel, gain); });
}
