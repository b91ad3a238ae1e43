/*
 * Keeps a catalogue of promoted games in stored settings and cached video files, and shows a
 * random one in a single widget that moves between screens. A list text enters through the hook or
 * InitCrossAds, waits in the queue until Update drains it, and is parsed by RefreshCatalogue,
 * which starts a DownloadVideo routine for each entry that is not up to date. The routine stores
 * its entry after the file is complete. ShowCrossAds reads those stored entries rather than
 * listCrossInfo, so it works without any refresh in this run. Awake settles which instance
 * survives before Start builds the widget.
 */
#include "crosspromo/TBcrossinstall.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>
#include <unordered_set>

#include "crosspromo/CrossAdsPrefab.h"
#include "crosspromo/OnlineServices.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/LinkOpener.h"
#include "platform/net/Url.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/services/DataPaths.h"
#include "platform/services/ServiceHost.h"
#include "services/ServiceControl.h"
#include "platform/services/VideoPlayer.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {
const fw::CodeText kOffline{"crossads.offline", "crosspromo/CrossAds:Frame/tv/Name"};
}  // namespace

FW_REGISTER(TBcrossinstall);

namespace {
// The remote list arrives through the service control (ServiceControl::crossPromotionList).
const bool g_listHook = [] {
    // Installed during static initialisation, before any component exists, so the instance is
    // looked up at call time. False tells the caller that nobody took the list.
    ServiceControl::crossPromotionList = [](const std::string& text) {
        TBcrossinstall* cross = TBcrossinstall::instance;
        if (!cross) return false;
        cross->InitCrossAds(text);
        return true;
    };
    return true;
}();
}  // namespace

