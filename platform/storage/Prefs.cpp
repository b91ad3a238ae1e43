/*
 * Keeps settings as one JSON object in memory and mirrors them to a file, rewriting the whole file
 * for each save. Stored values go through SetValue, which checks the size limit and calls
 * MarkDirtyLocked; that raises version_ and wakes WriterLoop, which copies the text under mutex_
 * and writes it with the lock released. With a path set, a gap between version_ and attempted_
 * means a write is due, and the writer closes it only after a write has ended. Its errors wait in
 * faults_ until a later call logs them. Methods ending in Locked need mutex_ held.
 */
#include "platform/storage/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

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
    // mkstemp fills in the XXXXXX inside tmp, so the messages and unlink calls below name the real
    // file.
    int fd = mkstemp(tmp.data());
    if (fd < 0) {
        err = "cannot create temp file " + tmp + ": " + ErrnoText();
        return false;
    }
    // Once fdopen succeeds, f owns fd and fclose closes both; only on failure is fd closed by
    // hand.
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        err = "cannot open temp file " + tmp + ": " + ErrnoText();
        close(fd);
        unlink(tmp.c_str());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = ok && std::fflush(f) == 0;
    // The data must be on disk before the rename, or a power loss could leave the final name on a
    // file with missing content.
    ok = ok && fsync(fileno(f)) == 0;
    if (!ok) err = "cannot write " + tmp + ": " + ErrnoText();
    // fclose runs even after a failed write, to free the descriptor, but its error is reported
    // only when nothing failed earlier.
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

// Bytes that one entry adds to the file as WriteText lays it out ("  key": value,\n), nested
// values indented one step further.
std::size_t EntryBytes(const std::string& key, const json& value) {
    const std::string v = value.dump(2, ' ', false, json::error_handler_t::replace);
    const std::size_t newlines = static_cast<std::size_t>(std::count(v.begin(), v.end(), '\n'));
    // The 6 is two spaces of indent, colon and space, comma and newline; each line break inside
    // the value costs two more spaces. Key vol with value 7 gives 5 + 1 + 6 = 12 bytes.
    return json(key).dump(-1, ' ', false, json::error_handler_t::replace).size() + v.size() +
           2 * newlines + 6;
}

// The file's text. Invalid UTF-8 in a key or string is written with replacement characters
// rather than failing the whole file.
std::string FileText(const json& values) {
    return values.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Comes out one byte above the real text: the last entry has no comma in the file, and an empty
// store is {} plus a newline, 3 bytes against 4 here.
std::size_t FileBytes(const json& values) {
    std::size_t n = 4;  // "{\n", "}\n"
    for (auto it = values.begin(); it != values.end(); ++it) n += EntryBytes(it.key(), it.value());
    return n;
}

// Removes "<path>.tmp-*" files: a process killed between creating its temp file and the
// rename leaves one. Only this store writes beside its file (one game per data folder).
void RemoveStaleTemps(const std::string& path) {
    fs::path target(path);
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0 && it->is_regular_file(ec)) {
            std::error_code rm;
            fs::remove(it->path(), rm);
        }
    }
}

