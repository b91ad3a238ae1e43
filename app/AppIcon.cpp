/*
 * Renders the icon template off screen at a requested size and uses the pixels for PNG files or
 * the window's icon. A static registrar adds the icon-writing option, its run mode and a start-up
 * hook to App, and both the mode and the hook draw through RenderAppIcon. Drawing needs a current
 * SceneRenderer, so it works only once an App has been set up.
 */
#include "app/AppIcon.h"

#include <cstdio>
#include <filesystem>

#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/ui/SceneRenderer.h"

namespace game {

namespace fs = std::filesystem;

bool RenderAppIcon(int size, std::vector<uint8_t>& rgba) {
    fw::SceneRenderer* sr = fw::SceneRenderer::Current();
    if (!sr || size < 1) return false;
    fw::Node* icon = fw::Resources::Instantiate("ui/AppIcon", nullptr);
    if (!icon) return false;
    // The result is kept in a variable so that the temporary node is destroyed whether or not
    // drawing worked.
    const bool ok = sr->RenderToRGBA32(icon, size, size, rgba);
    icon->Destroy();
    return ok;
}

// Stops at the first failure, leaving the sizes already written on disk. Size 48 goes to
// dir/48x48/apps/fumewick.png.
bool WriteAppIcons(const std::string& dir, std::string& error) {
    for (int size : kIconSizes) {
        std::vector<uint8_t> px;
        if (!RenderAppIcon(size, px)) {
            error = "the icon could not be drawn at " + std::to_string(size) + " px";
            return false;
        }
        const std::string n = std::to_string(size);
        const fs::path folder = fs::path(dir) / (n + "x" + n) / "apps";
        std::error_code ec;
        // The error code is not checked here; a folder that could not be made shows up when the
        // PNG is saved, and that call fills error.
        fs::create_directories(folder, ec);
        if (!fw::SavePNG_RGBA32((folder / "fumewick.png").string(), px.data(), size, size, &error))
            return false;
    }
    return true;
}

namespace {

struct Registrar {
    Registrar() {
        fw::App::RegisterOption({"--write-icons", true,
                                 "write the program's icons (16 to 512 px, drawn from the game's art) "
                                 "under DIR/<n>x<n>/apps/fumewick.png, then exit (headless)", "DIR"});
        fw::App::RegisterMode("--write-icons", [](fw::App&, const std::string& dir) {
            std::string error;
            if (!WriteAppIcons(dir, error)) {
                std::fprintf(stderr, "fumewick: %s\n", error.c_str());
                return 1;
            }
            std::printf("icons written under %s\n", dir.c_str());
            return 0;
        });
        // The window's own picture, for the task bar and the window switcher.
        fw::App::AddStartupHook(fw::App::Stage::AfterScene, [](fw::App& app) {
            // Headless runs have no window to decorate, so the icon is not drawn for them.
            if (app.options().headless || !app.renderer().Window()) return;
            std::vector<uint8_t> px;
            if (RenderAppIcon(64, px)) app.renderer().SetWindowIcon(px.data(), 64, 64);
            else fw::Log::Warning("The window icon could not be drawn");
        });
    }
} g_registrar;

}  // namespace
}  // namespace game
