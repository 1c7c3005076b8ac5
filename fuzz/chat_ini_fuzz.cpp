// The quick phrases: the input is the whole file chat.ini, which the
// quick-phrase window reads as it is made (sections Phrase1 and Phrase2,
// each a "num" and the phrases "1" to "num"). Uses one loaded client,
// returned to idle between inputs.
#include "fuzz_client.h"
#include "panels/quick_phrases.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LoadProgramFile("chat.ini", data, size, [](TestClient& t) { QuickPhraseForm phrases(*t.client, t.client->panels.words); });
    return 0;
}
