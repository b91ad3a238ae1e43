#include "platform/storage/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/Log.h"

namespace fw {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Writes text to path through a temp file in the same folder. On failure err says why and
// the old file (if any) is untouched.
bool WriteAtomically(const std::string& path, const std::string& text, std::string& err) {
    fs::path target(path);
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) {
        err = "cannot create temp file " + tmp + ": " + ErrnoText();
        return false;
    }
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        err = "cannot open temp file " + tmp + ": " + ErrnoText();
        close(fd);
        unlink(tmp.c_str());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = ok && std::fflush(f) == 0;
    ok = ok && fsync(fileno(f)) == 0;
    if (!ok) err = "cannot write " + tmp + ": " + ErrnoText();
    if (std::fclose(f) != 0 && ok) {
        err = "cannot close " + tmp + ": " + ErrnoText();
        ok = false;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        err = "cannot replace " + path + ": " + ErrnoText();
        ok = false;
    }
    if (!ok) {
        unlink(tmp.c_str());
        return false;
    }
    int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        fsync(dfd);  // makes the rename itself durable; best effort
        close(dfd);
    }
    return true;
}

// "<path>.damaged-<unix time>", with "-2", "-3"... when that name is taken already.
std::string AsideName(const std::string& path) {
    const long long now = static_cast<long long>(std::time(nullptr));
    std::string base = path + ".damaged-" + std::to_string(now);
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

Prefs& Prefs::Global() {
    static Prefs prefs;
    return prefs;
}

bool Prefs::Open(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    path_ = path;
    values_ = json::object();
    unwritten_ = false;

    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (!fs::exists(path, ec)) return true;  // fresh install

    std::ifstream in(path, std::ios::binary);
    if (!fs::is_regular_file(path, ec) || !in) {
        Log::Warning("Cannot read stored settings " + path + ", starting from defaults");
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    in.close();
    json parsed = json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_discarded() && parsed.is_object()) {
        values_ = std::move(parsed);
        return true;
    }

    std::string aside = AsideName(path);
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        Log::Warning("Stored settings " + path + " are damaged; kept aside as " + aside +
                     ", starting from defaults");
    } else {
        Log::Warning("Stored settings " + path + " are damaged and could not be moved to " +
                     aside + " (" + ErrnoText() + "), starting from defaults");
    }
    return false;
}

void Prefs::OpenInMemory() {
    std::lock_guard<std::mutex> lock(mutex_);
    path_.clear();
    values_ = json::object();
    unwritten_ = false;
}

std::string Prefs::Path() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return path_;
}

int Prefs::GetInt(const std::string& key, int def) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (it->is_number_unsigned()) {
        auto v = it->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? static_cast<int>(v) : def;
    }
    if (it->is_number_integer()) {
        auto v = it->get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()
                   ? static_cast<int>(v) : def;
    }
    return def;
}

void Prefs::SetInt(const std::string& key, int value) { SetValue(key, json(value)); }

float Prefs::GetFloat(const std::string& key, float def) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number()) return def;
    return it->get<float>();
}

void Prefs::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Stored setting " + key + " refused: not a finite number");
        return;
    }
    SetValue(key, json(value));
}

std::string Prefs::GetString(const std::string& key, const std::string& def) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return def;
    return it->get<std::string>();
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    SetValue(key, json(value));
}

bool Prefs::HasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return values_.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (values_.erase(key) > 0) WriteLocked();
}

void Prefs::DeleteAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    values_ = json::object();
    WriteLocked();
}

void Prefs::SetValue(const std::string& key, json value) {
    std::lock_guard<std::mutex> lock(mutex_);
    values_[key] = std::move(value);
    WriteLocked();
}

void Prefs::WriteLocked() {
    if (path_.empty()) return;
    // Invalid UTF-8 in a key or string is written with replacement characters rather than
    // failing the whole file.
    std::string text = values_.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::string err;
    unwritten_ = !WriteAtomically(path_, text, err);
    if (unwritten_) Log::Error("Cannot write stored settings: " + err);
}

bool Prefs::Flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (unwritten_) WriteLocked();
    return !unwritten_;
}

}  // namespace fw
