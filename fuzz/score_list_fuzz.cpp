// The score list: the input is the whole file info.vr, which the settlement
// board then loads for hand 1, as it does when the player opens an earlier
// hand's board. Uses one loaded client, returned to idle between inputs (the
// return to idle removes the file).
#include "fuzz_client.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LoadProgramFile("info.vr", data, size, [](TestClient& t) { t.client->settlement.LoadScoreList(1); });
    return 0;
}
