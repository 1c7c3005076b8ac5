#pragma once
// A shell that records the addresses and folders it was asked to open and
// opens nothing.
#include "platform/shell.h"

#include <string>
#include <vector>

class FakeShell : public Shell {
public:
    using Shell::Shell;
    // Every address that passed the checks, in order.
    std::vector<std::string> opened;
    std::vector<std::string> folders;

protected:
    bool HasLauncher() const override { return true; }
    bool Launch(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
    bool LaunchFolder(const std::string& folder) override {
        folders.push_back(folder);
        return true;
    }
};