namespace {

bool FileExists(const std::string& path) {
    // Only a regular file counts; an empty path, a failed stat or a folder of that name gives
    // false.
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}


// A decimal integer (blanks around it allowed) that fits 32 bits.
bool ParseId(std::string_view s, std::int32_t& out) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    if (s.empty()) return false;
    // Checking the digits first rejects signs, since from_chars itself would accept a leading
    // minus. from_chars then catches overflow: 2147483647 passes, 2147483648 does not.
    for (char c : s)
        if (c < '0' || c > '9') return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

void TBcrossinstall::Reflect(fw::Reflector& r) {
    r.field("canvasTemplate", canvasTemplate);
    r.field("crossAdsTemplate", crossAdsTemplate);
    r.field("renderTexture", renderTexture);
    r.handler("LoadLinkGame", &TBcrossinstall::LoadLinkGame);
    r.handler("HideAds", &TBcrossinstall::HideAds);
}

void TBcrossinstall::Awake() {
    // The first live instance wins. A later one leaves before registering as the service, and
    // duplicate_ keeps Start from building a second widget on a node that is on its way out.
    if (TBcrossinstall* other = mInstance.get(); other && other != this && !other->IsDestroyed()) {
        duplicate_ = true;
        node()->Destroy();
        return;
    }
    mInstance = this;
    CrossAdsService::Register(this, this);
}

void TBcrossinstall::Start() {
    if (duplicate_) return;
    KeepAcrossScenes(node());

    // 1. The video player on this node, looping into the widget's render target.
    fw::VideoPlayer* player = GetComponent<fw::VideoPlayer>();
    if (!player) player = node()->AddComponent<fw::VideoPlayer>();
    fw::AudioSource* audio = GetComponent<fw::AudioSource>();
    if (!audio) audio = node()->AddComponent<fw::AudioSource>();
    player->isLooping = true;
    player->audioOutput = audio;
    player->targetTexture = renderTexture;
    videoPlayer = player;

    // 2-3. The canvas of its own, and the widget under it.
    fw::Node* canvas = fw::Resources::Instantiate(canvasTemplate, node());
    // Without a canvas or widget crossAdsPrefab stays null, which makes HideAds return at once and
    // ShowCrossAds stop before placing anything. Catalogue refreshes and downloads go on
    // regardless.
    if (!canvas) {
        fw::Log::Warning("TBcrossinstall: no canvas template " + canvasTemplate);
        return;
    }
    fw::Node* widget = fw::Resources::Instantiate(crossAdsTemplate, canvas);
    crossAdsPrefab = widget ? widget->GetComponent<CrossAdsPrefab>() : nullptr;
    if (!crossAdsPrefab) {
        fw::Log::Warning("TBcrossinstall: the widget template " + crossAdsTemplate +
                         " has no CrossAdsPrefab");
        return;
    }
    fw::Log::Info("spawn crossAdsPrefab");

    // 4-5. Its parts, the screen shrunk to nothing and transparent.
    tv = crossAdsPrefab->tv;
    farther = crossAdsPrefab->farther;
    txtShowName = crossAdsPrefab->txtShowName;
    obcrossinstall = crossAdsPrefab->obcrossinstall;
    // tv and the parts taken with it may be missing from a template, so later uses test each
    // reference before touching it.
    tvcg = tv ? tv->GetComponent<fw::CanvasGroup>() : nullptr;
    if (tv) {
        if (auto* image = tv->GetComponent<fw::Image>()) image->SetNativeSize();
        tv->localScale = {0, 0, 0};
    }
    if (tvcg) tvcg->alpha = 0;

    // 6.
    HideAds();
}

void TBcrossinstall::Update() { ExecuteOnMainThread.Drain(); }

void TBcrossinstall::OnDestroy() {
    CrossAdsService::Unregister(this);
    // A destroyed duplicate must not clear the reference to the surviving instance.
    if (mInstance.get() == this) mInstance = nullptr;
}

// --- catalogue -------------------------------------------------------------------------------

int TBcrossinstall::CrossAdsTotal() const { return fw::Prefs::Global().GetInt(CROSS_TOTAL, 0); }

void TBcrossinstall::SetCrossAdsTotal(int total) {
    // Unchanged counts are not written again: a refresh of the same list writes nothing.
    if (fw::Prefs::Global().HasKey(CROSS_TOTAL) && CrossAdsTotal() == total) return;
    fw::Prefs::Global().SetInt(CROSS_TOTAL, total);
}

std::string TBcrossinstall::videoCachePath() const {
    const std::string dir = fw::DataPaths::PersistentDir();
    if (dir.empty()) return {};
    return fw::DataPaths::Join(dir, "cache{0}.mp4");
}

std::string TBcrossinstall::GetCachePath(const AdsInfor& entry) const {
    std::string path = videoCachePath();
    // The search runs from the end, so a "{0}" in the folder's own name stays untouched. ID 12
    // gives "cache12.mp4"; an empty path has no placeholder and gives "".
    const auto at = path.rfind("{0}");
    if (at == std::string::npos) return {};
    // The ID reaches the file name only as its decimal integer.
    return path.replace(at, 3, std::to_string(entry.ID));
}

void TBcrossinstall::InitCrossAds(const std::string& value) {
    fw::Log::Info("InitCrossAds");
    // The queued work holds a reference and its own copy of the text, because the component may be
    // destroyed, and the caller's string gone, before the queue is drained.
    fw::Ref<TBcrossinstall> self = this;
    ExecuteOnMainThread.Enqueue([self, value] {
        if (TBcrossinstall* t = self.get(); t && !t->IsDestroyed()) t->RefreshCatalogue(value);
    });
}

namespace {
constexpr std::string_view kDashedScheme = "itms-apps://";
}  // namespace

bool TBcrossinstall::ParseCatalogue(const std::string& text, std::vector<AdsInfor>& out,
                                    std::string& error, bool* truncated) {
    if (truncated) *truncated = false;
    std::string_view rest(text);
    int index = 0;
    for (;;) {
        // Tested before an entry is read, so a list of exactly kMaxEntries ends normally below and
        // only text beyond that sets truncated.
        if (index >= kMaxEntries) {
            if (truncated) *truncated = true;
            return true;
        }
        // On the last entry semi is npos, and substr then takes all the remaining text.
        const std::size_t semi = rest.find(';');
        const std::string_view piece = rest.substr(0, semi);
        std::string_view fields[4];
        std::size_t found = 0;
        std::size_t start = 0;
        while (found < 4) {
            // The store links of one platform have a dash in their scheme ("itms-apps://"): in
            // the link's place that dash belongs to the link; every other "-" separates.
            const bool storeScheme = found == 2 && piece.substr(start).starts_with(kDashedScheme);
            const std::size_t dash = piece.find('-', storeScheme ? start + kDashedScheme.size() : start);
            fields[found++] = piece.substr(start, dash == std::string_view::npos ? dash : dash - start);
            if (dash == std::string_view::npos) break;
            start = dash + 1;
        }
        // A list that ends in ";" fails here too: the empty piece after it counts as an entry with
        // 1 field.
        if (found < 4) {
            error = "entry " + std::to_string(index) + " has " + std::to_string(found) +
                    " field(s), not 4: \"" + fw::Printable(piece) + "\"";
            return false;
        }
        std::int32_t id = 0;
        if (!ParseId(fields[0], id)) {
            error = "entry " + std::to_string(index) + " has no decimal ID: \"" +
                    fw::Printable(fields[0]) + "\"";
            return false;
        }
        out.emplace_back(id, std::string(fields[1]), std::string(fields[2]), std::string(fields[3]));
        ++index;
        if (semi == std::string_view::npos) return true;
        rest.remove_prefix(semi + 1);
    }
}

void TBcrossinstall::RefreshCatalogue(const std::string& value) {
    // An empty value means no news: the earlier list, count and files all stay.
    if (value.empty()) return;
    listCrossInfo.clear();
    std::string error;
    bool truncated = false;
    // After a bad entry listCrossInfo holds the entries before it, but the stored count, stored
    // entries and video files are untouched, so the widget can go on showing what an earlier
    // refresh left.
    if (!ParseCatalogue(value, listCrossInfo, error, &truncated)) {
        fw::Log::Warning("InitCrossAds: the list stops at a bad entry, nothing is downloaded: " +
                         error);
        return;
    }
    if (truncated)
        fw::Log::Warning("InitCrossAds: only the first " + std::to_string(kMaxEntries) +
                         " entries of the list are used");
    if (listCrossInfo.empty()) return;
    // Written before any download ends; ShowCrossAds skips slots that are not filled yet. When a
    // list shrinks from 5 to 3, the stored slots 3 and 4 remain but are no longer read.
    SetCrossAdsTotal(static_cast<int>(listCrossInfo.size()));

    std::unordered_set<std::int32_t> seen;
    for (int k = 0; k < static_cast<int>(listCrossInfo.size()); ++k) {
        const AdsInfor& e = listCrossInfo[k];
        if (!seen.insert(e.ID).second) {
            // Two downloads into one file would spoil it; the list must not repeat an ID.
            fw::Log::Warning("InitCrossAds: ID " + std::to_string(e.ID) + " appears again at entry " +
                             std::to_string(k) + "; that entry is skipped");
            continue;
        }
        const std::string path = GetCachePath(e);
        const bool cached = FileExists(path);
        const std::optional<AdsInfor> stored = AdsInfo_Load(k);
        // The comparison is per slot and by ID: with stored IDs 1, 2 and a new list 2, 1, both
        // slots differ and both videos are fetched again. A new link or name under the same ID and
        // slot does not count as a change.
        if (stored && stored->ID == e.ID && cached) continue;  // up to date
        // With its file gone, a stored entry of this ID is no candidate for the widget until the
        // new download is complete.
        if (cached) std::remove(path.c_str());
        StartRoutine(DownloadVideo(e, k));
    }
}

std::optional<AdsInfor> TBcrossinstall::AdsInfo_Load(int index) const {
    const std::string text =
        fw::Prefs::Global().GetString(std::string(CROSS_INFO) + std::to_string(index), "");
    // An absent slot is normal while its download is pending, so it returns none silently; only
    // text that cannot be parsed is logged.
    if (text.empty()) return std::nullopt;
    std::optional<AdsInfor> e = AdsInfor::FromJson(text);
    if (!e) fw::Log::Error("cant load Ads infor");
    return e;
}

void TBcrossinstall::AdsInfor_Save(const AdsInfor& entry, int index) {
    fw::Prefs::Global().SetString(std::string(CROSS_INFO) + std::to_string(index), entry.ToJson());
}

// The entry is taken by value because the routine lives across frames, while a later refresh
// clears listCrossInfo, the vector the caller's reference points into.
fw::Routine TBcrossinstall::DownloadVideo(AdsInfor entry, int index) {
    if (entry.videoUrl.empty()) co_return;
    // A remote text is an address to fetch, never a local file to copy.
    if (!fw::IsHttpUrl(entry.videoUrl)) {
        fw::Log::Info("download error" + std::string("not an http or https address: ") +
                      fw::Printable(entry.videoUrl));
        co_return;
    }
    fw::HttpClient* http = OnlineServices::Http();
    const std::string path = GetCachePath(entry);
    if (!http || path.empty()) {
        fw::Log::Info("download error" + std::string(http ? "no data folder" : "no network client"));
        co_return;
    }
    struct Result {
        bool done = false;
        fw::HttpResponse response;
    };
    // Shared between the routine and the callback, so an answer that arrives after the routine has
    // been destroyed still writes into live memory.
    auto result = std::make_shared<Result>();
    fw::HttpOptions opts;
    opts.timeoutSeconds = 0;  // videos may be long; a stalled transfer still ends after 60 s
    opts.destPath = path;
    opts.maxBytes = kMaxVideoBytes;
    http->Get(entry.videoUrl, opts, [result](const fw::HttpResponse& r) {
        result->response = r;
        result->done = true;
    });
    fw::Log::Info("Downloading!" + entry.videoUrl);
    while (!result->done) co_await fw::NextFrame();
    // On failure the slot is not stored and RefreshCatalogue has already removed any old file, so
    // the next refresh that lists this entry tries again.
    if (!result->response.ok) {
        fw::Log::Info("download error" + fw::Printable(result->response.error));
        co_return;
    }
    // The client moved the complete body to path; only now is the entry stored.
    AdsInfor_Save(entry, index);
    fw::Log::Info("File Saved!");
}

void TBcrossinstall::LoadLinkGame() {
    // input is the entry ShowCrossAds picked last. Offline, the message takes the place of the
    // game's name in the label until a later show sets a name again.
    if (OnlineServices::IsReachable()) {
        fw::OpenExternalLink(input.GameUrl, fw::ServiceHost::Headless());
        return;
    }
    if (txtShowName) txtShowName->SetTextId(kOffline.id());
}

void TBcrossinstall::Delay(std::function<void()> OnDone, float time) {
    // A timer made from a tween: the value runs from 0 to 1 over time, and only its completion
    // matters. The reference guards the write in case the component goes before the tween does.
    delayValue_ = 0;
    fw::Ref<TBcrossinstall> self = this;
    fw::Tw::Value(0.f, 1.f, time,
                  [self](float v) {
                      if (self) self->delayValue_ = v;
                  },
                  fw::TweenTarget(this))
        ->OnComplete(std::move(OnDone));
}

// --- widget ------------------------------------------------------------------------------------

void TBcrossinstall::HideAds() {
    if (!crossAdsPrefab) return;
    // The inner parts are switched off separately because ShowCrossAds turns the root on at once,
    // but tv and obcrossinstall only when its delay has passed.
    crossAdsPrefab->node()->SetActive(false);
    if (tv) tv->SetActive(false);
    if (obcrossinstall) obcrossinstall->SetActive(false);
}

void TBcrossinstall::ShowCrossAds(fw::RectTransform* containter, float delay) {
    fw::Node* place = containter ? containter->node() : nullptr;
    // The container moves to the end of its siblings even when there is no widget to put into it.
    if (place) place->SetAsLastSibling();
    if (!crossAdsPrefab || !tv || !place) return;

    fw::Ref<TBcrossinstall> self = this;
    crossAdsPrefab->OnClickCross = [self] {
        if (self) self->LoadLinkGame();
    };

    fw::Node* widget = crossAdsPrefab->node();
    // Position and rotation are reset after the move because they are relative to the new parent.
    widget->SetParent(place, true);
    widget->localPosition = {0, 0, 0};
    widget->localEuler = {0, 0, 0};

    // Back to the start of the pop-in before the root becomes active; otherwise the full-size
    // screen of an earlier show could appear during the delay.
    tv->localScale = {0, 0, 0};
    if (tvcg) tvcg->alpha = 0;
    tv->localPosition = {0, 0, 0};
    widget->SetActive(true);

    std::vector<AdsInfor> candidates;
    // The count comes from stored settings, so it is capped again here; a negative one simply
    // leaves the loop unentered.
    const int total = std::min(CrossAdsTotal(), kMaxEntries);
    for (int k = 0; k < total; ++k) {
        std::optional<AdsInfor> e = AdsInfo_Load(k);
        // Unfilled slots and missing files drop out: with a total of 3 and slot 1 still
        // downloading, candidates holds slots 0 and 2.
        if (e && FileExists(GetCachePath(*e))) candidates.push_back(std::move(*e));
    }
    if (candidates.empty()) return;  // placed, but the screen stays at scale 0

    // Relies on Range leaving out its upper bound: with 2 candidates the index is 0 or 1. The list
    // is not empty at this point.
    input = candidates[static_cast<std::size_t>(fw::Random::Range(0, static_cast<int>(candidates.size())))];
    if (videoPlayer) {
        videoPlayer->url = GetCachePath(input);
        videoPlayer->title = input.NameGame;
    }

    const std::string name = input.NameGame;
    Delay(
        [self, name] {
            // Everything is looked up anew, since the component or its parts may have been
            // destroyed during the delay.
            TBcrossinstall* t = self.get();
            if (!t || !t->tv) return;
            if (t->obcrossinstall) {
                t->obcrossinstall->SetActive(true);
                t->obcrossinstall->localScale = {1, 1, 1};
            }
            t->tv->SetActive(true);
            // OutBack is the default, kept unless ParseEase writes another curve from the widget's
            // curveIn.
            fw::Ease ease = fw::Ease::OutBack;
            if (t->crossAdsPrefab) fw::ParseEase(t->crossAdsPrefab->curveIn, ease);
            fw::Tw::Scale(t->tv.get(), 1.f, 0.35f)->SetEase(ease);
            if (fw::CanvasGroup* group = t->tvcg.get()) {
                fw::Ref<fw::CanvasGroup> g = group;
                // Fades in over the same 0.35 as the scale, so both end together. If the group
                // disappears, the getter reports the final value 1 and the setter does nothing.
                fw::Tw::To([g] { return g ? g->alpha : 1.f; },
                           [g](float a) {
                               if (g) g->alpha = a;
                           },
                           1.f, 0.35f, g)
                    ->SetEase(fw::Ease::InQuad);
            }
            // Playback starts only now, although the url was set before the delay, so the video
            // does not run while the screen is hidden.
            if (t->videoPlayer) t->videoPlayer->Play();
            if (t->txtShowName) t->txtShowName->SetText(name);
        },
        delay);
}

}  // namespace game
