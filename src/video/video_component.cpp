// The video component behind the video setting: the calls that start the
// camera, log in or open a link run only while video is on.
#include "app/client.h"

// The zoom timer is set to 100 and each display timer to 30. Each display timer calls
// Timer_Vshow_Timer with its position, 1 to 3, which maps to entry n − 1.
Video::Video(Client& client)
    : client(client),
      Timer_Zoom([this] { Timer_Zoom_Timer(); }, 100),
      Timer_Vshow{{Timer([this] { Timer_Vshow_Timer(1); }, 30), Timer([this] { Timer_Vshow_Timer(2); }, 30),
                   Timer([this] { Timer_Vshow_Timer(3); }, 30)}} {
    // Events go to this object from the start, so the null device reports here until UseDevice
    // swaps in another device.
    null_device_.SetEvents(this);
}

Video::~Video() = default;

void Video::UseDevice(VideoDevice& device) {
    device_ = &device;
    device.SetEvents(this);
}

void Video::StartUp() { WireControls(); }

void Video::PrepareCapture() {
    if (g_video_on) device_->OpenDevice();
}

void Video::SetCaptureOptions() {
    if (!g_video_on) return;
    device_->SetCaptureOptionA(true);
    device_->SetCaptureOptionB(true);
    device_->SetStreamParameter(2);
    device_->SetCaptureOptionC(false);
}

// With video off, the device is not called and −1 is returned.
int32_t Video::StartCapture() { return g_video_on ? device_->StartCapture() : -1; }

void Video::Login(const std::string& name) {
    if (g_video_on) device_->Login(name);
}

void Video::OpenLink(int16_t slot, const std::string& name) {
    if (g_video_on) device_->OpenLink(slot, name);
}

// Any index other than 0, 1 or 2 falls through to position 3's frame.
VideoFrame& Video::LastFrame(int index) {
    switch (index) {
    case 0: return g_own_frame;
    case 1: return g_remote_frame1;
    case 2: return g_remote_frame2;
    default: return g_remote_frame3;
    }
}

void Video::RecStateSeat(bool flag, int16_t position) {
    // Nothing is recorded unless the props are loaded.
    if (client.props.Loaded()) client.props.rec_state(MJTABLE_PROPS_STATE_SEAT, flag, position);
}
