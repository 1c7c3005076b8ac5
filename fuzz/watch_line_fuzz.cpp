// The hall's command line, the watch line among them (the fifteen fields and
// the watched player's id after them): the input is split at its zero bytes
// into the program's arguments, which the process joins into its line as at
// a start, and the start-up's parse reads it. The line is read once in a
// client's life, so every input gets a client of its own, not loaded: only
// the parse runs, and nothing connects.
#include "fuzz_client.h"
#include "platform/process.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

QString LineOf(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments{"mjtable"};
    arguments.emplace_back();
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return Process::JoinArguments(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestClient t(LineOf(data, size));
    EndsProcess([&t] { t.connection().ParseCommandLine(); });
    return 0;
}