// "<path>.damaged-<unix time>", with "-2", "-3"... when that name is taken already.
std::string AsideName(const std::string& path) {
    const long long now = static_cast<long long>(std::time(nullptr));
    std::string base = path + ".damaged-" + std::to_string(now);
    std::string name = base;
    std::error_code ec;
    // The time counts whole seconds, so two files set aside within one second would clash. A free
    // name matters because rename replaces an existing file.
    for (int n = 2; fs::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

Prefs& Prefs::Global() {
    static Prefs prefs;
    return prefs;
}

Prefs::~Prefs() {
    {
        // Set under mutex_, so the writer cannot miss it between testing stop_ and going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
}

bool Prefs::Open(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Must come before path_ changes: the writer reads path_ when it starts a write, so pending
    // values would otherwise never reach the old file.
    FlushLocked(lock);
    ReportLocked();
    path_ = path;
    values_ = json::object();
    bytes_ = FileBytes(values_);
    // Loading is not a change, so the store starts with nothing to write.
    attempted_ = version_;
    if (!path_.empty() && !writer_.joinable() && !noThreads_) {
        try {
            // The new thread blocks on mutex_ until Open returns. It is started once and serves
            // later paths too.
            writer_ = std::thread([this] { WriterLoop(); });
        } catch (const std::system_error&) {
            noThreads_ = true;  // a build without threads: every change is written at once
        }
    }

    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    RemoveStaleTemps(path);
    if (!fs::exists(path, ec)) return true;  // fresh install

    std::string problem;
    const auto size = fs::file_size(path, ec);
    // Something that is not a regular file, such as a folder, is left in place; only a file with
    // bad content is moved aside.
    if (!fs::is_regular_file(path, ec)) {
        Log::Warning("Cannot read stored settings " + path + ", starting from defaults");
        return false;
    }
    if (!ec && size > kMaxFileBytes) {
        problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    } else {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Log::Warning("Cannot read stored settings " + path + ", starting from defaults");
            return false;
        }
        std::stringstream buffer;
        buffer << in.rdbuf();
        in.close();
        json parsed;
        if (!ParseJson(buffer.str(), kDataJsonLimits, parsed, &problem)) {
            // problem says why (malformed, too deep)
        } else if (!parsed.is_object()) {
            problem = "not a JSON object";
        } else {
            values_ = std::move(parsed);
            // Counted from the values rather than the file size, since a file without indentation,
            // for example, grows when it is rewritten.
            bytes_ = FileBytes(values_);
            return true;
        }
    }

    std::string aside = AsideName(path);
    // Moving the file away keeps its content, because the next write replaces whatever is at path.
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        Log::Warning("Stored settings " + path + " are damaged (" + problem + "); kept aside as " +
                     aside + ", starting from defaults");
    } else {
        Log::Warning("Stored settings " + path + " are damaged (" + problem +
                     ") and could not be moved to " + aside + " (" + ErrnoText() +
                     "), starting from defaults");
    }
    return false;
}

void Prefs::OpenInMemory() {
    std::unique_lock<std::mutex> lock(mutex_);
    FlushLocked(lock);
    ReportLocked();
    // With an empty path WriterLoop sees nothing pending, so a running writer just sleeps.
    path_.clear();
    values_ = json::object();
    bytes_ = FileBytes(values_);
    attempted_ = version_;
}

std::string Prefs::Path() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return path_;
}

int Prefs::GetInt(const std::string& key, int def) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Tested first because is_number_integer is also true for unsigned values:
    // 18446744073709551615 read as int64 would become -1 and pass the range check.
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
    const double v = it->get<double>();
    // For example, 1e300 gives def. The negated test also turns away NaN, which fails every
    // comparison.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return def;  // a float cannot hold it
    return static_cast<float>(v);
}

void Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity. The value already under key stays.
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
    ReportLocked();
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // The entry is measured before it is erased, and min keeps the unsigned count from wrapping
    // below zero.
    bytes_ -= std::min(bytes_, EntryBytes(key, *it));
    values_.erase(it);
    MarkDirtyLocked();
}

void Prefs::DeleteAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    ReportLocked();
    values_ = json::object();
    bytes_ = FileBytes(values_);
    MarkDirtyLocked();
}

void Prefs::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    FlushLocked(lock);
    // Comes after the wait, so a failure of this very write is logged before Flush returns.
    ReportLocked();
}

void Prefs::FlushSoon() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ReportLocked();
        // Without this return urgent_ would stay set and let the next change skip the write
        // interval.
        if (version_ == attempted_) return;
        urgent_ = true;
    }
    wake_.notify_all();
}

void Prefs::SetAfterWrite(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The writer calls its own copy of the hook, so the previous one may still run after this
    // returns.
    afterWrite_ = std::move(hook);
}

