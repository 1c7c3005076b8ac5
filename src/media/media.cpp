// Pictures and sounds.
#include "media/media.h"

#include "app/client.h"
#include "platform/controls.h"

Media::Media(Client& client) : client(client) {}

void Media::InitResourceIds() {}

bool Media::LoadResPicture(Control& control, int id) {
    control.SetPicture(id, QImage());
    return true;
}

void Media::InitSoundPaths() {}
void Media::InitDirectSound() {}
void Media::PlaySoundFile(const std::string& path, int16_t loop) {
    (void)path, (void)loop;
}
void Media::StopSound() {}
void Media::SetSoundVolume(int32_t volume) {
    (void)volume;
}
std::string Media::SoundPath(int index) const {
    (void)index;
    return {};
}
