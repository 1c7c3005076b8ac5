#pragma once
// Props plug-in bridge.
#include <cstdint>

class Client;

class Props {
public:
    explicit Props(Client& client) : client(client) {}
    void ExitPropPlugin(int16_t reason) { (void)reason; }  // NOT BUILT: props
    void rec_state(int16_t kind, bool flag) { (void)kind, (void)flag; }  // NOT BUILT: props
    void SetKeyDown(int16_t key) { (void)key; }  // NOT BUILT: props
    void UpdataMyProp(bool flag) { (void)flag; }  // NOT BUILT: props
    void FixBuffPos() {}  // NOT BUILT: props
    void Rec_MSG() {}  // NOT BUILT: props
    // The main tick's feed; true when the tick ends early.
    bool FeedStep() { return false; }  // NOT BUILT: props
    bool Loaded() const { return Prop_GameDllState > 0; }
    // The plug-in's switch as the command line gives it.
    void SetPropSwitch(int16_t value) { Prop_swicth = value; }
    // No props show is ending.
    void EndPropShow() { g_prop_end_pending = g_prop_show_end = 0; }
    // A new hand: no props show is ending, next or flagged.
    void ClearPropShow() {
        EndPropShow();
        g_prop_show_next = g_prop_flag = 0;
    }
    // Leaving the table shuts the plug-in when it is loaded.
    void ResetToIdle() {
        if (Loaded()) ExitPropPlugin(0);
    }

    Client& client;
    int16_t Prop_GameDllState = 0;
    int16_t Prop_swicth = 0;
    bool g_prop_buffer_on = false;
    int16_t g_prop_end_pending = 0;
    int16_t g_prop_show_end = 0;
    int16_t g_prop_show_next = 0;
    int16_t g_prop_flag = 0;
};