std::uint64_t Prefs::WriteCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writes_;
}

void Prefs::SetValue(const std::string& key, json value) {
    std::lock_guard<std::mutex> lock(mutex_);
    ReportLocked();
    auto it = values_.find(key);
    if (it != values_.end() && *it == value) return;  // nothing changes: nothing to write
    const std::size_t old = it == values_.end() ? 0 : EntryBytes(key, *it);
    const std::size_t add = EntryBytes(key, value);
    // A change that does not grow the entry passes even when the store is over the limit.
    // Replacing 9 by 10 under vol takes 12 bytes to 13, so bytes_ rises by one.
    if (add > old && bytes_ - old + add > kMaxFileBytes) {
        Log::Warning("Stored setting " + key + " refused: the settings would pass " +
                     std::to_string(kMaxFileBytes) + " bytes");
        return;
    }
    bytes_ = bytes_ - old + add;
    values_[key] = std::move(value);
    MarkDirtyLocked();
}

void Prefs::MarkDirtyLocked() {
    ++version_;
    if (path_.empty()) return;
    if (!noThreads_) {
        wake_.notify_all();
        return;
    }
    std::string err;
    if (WriteAtomically(path_, FileText(values_), err)) {
        ++writes_;
        // Here the hook runs with mutex_ held, so a call from it into the store would deadlock.
        if (afterWrite_) afterWrite_();
    } else {
        Log::Error("Cannot write stored settings: " + err);
    }
    // Advances after a failure too; the next change writes the whole store again.
    attempted_ = version_;
}

void Prefs::FlushLocked(std::unique_lock<std::mutex>& lock) {
    if (path_.empty() || version_ == attempted_ || !writer_.joinable()) return;
    const std::uint64_t target = version_;
    urgent_ = true;
    wake_.notify_all();
    // The wait releases mutex_, so other threads may change values meanwhile. The test is >=
    // because the writer may already be past target when this thread wakes.
    wake_.wait(lock, [&] { return attempted_ >= target; });
}

void Prefs::ReportLocked() {
    for (const std::string& f : faults_) Log::Error(f);
    faults_.clear();
}

void Prefs::WriterLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        // Tested before stop_, so the last changes are written before the thread ends.
        const bool pending = !path_.empty() && version_ != attempted_;
        if (!pending) {
            if (stop_) return;
            wake_.wait(lock);
            continue;
        }
        const auto due = lastWrite_ + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(kWriteInterval));
        // Changes inside the interval share one write: with a write ended at 10.00 s, changes at
        // 10.05 and 10.20 both go out at 10.25. After any wake the loop tests everything again.
        if (!urgent_ && !stop_ && Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        // Text, path and version are taken together under the lock, so getters and setters need
        // not wait for the disk. A change during the write leaves version_ ahead and causes
        // another round.
        const std::string text = FileText(values_);
        const std::string path = path_;
        const std::uint64_t version = version_;
        // Cleared before unlocking, so a flush asked for during this write sets it again and the
        // next round starts without delay.
        urgent_ = false;
        lock.unlock();
        std::string err;
        const bool ok = WriteAtomically(path, text, err);
        lock.lock();
        if (ok) ++writes_;
        else faults_.push_back("Cannot write stored settings: " + err);
        // Also advances after a failure, otherwise FlushLocked would wait on and the loop would
        // keep retrying. max keeps it from moving back if Open has set it higher meanwhile.
        attempted_ = std::max(attempted_, version);
        lastWrite_ = Clock::now();
        if (ok && afterWrite_) {
            const std::function<void()> hook = afterWrite_;
            lock.unlock();
            hook();
            lock.lock();
        }
        // Wakes all, because flush callers and the writer share wake_. It follows the hook, so a
        // flush woken by it returns after the hook has run.
        wake_.notify_all();
    }
}

}  // namespace fw
