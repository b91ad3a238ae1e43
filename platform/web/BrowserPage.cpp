/*
 * Lets the engine call the web page it runs in, for the loading screen, software-drawn frames,
 * language, storage and sharing. The JavaScript functions receive addresses in the program's
 * memory and copy the data out, and the functions in fw::web wrap them in C++ types. Page hooks
 * that are not defined on Module are skipped silently.
 */
#include "platform/web/BrowserPage.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/services/ShareSheet.h"
#include "platform/storage/Prefs.h"

// The page's half of these calls. Module, FS and the page's helpers (web/shell.html,
// web/pre.js) are in scope here.
EM_JS(void, fw_page_hide_loading, (), {
    if (Module["hideLoading"]) Module["hideLoading"]();
});

EM_JS(void, fw_page_show_error, (const char* text), {
    if (Module["showError"]) Module["showError"](UTF8ToString(text));
});

EM_JS(void, fw_page_present_rgb24, (const uint8_t* rgb, int w, int h), {
    var canvas = Module["canvas"];
    if (!canvas) return;
    if (canvas.width !== w || canvas.height !== h) {
        // Setting a canvas size clears it even when the value is unchanged, so this happens only
        // on a real change.
        canvas.width = w;
        canvas.height = h;
        canvas.style.objectFit = "contain";
    }
    var ctx = canvas.getContext("2d");
    if (!ctx) return;
    var image = ctx.createImageData(w, h);
    var out = image.data;
    var n = w * h;
    for (var i = 0, s = rgb, d = 0; i < n; ++i, s += 3, d += 4) {
        // Spreads 3 bytes per pixel to the 4 that ImageData needs: pixel 2 is read at rgb + 6 and
        // written at 8. Alpha must be set, since new image data is transparent.
        out[d] = HEAPU8[s];
        out[d + 1] = HEAPU8[s + 1];
        out[d + 2] = HEAPU8[s + 2];
        out[d + 3] = 255;
    }
    ctx.putImageData(image, 0, 0);
});

// Returns a malloc'd, zero-terminated copy that the caller must free, as BrowserLanguage does.
EM_JS(char*, fw_page_language, (), {
    var lang = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    var size = lengthBytesUTF8(lang) + 1;
    var out = _malloc(size);
    stringToUTF8(lang, out, size);
    return out;
});

EM_JS(void, fw_page_persist, (), {
    if (Module["fwPersist"]) Module["fwPersist"]();
});

// Web Share with the picture as a file where the browser can share files, otherwise the
// picture is downloaded.
EM_JS(void, fw_page_share_png, (const char* pathPtr, const char* titlePtr, const char* textPtr), {
    var path = UTF8ToString(pathPtr);
    var bytes;
    try {
        bytes = FS.readFile(path);
    } catch (e) {
        console.warn("fumewick: cannot read the picture to share: " + path);
        return;
    }
    var file = new File([bytes], "fumewick.png", {type: "image/png"});
    var download = function () {
        var url = URL.createObjectURL(file);
        var a = document.createElement("a");
        a.href = url;
        a.download = "fumewick.png";
        a.rel = "noopener";
        document.body.appendChild(a);
        a.click();
        a.remove();
        // The download may still be reading the object URL after click returns, so it is released
        // later.
        setTimeout(function () { URL.revokeObjectURL(url); }, 30000);
        console.log("fumewick: share: picture downloaded");
    };
    var data = {files: [file], title: UTF8ToString(titlePtr), text: UTF8ToString(textPtr)};
    if (navigator.canShare && navigator.share && navigator.canShare(data)) {
        navigator.share(data).then(function () {
            console.log("fumewick: share: handed to the browser");
        }, function (e) {
            if (e && e.name === "AbortError") return;  // the player closed the sheet
            // Any other refusal falls back to the download, so the player still gets the picture.
            download();
        });
    } else {
        download();
    }
});

namespace fw::web {

double PageNow() { return emscripten_get_now(); }

void FirstFrameShown() {
    fw_page_hide_loading();
    std::printf("fumewick: first frame at %.0f ms\n", PageNow());
    std::fflush(stdout);
}

void ShowError(const std::string& text) { fw_page_show_error(text.c_str()); }

void ReportExit(int code) {
    std::printf("fumewick: exit %d\n", code);
    std::fflush(stdout);
}

void PresentRGB24(const std::vector<uint8_t>& rgb, int w, int h) {
    // The page's loop does not check the buffer's length, so a short one must stop here: 2 x 2
    // needs 12 bytes. The cast makes the product size_t, beyond the range of int.
    if (w < 1 || h < 1 || rgb.size() < static_cast<size_t>(w) * h * 3) return;
    fw_page_present_rgb24(rgb.data(), w, h);
}

std::string BrowserLanguage() {
    char* p = fw_page_language();
    std::string lang = p ? p : "";
    std::free(p);
    return lang;
}

void PersistStorage() { fw_page_persist(); }

void InstallBrowserServices() {
    // The c_str pointers need to last only for this call: the page copies the strings and reads
    // the file before it returns, and its later callbacks use those copies.
    ShareSheet::SetSystemSheet([](const ShareContent& c) {
        fw_page_share_png(c.filePath.c_str(), c.title.c_str(), c.text.c_str());
    });
}

}  // namespace fw::web
