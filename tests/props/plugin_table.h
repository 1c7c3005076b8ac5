#pragma once
// A logged-in client with the scripted plug-in in its program folder, the
// plug-in's script and log in the temp folder.
#include "../dispatch/player_frames.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using Calls = std::vector<std::vector<std::string>>;

struct PluginTable {
    ConnectedClient s;
    Props& props = s.t.client->props;

    explicit PluginTable(const std::string& script = "{}") {
        const QString folder = s.t.folder.path();
        EXPECT_TRUE(QDir(folder).mkpath("plugin"));
        EXPECT_TRUE(QFile::copy(MJ_PROPS_PLUGIN, folder + "/plugin/props.so"));
        std::ofstream(s.t.Path("script.json")) << script;
        setenv("MJPROPS_SCRIPT", s.t.Path("script.json").c_str(), 1);
        setenv("MJPROPS_LOG", s.t.Path("plugin.log").c_str(), 1);
        EXPECT_TRUE(s.LogIn());
    }
    ~PluginTable() {
        unsetenv("MJPROPS_SCRIPT");
        unsetenv("MJPROPS_LOG");
    }

    void Arrive(uint8_t byte255 = 0, uint64_t coins = 0) {
        Frame frame = PlayerFrame({.seat = 2, .account = "bob", .coins = coins});
        frame[255] = byte255;
        s.Receive(frame);
    }
    // The plug-in's log, each line split at its tabs.
    Calls Logged() const {
        Calls calls;
        std::ifstream file(s.t.Path("plugin.log"));
        for (std::string line; std::getline(file, line);) {
            std::vector<std::string> fields;
            std::stringstream split(line);
            for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
            calls.push_back(fields);
        }
        return calls;
    }
    // The logged calls of one member, each without its name.
    Calls Of(const std::string& member) const {
        Calls found;
        for (const auto& call : Logged())
            if (call[0] == member) found.emplace_back(call.begin() + 1, call.end());
        return found;
    }
    Calls Unknown() const { return s.t.Logged("unknown"); }
    // A won hand's result waits for the plug-in's scores.
    void HandEnd() {
        props.HandOverHandEnd(false);
        props.MarkScoreDue();
    }
    // Back to idle and to a table of the same server.
    void NextTable() { s.LogInAgain(); }
};
