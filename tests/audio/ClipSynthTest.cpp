/*
 * Checks the synthesised clips (length, loudness, quiet ends, loops without a jump, repeatable
 * samples) and the library that hands them out by name. A clip from the library knows its length
 * at once, but its samples are made or read from a cache file only when they are first asked for
 * or when the worker gets to it. The count of synthesised clips tells these two ways apart. The
 * library and its cache folder are global, so the library tests begin from a cleared library, and
 * those that count syntheses set the folder first.
 */
#include "platform/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

// The list does not come from Names, so an effect that disappears from the synthesiser makes these
// tests fail instead of being skipped.
const char* const kEffects[] = {"tap",   "fail1",        "fail2",         "fail3", "true",
                                "win1",  "win2",         "win3",          "hint",  "button",
                                "level_win", "setting_open", "setting_close", "water", "pop",
                                "swoosh", "squeak",      "ding"};
const char* const kMusic[] = {"music_home", "music_level", "music_select"};

int Peak(const fw::AudioClip& clip) {
    int peak = 0;
    // Worked out in int, because the size of -32768 is 32768, which does not fit into int16_t.
    for (int16_t s : clip.Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(ClipSynthTest, EveryEffectIsAudibleAndStartsAndEndsInSilence) {
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        auto clip = fw::ClipSynth::MakeClip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GT(clip->Duration(), 0.03);
        EXPECT_LT(clip->Duration(), 2.5);
        // About a quarter of the full 16-bit range of 32767.
        EXPECT_GT(Peak(*clip), 8000);
        EXPECT_LT(std::abs(clip->Samples().front()), 200);  // no click at either end
        EXPECT_LT(std::abs(clip->Samples().back()), 200);
        EXPECT_FALSE(fw::ClipSynth::IsMusic(name));
    }
    for (const char* name : {"win1", "win2", "win3"}) {
        auto clip = fw::ClipSynth::MakeClip(name);
        EXPECT_GE(clip->Duration(), 1.0) << name;
        EXPECT_LE(clip->Duration(), 2.0) << name;
    }
}

TEST(ClipSynthTest, MusicTracksAreLongStereoAndLoopWithoutSeam) {
    for (const char* name : kMusic) {
        SCOPED_TRACE(name);
        auto clip = fw::ClipSynth::MakeClip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(fw::ClipSynth::IsMusic(name));
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_GE(clip->Duration(), 8.0);
        EXPECT_LE(clip->Duration(), 16.5);
        EXPECT_GT(Peak(*clip), 8000);
        // Played as a loop, the step from the last frame to the first is no bigger than the
        // steps just around it: a cut-off tail or a late note start would show as a jump.
        const auto& s = clip->Samples();
        // Signed on purpose of the index below, which goes down to -65; in unsigned arithmetic the
        // wrap would depend on the type's width.
        const long frames = static_cast<long>(clip->Frames());
        for (int ch = 0; ch < 2; ++ch) {
            // Wraps round the loop and picks one channel of the interleaved stereo samples: at(-1)
            // is the last frame and at(0) the first.
            auto at = [&](long i) { return static_cast<int>(s[((i + frames) % frames) * 2 + ch]); };
            int around = 0;
            // Takes the largest of the 127 steps next to the seam. Step 0 is the seam itself and
            // is left out, or it would raise its own limit.
            for (long i = -64; i < 64; ++i)
                if (i != 0) around = std::max(around, std::abs(at(i) - at(i - 1)));
            // With a largest neighbouring step of 200 the seam may jump by 316. The fixed 16
            // leaves some room where the music is almost silent and around is near 0.
            EXPECT_LE(std::abs(at(0) - at(-1)), around * 3 / 2 + 16) << "channel " << ch;
        }
    }
}

TEST(ClipSynthTest, SameNameSameSamplesAndVariantsDiffer) {
    for (const std::string& name : fw::ClipSynth::Names()) {
        SCOPED_TRACE(name);
        // Two separate builds are compared, so randomness that differs from call to call would
        // fail here.
        EXPECT_EQ(fw::ClipSynth::MakeClip(name)->Samples(),
                  fw::ClipSynth::MakeClip(name)->Samples());
    }
    const std::vector<std::vector<std::string>> families = {
        {"fail1", "fail2", "fail3"},
        {"win1", "win2", "win3"},
        {"music_home", "music_level", "music_select"},
        {"setting_open", "setting_close"}};
    for (const auto& family : families) {
        // Compares each pair once: three members give three comparisons.
        for (size_t i = 0; i < family.size(); ++i)
            for (size_t j = i + 1; j < family.size(); ++j)
                EXPECT_NE(fw::ClipSynth::MakeClip(family[i])->Samples(),
                          fw::ClipSynth::MakeClip(family[j])->Samples())
                    << family[i] << " vs " << family[j];
    }
}

TEST(ClipSynthTest, NamesListEverythingAndUnknownIsNull) {
    const auto& names = fw::ClipSynth::Names();
    for (const char* name : kEffects)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    for (const char* name : kMusic)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(fw::ClipSynth::MakeClip("no_such_clip"), nullptr);
}

TEST(ClipLibraryTest, CachesByNameRegistersAndReportsUnknown) {
    fw::ClipLibrary::Clear();
    auto tap = fw::ClipLibrary::Get("tap");
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(fw::ClipLibrary::Get("tap"), tap);  // built once

    auto custom = fw::AudioClip::FromSamples("custom", 1, {0, 1000, 0});
    fw::ClipLibrary::Register("custom", custom);
    EXPECT_EQ(fw::ClipLibrary::Get("custom"), custom);

    // Emptied first, so that the name found below must come from this failed lookup.
    fw::Log::Clear();
    EXPECT_EQ(fw::ClipLibrary::Get("nothing_like_it"), nullptr);
    EXPECT_TRUE(fw::Log::Contains("nothing_like_it"));
    fw::ClipLibrary::Clear();
    // The test still holds the old clip, so its address cannot have been given to the new one and
    // the pointers really tell two objects apart.
    EXPECT_NE(fw::ClipLibrary::Get("tap"), tap);  // rebuilt after Clear
}

}  // namespace

