// "--check-assets": loads and validates every template under the asset folder without
// starting the game, and checks that the emoji atlas holds every emoji the templates and
// string tables use; prints every fault and exits 2 when there is one, 0 when all is clean.
#include <cstdio>

#include "platform/app/App.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/render/EmojiAtlas.h"
#include "platform/resources/Resources.h"

namespace fw {
namespace {

struct Registrar {
    Registrar() {
        App::Mode m;
        m.option = "--check-assets";
        m.picked = [](const AppOptions& o, std::string&) { return o.checkAssets; };
        m.beforeSetUp = [](const std::string&) {
            Resources::SetClipResolver([](const std::string& name) { return ClipLibrary::Get(name); });
            auto faults = Resources::CheckAll();
            auto emoji = CheckEmojiAtlas(Resources::AssetRoot());
            faults.insert(faults.end(), emoji.begin(), emoji.end());
            for (auto& f : faults) std::fprintf(stdout, "%s\n", f.c_str());
            if (!faults.empty()) {
                std::fprintf(stdout, "%zu fault(s) in the templates under %s\n", faults.size(),
                             Resources::AssetRoot().c_str());
                return 2;
            }
            std::fprintf(stdout, "every template under %s loads cleanly\n",
                         Resources::AssetRoot().c_str());
            return 0;
        };
        App::RegisterMode(std::move(m));
    }
} g_registrar;

}  // namespace
}  // namespace fw
