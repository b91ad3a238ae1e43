// The fuzz targets: everything the game reads from outside the program.
#include <filesystem>
#include <fstream>
#include <string>

#include "crosspromo/AdsInfor.h"
#include "crosspromo/TBcrossinstall.h"
#include "platform/app/Script.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RemoteConfig.h"
#include "platform/storage/Prefs.h"
#include "services/ServiceControl.h"
#include "tests/fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

// Drops the log lines an input wrote when the input is done, so each run frees what it
// allocated (libFuzzer looks for leaks whenever the two counts differ).
struct ForgetLog {
    ~ForgetLog() { fw::Log::Clear(); }
};

std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A file of the scratch folder holding the bytes; the folder is emptied first.
std::string WriteScratch(const char* name, const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fwfuzz::ScratchDir(), ec)) fs::remove_all(e.path(), ec);
    const std::string path = (fs::path(fwfuzz::ScratchDir()) / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace

// A level or screen template, built and checked as --check-assets does.
FW_FUZZ_TARGET(template) {
    fwfuzz::SetUpOnce();
    ForgetLog forget;
    std::vector<std::string> errors;
    auto node = fw::Resources::Build(Text(data, size), "fuzz.json", &errors);
    if (!node) return;
    std::vector<fw::Component*> all;
    node->GetComponentsInChildren(all, true);
    for (fw::Component* c : all) {
        fw::ValidationReport report;
        c->Validate(report);
    }
    fw::Resources::Clone(node.get());
}

// The stored settings file: opened, read, changed and written again.
FW_FUZZ_TARGET(settings) {
    fwfuzz::SetUpOnce();
    ForgetLog forget;
    const std::string path = WriteScratch("prefs.json", data, size);
    fw::Prefs prefs;
    prefs.Open(path);
    prefs.GetInt("LastLevelKey", 1);
    prefs.GetFloat("Volume", 1);
    prefs.GetString("adsInfor0");
    prefs.SetInt("LastLevelKey", 7);
    prefs.Flush();
    prefs.OpenInMemory();
}

// A harness script.
FW_FUZZ_TARGET(script) {
    fwfuzz::SetUpOnce();
    fw::Script script;
    std::string error;
    fw::Script::Parse(Text(data, size), "fuzz.txt", script, error);
    for (const auto& st : script.statements) (void)st.from.ToString();
}

// The remote configuration document.
FW_FUZZ_TARGET(remote_config) {
    fwfuzz::SetUpOnce();
    std::map<std::string, std::string> values;
    std::string error;
    fw::RemoteConfig::ParseDocument(Text(data, size), values, error);
}

// The cross-promotion list (the remote value "ad_inhouse") and a stored catalogue entry.
FW_FUZZ_TARGET(catalogue) {
    fwfuzz::SetUpOnce();
    const std::string text = Text(data, size);
    std::vector<game::AdsInfor> entries;
    std::string error;
    game::TBcrossinstall::ParseCatalogue(text, entries, error);
    for (const auto& e : entries)
        if (auto back = game::AdsInfor::FromJson(e.ToJson())) (void)back->ID;
    if (auto stored = game::AdsInfor::FromJson(text)) (void)stored->ToJson();
}

// The push inbox file, read and its messages delivered to the game's handler.
FW_FUZZ_TARGET(push_inbox) {
    fwfuzz::SetUpOnce();
    ForgetLog forget;
    fw::PushMessaging push;
    game::ServiceControl handler;
    const int id = push.MessageReceived.Add(
        [&](const std::string& from, const fw::PushMessage& m) { handler.OnMessageReceived(from, m); });
    push.SetInboxFile(WriteScratch("push-inbox.jsonl", data, size));
    push.ReadInbox();
    push.ReadInbox();
    push.Poll();
    push.MessageReceived.Remove(id);
}