namespace {

TEST(ClipLibraryTest, ClipsAreMadeOnlyWhenTheirSamplesAreAskedForAndKnowTheirLengthBefore) {
    fw::ClipLibrary::Clear();
    fw::ClipLibrary::SetCacheFolder("");
    // The count runs on across tests, so only the difference from this value means anything.
    const int before = fw::ClipLibrary::SynthesisedCount();
    std::vector<std::shared_ptr<fw::AudioClip>> clips;
    for (const std::string& name : fw::ClipSynth::Names()) clips.push_back(fw::ClipLibrary::Get(name));
    EXPECT_EQ(fw::ClipLibrary::SynthesisedCount(), before);  // nothing made yet
    for (auto& clip : clips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->Ready()) << clip->Name();
        // Length and channels have to be read before Samples, as afterwards they could come from
        // the finished samples instead of the announcement.
        const size_t announced = clip->Frames();
        const int channels = clip->Channels();
        auto made = fw::ClipSynth::MakeClip(clip->Name());
        EXPECT_EQ(announced, made->Frames()) << clip->Name();  // "is playing" needs the length
        EXPECT_EQ(channels, made->Channels()) << clip->Name();
        EXPECT_EQ(clip->Samples(), made->Samples()) << clip->Name();
        EXPECT_TRUE(clip->Ready());
    }
    // Each clip counts once. The direct MakeClip calls above bypass the library and do not count.
    EXPECT_EQ(fw::ClipLibrary::SynthesisedCount(), before + static_cast<int>(clips.size()));
    fw::ClipLibrary::Clear();
}

TEST(ClipLibraryTest, MadeClipsAreStoredByFingerprintAndReadBackInsteadOfMadeAgain) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("fw_clips_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fw::ClipLibrary::SetCacheFolder(dir.string());
    fw::ClipLibrary::Clear();
    const std::string file = fw::ClipLibrary::CacheFile("tap");
    EXPECT_EQ(fs::path(file).parent_path(), dir);
    // A copy, because the clip may be gone after Clear while the cases below still compare against
    // these samples.
    const std::vector<int16_t> made = fw::ClipLibrary::Get("tap")->Samples();
    ASSERT_TRUE(fs::exists(file));

    struct Case {
        const char* what;
        std::function<void()> before;  // done to the stored file first
        bool madeAgain;
    };
    // The cases share one file and run in this order, so each starts from what the one before left
    // on disk.
    const std::vector<Case> cases = {
        {"a stored clip is read", [] {}, false},
        {"a cut file is made again", [&] { fs::resize_file(file, fs::file_size(file) / 2); }, true},
        {"a file of another recipe is made again", [&] {
             // Opening for both reading and writing keeps the content. With out alone the file
             // would be emptied, and the case would test a cut file once more.
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             // Only one byte changes and the size stays the same, so a check of the length alone
             // would not notice it.
             f.seekp(16);  // the fingerprint
             f.put('\x5a');
         }, true},
    };
    for (const Case& c : cases) {
        c.before();
        // Drops the clip held in memory; otherwise Get would return it and never look at the file.
        fw::ClipLibrary::Clear();
        const int count = fw::ClipLibrary::SynthesisedCount();
        EXPECT_EQ(fw::ClipLibrary::Get("tap")->Samples(), made) << c.what;
        EXPECT_EQ(fw::ClipLibrary::SynthesisedCount() - count, c.madeAgain ? 1 : 0) << c.what;
    }
    // A stale file of the same clip (an older synthesiser) goes when the new one is written.
    const fs::path stale = dir / "tap-00000000deadbeef.pcm";
    std::ofstream(stale) << "old";
    // With the good file still there the clip would be read, nothing would be written, and the
    // stale file would have no reason to go.
    fs::remove(file);
    fw::ClipLibrary::Clear();
    fw::ClipLibrary::Get("tap")->Samples();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(stale));

    // The worker makes clips handed to it; a ready clip is not handed twice.
    fw::ClipLibrary::Clear();
    auto hint = fw::ClipLibrary::Get("hint");
    fw::ClipLibrary::MakeSoon(hint);
    // Without the wait the check below would race against the worker.
    fw::ClipLibrary::WaitForWorker();
    EXPECT_TRUE(hint->Ready());

    // The folder setting outlives this test, so it is changed before the folder is deleted.
    fw::ClipLibrary::SetCacheFolder("");
    fw::ClipLibrary::Clear();
    fs::remove_all(dir);
}

}  // namespace
