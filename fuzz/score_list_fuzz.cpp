// The score list: the input is the whole file info.vr, which the settlement
// board then loads for hand 1, as it does when the player opens an earlier
// hand's board. Uses one loaded client, returned to idle between inputs (the
// return to idle removes the file).
#include "fuzz_client.h"

#include <cstdint>

namespace {
ReusedClient* g_client = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    g_client = new ReusedClient(FuzzHallLine());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_client->Run([data, size](TestClient& t) {
        WriteProgramFile(t, "info.vr", data, size);
        t.client->settlement.LoadScoreList(1);
    });
    return 0;
}
