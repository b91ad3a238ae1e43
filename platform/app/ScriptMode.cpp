// "--script FILE": plays a harness script headless. The script is read and checked in full
// before anything starts (a fault ends the run with exit code 1 and the file:line message);
// once the scene has run its first frame the harness plays it, and when it passes --frames
// and --screenshot still apply.
#include <cstdio>
#include <memory>

#include "platform/app/App.h"

namespace fw {
namespace {

struct Registrar {
    Registrar() {
        auto script = std::make_shared<Script>();
        App::Mode m;
        m.option = "--script";
        m.picked = [](const AppOptions& o, std::string& value) {
            value = o.script;
            return !o.script.empty();
        };
        m.beforeSetUp = [script](const std::string& path) {
            *script = Script{};
            std::string error;
            if (!Script::Load(path, *script, error)) {
                std::fprintf(stdout, "%s\n", error.c_str());
                return 1;
            }
            return App::kGoOn;
        };
        m.run = [script](App& app, const std::string&) {
            Harness harness(app);
            return harness.Run(*script);
        };
        m.thenFramesAndScreenshot = true;
        App::RegisterMode(std::move(m));
    }
} g_registrar;

}  // namespace
}  // namespace fw
