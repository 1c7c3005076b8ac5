// The props plug-in loader against the built scripted plug-in: only a
// library in the program folder's plug-in folder that answers this client's
// version is taken.
#include "platform/plugin_host.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A program folder of its own for each case: a copied library is a new file,
// so the loader never meets a library an earlier case left loaded.
struct ProgramFolder {
    QTemporaryDir dir;
    std::string path = dir.path().toStdString();

    void Place(const QString& library) const {
        ASSERT_TRUE(QDir(dir.path()).mkpath("plugin"));
        ASSERT_TRUE(QFile::copy(library, dir.path() + "/plugin/props.so"));
    }
    void Script(const std::string& json) const {
        QFile file(dir.path() + "/script.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json.c_str());
        setenv("MJPROPS_SCRIPT", file.fileName().toLocal8Bit().constData(), 1);
    }
};

// A refused library's reason names what the loader said or what is missing.
TEST(PluginHost, TakesOnlyALibraryThatAnswersThisVersionWithAWholeTable) {
    struct Case {
        const char* what;
        const char* library;  // nullptr: none placed
        const char* script;
        const char* failure;  // nullptr: loaded
    };
    const char* plugin = MJ_PROPS_PLUGIN;
    const Case cases[] = {
        {"missing", nullptr, "{}", "missing"},
        {"no entry", MJ_PROPS_WITHOUT_ENTRY, "{}", "no entry: "},
        {"another version", plugin, R"({"version": 2})", "version 2"},
        {"no table", plugin, R"({"entry": false})", "no table"},
        {"a member unset", MJ_PROPS_WITHOUT_MEMBER, "{}", "member missing: Initdll"},
        {"good", plugin, "{}", nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        ProgramFolder folder;
        if (row.library) folder.Place(row.library);
        folder.Script(row.script);
        PluginHost host;
        const mjtable_props_api* table = host.Load(folder.path);
        if (row.failure) {
            EXPECT_EQ(table, nullptr);
            EXPECT_TRUE(host.Failure().starts_with(row.failure)) << host.Failure();
            continue;
        }
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->version, MJTABLE_PROPS_VERSION);
        EXPECT_EQ(host.Failure(), "");
        const mjtable_props_init init{};
        EXPECT_EQ(table->Initdll(&init), 1);
    }
    unsetenv("MJPROPS_SCRIPT");
}

TEST(PluginHost, TheLoadersReasonComesWithAFailure) {
    {
        ProgramFolder folder;
        folder.Place(MJ_PROPS_WITHOUT_ENTRY);
        PluginHost host;
        EXPECT_EQ(host.Load(folder.path), nullptr);
        EXPECT_NE(host.Failure().find("mjtable_props_entry"), std::string::npos) << host.Failure();
    }
    ProgramFolder folder;
    ASSERT_TRUE(QDir(folder.dir.path()).mkpath("plugin"));
    QFile file(folder.dir.path() + "/plugin/props.so");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    PluginHost host;
    EXPECT_EQ(host.Load(folder.path), nullptr);
    EXPECT_TRUE(host.Failure().starts_with("not loaded: ")) << host.Failure();
    EXPECT_NE(host.Failure().find(folder.path + "/plugin/props.so"), std::string::npos) << host.Failure();
}

}  // namespace
