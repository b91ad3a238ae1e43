// Small videos made at test time with the ffmpeg command-line tool (Debian's ffmpeg package),
// once per test run, in a temporary folder:
// - colours:  red for 1 s, then blue for 1 s; 160 x 200, 30 pictures a second, a key frame
//             every 10 pictures (so at 0, 1/3, 2/3 ... s)
// - pattern:  a 2 s moving test pattern, 160 x 200
// - damaged:  colours with one picture of the red second overwritten with noise
// and, apart (BadVideos), the files the player must refuse.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/core/FileBytes.h"

extern char** environ;

namespace videotest {

namespace fs = std::filesystem;

// Runs a program found on PATH with args (no shell); its output goes to out when set, else
// nowhere. True when it exits with status 0.
inline bool Run(const std::vector<std::string>& args, const fs::path& out = {}) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    const std::string sink = out.empty() ? "/dev/null" : out.string();
    posix_spawn_file_actions_addopen(&fa, 1, sink.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ffmpeg with a lavfi source and H.264 output into path.
inline bool Ffmpeg(const fs::path& path, std::vector<std::string> middle) {
    std::vector<std::string> args{"ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-nostdin"};
    args.insert(args.end(), middle.begin(), middle.end());
    args.push_back(path.string());
    return Run(args);
}

using fwtest::ReadFile;
using fwtest::WriteFile;

// A picture packet of a video: where it lies in the file and when it shows.
struct Packet {
    long pos = 0, size = 0;
    double time = 0;
    bool key = false;
};

// The picture packets of path, as ffprobe lists them.
inline std::vector<Packet> Packets(const fs::path& path, const fs::path& scratch) {
    std::vector<Packet> out;
    if (!Run({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
              "packet=pts_time,pos,size,flags", "-of", "csv=p=0", path.string()},
             scratch))
        return out;
    std::istringstream lines(ReadFile(scratch));
    std::string line;
    while (std::getline(lines, line)) {
        // pts_time,size,pos,flags
        Packet p;
        char flags[8] = {};
        if (std::sscanf(line.c_str(), "%lf,%ld,%ld,%7s", &p.time, &p.size, &p.pos, flags) == 4) {
            p.key = flags[0] == 'K';
            out.push_back(p);
        }
    }
    return out;
}

struct Files {
    fs::path dir;
    fs::path colours, pattern, damaged;
    double damagedAt = 0;      // time of the damaged picture
    double keyAfterDamage = 0; // the first key frame after it
    bool ok = false;
    std::string error;

};

// A file the player must refuse, and part of the reason its warning gives.
struct BadFile {
    std::string name;
    fs::path path;
    std::string reason;
};

struct BadFiles {
    std::vector<BadFile> files;
    bool ok = false;
    std::string error;
};

inline const std::string kSize = "160x200";

// A temporary folder of the test run's videos, removed at exit.
inline const fs::path& VideoDir() {
    struct Removed {
        fs::path dir;
        ~Removed() {
            std::error_code ec;
            if (!dir.empty()) fs::remove_all(dir, ec);
        }
    };
    static const Removed folder{[] {
        std::string tmpl = (fs::temp_directory_path() / "fw-video-XXXXXX").string();
        return ::mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::path();
    }()};
    return folder.dir;
}

// The good videos (made on first use).
inline const Files& Videos() {
    static const Files files = [] {
        Files f;
        f.dir = VideoDir();
        if (f.dir.empty()) {
            f.error = "no temporary folder";
            return f;
        }
        auto fail = [&f](const std::string& what) {
            f.error = "ffmpeg could not make " + what;
            return f;
        };
        const std::vector<std::string> h264{"-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p",
                                            "-g", "10", "-bf", "0", "-movflags", "+faststart"};
        auto with = [&h264](std::vector<std::string> a) {
            a.insert(a.end(), h264.begin(), h264.end());
            return a;
        };
        f.colours = f.dir / "colours.mp4";
        if (!Ffmpeg(f.colours, with({"-f", "lavfi", "-i", "color=c=red:s=" + kSize + ":r=30:d=1", "-f", "lavfi",
                                     "-i", "color=c=blue:s=" + kSize + ":r=30:d=1", "-filter_complex",
                                     "[0:v][1:v]concat=n=2:v=1[v]", "-map", "[v]"})))
            return fail("colours.mp4");
        f.pattern = f.dir / "pattern.mp4";
        if (!Ffmpeg(f.pattern, with({"-f", "lavfi", "-i", "testsrc2=s=" + kSize + ":r=30:d=2"})))
            return fail("pattern.mp4");

        // Damage: noise over a P picture of the red second, past its first bytes.
        f.damaged = f.dir / "damaged.mp4";
        {
            const std::vector<Packet> packets = Packets(f.colours, f.dir / "packets.csv");
            std::string bytes = ReadFile(f.colours);
            const Packet* hit = nullptr;
            for (const auto& p : packets)
                if (!hit && !p.key && p.time >= 0.45) hit = &p;
                else if (hit && p.key) {
                    f.keyAfterDamage = p.time;
                    break;
                }
            if (!hit || f.keyAfterDamage <= hit->time) return fail("damaged.mp4 (no packet list)");
            f.damagedAt = hit->time;
            std::mt19937 noise(7);
            for (long i = 4; i < hit->size; ++i) bytes[static_cast<std::size_t>(hit->pos + i)] = static_cast<char>(noise());
            WriteFile(f.damaged, bytes);
        }

        f.ok = true;
        return f;
    }();
    return files;
}

// The files to refuse (made on first use).
inline const BadFiles& BadVideos() {
    static const BadFiles files = [] {
        BadFiles f;
        const Files& good = Videos();
        if (!good.ok) {
            f.error = good.error;
            return f;
        }
        const fs::path dir = good.dir;
        auto fail = [&f](const std::string& what) {
            f.error = "ffmpeg could not make " + what;
            return f;
        };
        auto bad = [&f, &dir](const std::string& name, const std::string& reason) {
            f.files.push_back({name, dir / name, reason});
            return f.files.back().path;
        };
        WriteFile(bad("empty.mp4", "the file is empty"), "");
        WriteFile(bad("text.mp4", "not an MP4 video"), "This is a note about a video, not a video.\n");
        {
            const std::string whole = ReadFile(good.colours);
            // Header first (fast start): the sample table points past the end.
            WriteFile(bad("cut.mp4", "the file is truncated"), whole.substr(0, whole.size() / 2));
        }
        {
            // Header last (as a plain encode writes it): cut off with the end.
            const fs::path plain = dir / "plain.mp4";
            if (!Ffmpeg(plain, {"-f", "lavfi", "-i", "color=c=red:s=" + kSize + ":r=30:d=1", "-c:v", "libx264",
                                "-pix_fmt", "yuv420p"}))
                return fail("plain.mp4");
            const std::string whole = ReadFile(plain);
            WriteFile(bad("cut-header.mp4", "the MP4 file is truncated or damaged"), whole.substr(0, whole.size() * 3 / 4));
        }
        if (!Ffmpeg(bad("huge.mp4", "is larger than 1920x1080"),
                    {"-f", "lavfi", "-i", "color=c=red:s=10000x10000:r=1:d=1", "-frames:v", "1", "-c:v", "libx264",
                     "-preset", "ultrafast", "-pix_fmt", "yuv420p"}))
            return fail("huge.mp4");
        if (!Ffmpeg(bad("tiny.mp4", "is smaller than 16x16"),
                    {"-f", "lavfi", "-i", "color=c=red:s=16x16:r=30:d=1", "-vf", "scale=1:1", "-c:v", "libx264",
                     "-pix_fmt", "yuv444p"}))
            return fail("tiny.mp4");
        if (!Ffmpeg(bad("sound.mp4", "no video track"), {"-f", "lavfi", "-i", "sine=d=1", "-c:a", "aac"}))
            return fail("sound.mp4");
        if (!Ffmpeg(bad("long.mp4", "longer than 120.00 s"),
                    {"-f", "lavfi", "-i", "color=c=red:s=32x32:r=1:d=125", "-c:v", "libx264", "-preset", "ultrafast",
                     "-pix_fmt", "yuv420p"}))
            return fail("long.mp4");
        f.ok = true;
        return f;
    }();
    return files;
}

}  // namespace videotest
