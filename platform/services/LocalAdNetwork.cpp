/*
 * Simulates an ad network with countdowns and a small UI drawn over the game. Requests only start
 * a countdown, start a show or queue an answer; Update advances the countdowns and the advert on
 * show, changes the state and queues the resulting events. Listeners are called at the end of
 * Update, from the outbox, and not from inside a request, so a caller gets its answer on a later
 * step. Update must therefore run for anything to be reported. A pause stops the countdowns and
 * the show but still lets queued events out.
 */
#include "platform/services/LocalAdNetwork.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Palette.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {

// The network constructed last; the destructor clears it only if it still points to the one being
// destroyed, so a newer network stays registered.
LocalAdNetwork* g_running = nullptr;

constexpr float kDenyAfterSeconds = 1.0f;  // a denied video is closed this long after it starts
constexpr float kRewardedRetrySeconds = 5.0f;  // a rewarded load without fill tries again
constexpr int kCanvasOrder = 32000;         // above every canvas of the game
const char* const kPictures[] = {"🕯️", "🎬", "🍿", "🚀", "🧁", "🎈"};
constexpr int kPictureCount = sizeof(kPictures) / sizeof(kPictures[0]);

// A UI node under parent: anchors, size (size delta for stretched axes), anchored position.
Node* UiNode(Engine& e, Node* parent, const char* name, Vec2 aMin, Vec2 aMax, Vec2 size,
             Vec2 pos = {0, 0}, Vec2 pivot = {0.5f, 0.5f}) {
    Node* n = e.CreateNode(name, parent);
    auto* rt = n->AddComponent<RectTransform>();
    rt->anchorMin = aMin;
    rt->anchorMax = aMax;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->anchoredPositionAtLoad = pos;
    return n;
}

Node* Centered(Engine& e, Node* parent, const char* name, Vec2 size, Vec2 pos = {0, 0}) {
    return UiNode(e, parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
}

// Raycast is off by default; only the banner, the overlay backdrop, the card and the close button
// turn it on.
Image* AddImage(Node* n, Sprite s, Color c, bool raycast = false) {
    auto* img = n->AddComponent<Image>();
    img->sprite = std::move(s);
    img->color = c;
    img->raycastTarget = raycast;
    return img;
}

Sprite Round(float radius) {
    Sprite s = Sprite::Shape(Sprite::Kind::RoundRect);
    s.cornerRadius = radius;
    return s;
}

Label* AddLabel(Node* n, const std::string& text, float size, Color c, bool bold = false,
                TextAlign align = TextAlign::Center) {
    auto* l = n->AddComponent<Label>();
    l->text = text;
    l->fontSize = size;
    l->color = c;
    l->bold = bold;
    l->alignment = align;
    return l;
}

// Rounds up so a countdown doesn't read 0 while time is left: 2.4 gives "3". The small subtraction
// absorbs float error, so 3.00005 gives "3" and not "4".
std::string Seconds(float s) { return std::to_string(static_cast<int>(std::ceil(s - 1e-4f))); }

}  // namespace

LocalAdNetwork::LocalAdNetwork(Engine* engine, AdNetworkSettings s, bool headless)
    : settings(std::move(s)), engine_(engine), headless_(headless) {
    g_running = this;
    AdMediation::SetCurrent(this);
    StartRewardedLoad();  // like a real network: rewarded videos are fetched up front
}

LocalAdNetwork::~LocalAdNetwork() {
    if (g_running == this) g_running = nullptr;
    // The nodes belong to the engine, so they are touched only if the engine given to the
    // constructor is still the current one.
    if (Engine* e = Engine::TryGet(); e && e == engine_) {
        if (Node* r = root_.get()) r->Destroy();
    }
}

LocalAdNetwork* LocalAdNetwork::Running() { return g_running; }

// Holds for the next rewarded video that really starts; StartShow then uses it up. Refused shows
// and interstitials leave it in place.
void LocalAdNetwork::SetNextRewardOutcome(RewardOutcome outcome) { nextOutcome_ = outcome; }

void LocalAdNetwork::ClearNextRewardOutcome() { nextOutcome_.reset(); }

Engine* LocalAdNetwork::TheEngine() const { return engine_ ? engine_ : Engine::TryGet(); }

// Events leave in the order they were posted, which the show and close sequences rely on.
void LocalAdNetwork::Post(std::function<void()> fn) { outbox_.push_back(std::move(fn)); }

// The limits are decided without drawing a random number, so 1 always fills and 0 never does. In
// between, a fill of 0.25 succeeds for about one draw in four.
bool LocalAdNetwork::Fills() {
    if (settings.fill >= 1) return true;
    if (settings.fill <= 0) return false;
    return std::uniform_real_distribution<float>(0, 1)(fillRandom_) < settings.fill;
}

ImpressionData LocalAdNetwork::Impression(const char* unit, const char* placement,
                                          double revenue) const {
    ImpressionData d;
    d.adNetwork = "fumewick_local";
    d.adUnit = unit;
    d.placement = placement;
    d.instanceName = "local-1";
    d.country = "ZZ";
    // With reporting off, revenue keeps the default of ImpressionData instead of being set to zero
    // here.
    if (settings.reportRevenue) d.revenue = revenue;
    return d;
}

// --- requests -------------------------------------------------------------------------------

void LocalAdNetwork::LoadInterstitial() {
    if (interstitialReady_) {
        // An advert already waiting is announced again, so each request gets an answer without a
        // second load.
        Post([this] { interstitialAdReady.Raise(); });
        return;
    }
    // A negative value means no load is running. A request made during a load joins it, and both
    // share one answer.
    if (interstitialLoadLeft_ < 0) interstitialLoadLeft_ = settings.loadDelaySeconds;
}

void LocalAdNetwork::ShowInterstitial() {
    if (showing_.kind != AdKind::None) {
        Post([this] { interstitialAdShowFailed.Raise({kErrorBusy, "Another advert is showing"}); });
        return;
    }
    if (!interstitialReady_) {
        Post([this] { interstitialAdShowFailed.Raise({kErrorNotReady, "No interstitial loaded"}); });
        return;
    }
    // The advert is used up as soon as it shows. Unlike rewarded videos, interstitials are not
    // reloaded on closing, so the game has to call LoadInterstitial again.
    interstitialReady_ = false;
    ++interstitialsShown_;
    StartShow(AdKind::Interstitial);
    // Built now and captured by value, so a settings change before delivery does not alter it.
    ImpressionData imp = Impression("interstitial", "DefaultInterstitial", 0.006);
    Post([this, imp] {
        interstitialAdOpened.Raise();
        interstitialAdShowSucceeded.Raise();
        impressionSuccess.Raise(imp);
    });
}

void LocalAdNetwork::LoadBanner(BannerSize, BannerPosition) {
    // One request is accepted per network, and a failed load does not reopen it. The size and
    // position arguments are ignored; BuildBanner places the banner along the bottom edge.
    if (bannerRequested_) return;
    bannerRequested_ = true;
    bannerLoadLeft_ = settings.loadDelaySeconds;
}

void LocalAdNetwork::DisplayBanner() {
    // The wish is remembered because the banner may not be loaded yet; BuildBanner applies it when
    // the node is made.
    bannerWanted_ = true;
    if (Node* b = banner_.get()) b->SetActive(true);
}

void LocalAdNetwork::HideBanner() {
    bannerWanted_ = false;
    if (Node* b = banner_.get()) b->SetActive(false);
}

void LocalAdNetwork::StartRewardedLoad() {
    // Keeps at most one video ready or loading, so callers may call this freely.
    if (rewardedAvailable_ || rewardedLoadLeft_ >= 0) return;
    rewardedLoadLeft_ = settings.loadDelaySeconds;
}

void LocalAdNetwork::ShowRewardedVideo() {
    if (showing_.kind != AdKind::None) {
        Post([this] { rewardedVideoAdShowFailed.Raise({kErrorBusy, "Another advert is showing"}); });
        return;
    }
    // Tested before availability, so a forced failure leaves a loaded video unused.
    if (settings.failReward) {
        Post([this] {
            rewardedVideoAdShowFailed.Raise({kErrorTestFailure, "Rewarded video failed (ads setting)"});
        });
        return;
    }
    if (!rewardedAvailable_) {
        Post([this] { rewardedVideoAdShowFailed.Raise({kErrorNotReady, "No rewarded video available"}); });
        // Does nothing if a load or retry is already counting down.
        StartRewardedLoad();
        return;
    }
    // Cleared and counted before StartShow, which picks the picture from the counts; the queued
    // events then report the loss of availability before the opening.
    rewardedAvailable_ = false;
    ++rewardedShown_;
    StartShow(AdKind::Rewarded);
    ImpressionData imp = Impression("rewarded_video", "DefaultRewardedVideo", 0.012);
    Post([this, imp] {
        rewardedVideoAvailabilityChanged.Raise(false);
        rewardedVideoAdOpened.Raise();
        rewardedVideoAdStarted.Raise();
        impressionSuccess.Raise(imp);
    });
}

void LocalAdNetwork::OnApplicationPause(bool isPaused) {
    if (paused_ == isPaused) return;
    paused_ = isPaused;
    // Loads, the banner and an advert on show wait while the game is away.
    Log::Info(isPaused ? "Ads: the network is paused" : "Ads: the network resumed");
}

// --- the advert on screen ----------------------------------------------------------------------

void LocalAdNetwork::StartShow(AdKind kind) {
    showing_ = Show{};
    showing_.kind = kind;
    // The caller has already raised its count, so the first show gives 0 and, with six pictures,
    // the seventh gives 0 again.
    showing_.picture = (interstitialsShown_ + rewardedShown_ - 1) % kPictureCount;
    if (kind == AdKind::Rewarded) {
        showing_.duration = settings.rewardSeconds;
        // The first rule that applies wins: the one-time outcome, then the setting, then a grant
        // in headless runs, where no player can press close. Otherwise autoEnd stays empty and the
        // player decides.
        if (nextOutcome_) {
            showing_.autoEnd = nextOutcome_;
            nextOutcome_.reset();
        } else if (settings.rewardOutcome) {
            showing_.autoEnd = *settings.rewardOutcome ? RewardOutcome::Grant : RewardOutcome::Deny;
        } else if (headless_) {
            showing_.autoEnd = RewardOutcome::Grant;
        }
    } else {
        showing_.duration = settings.interstitialSeconds;
        if (headless_) showing_.autoEnd = RewardOutcome::Grant;
    }
    // Without an engine no overlay is built, but the show still runs on time and raises its
    // events.
    BuildOverlay();
}

bool LocalAdNetwork::PressClose() {
    if (showing_.kind == AdKind::None) return false;
    // An interstitial can be closed only after its countdown. A rewarded video can be closed at
    // any time, and before its end that means no reward, since only Update grants one.
    if (showing_.kind == AdKind::Interstitial && !showing_.ended) return false;
    EndShow();
    return true;
}

void LocalAdNetwork::PressAdvert() {
    if (showing_.kind == AdKind::Interstitial) {
        Post([this] { interstitialAdClicked.Raise(); });
    } else if (showing_.kind == AdKind::Rewarded) {
        Post([this] { rewardedVideoAdClicked.Raise(AdPlacement{"DefaultRewardedVideo", "Reward", 1}); });
    }
}

void LocalAdNetwork::EndShow() {
    // The kind is saved first because the reset on the next line sets it back to None, and it
    // decides which closed event to post.
    AdKind kind = showing_.kind;
    showing_ = Show{};
    if (Node* o = overlay_.get()) o->Destroy();
    overlay_ = nullptr;
    closeButton_ = nullptr;
    if (kind == AdKind::Interstitial) {
        Post([this] { interstitialAdClosed.Raise(); });
    } else if (kind == AdKind::Rewarded) {
        Post([this] { rewardedVideoAdClosed.Raise(); });
        // Fetches the next video at once, so availability returns after the load delay if the load
        // fills.
        StartRewardedLoad();
    }
}

FrameNeed LocalAdNetwork::WantsFrame() const {
    // Checked before the pause because Update delivers queued events even while paused.
    if (!outbox_.empty()) return FrameNeed::Next();
    if (paused_) return FrameNeed::None();
    // The countdown and its bar move at the full rate; once the ad has ended, only the picture's
    // pulse goes on while it waits to be closed: a decoration.
    if (showing_.kind != AdKind::None) return showing_.ended ? FrameNeed::Idle() : FrameNeed::Next();
    FrameNeed need;
    // Each running countdown asks for a frame when it runs out; the negative ones are idle.
    for (float left : {interstitialLoadLeft_, rewardedLoadLeft_, bannerLoadLeft_})
        if (left >= 0) need.Add(FrameNeed::In(left));
    return need;
}

void LocalAdNetwork::Update(float dt) {
    if (!paused_) {
        // The countdown is reduced only while it runs: with 0.5 s and steps of 0.2 it goes 0.3,
        // 0.1, -0.1 and finishes on the third step. It is then set to -1, because a result of
        // exactly 0 would still count as running.
        if (interstitialLoadLeft_ >= 0 && (interstitialLoadLeft_ -= dt) <= 0) {
            interstitialLoadLeft_ = -1;
            if (settings.failInterstitial) {
                Post([this] {
                    interstitialAdLoadFailed.Raise({kErrorTestFailure, "Interstitial load failed (ads setting)"});
                });
            } else if (!Fills()) {
                Post([this] { interstitialAdLoadFailed.Raise({kErrorNoFill, "No fill"}); });
            } else {
                // State changes before the event is queued, so a listener may show the advert
                // straight from the ready event.
                interstitialReady_ = true;
                Post([this] { interstitialAdReady.Raise(); });
            }
        }
        if (rewardedLoadLeft_ >= 0 && (rewardedLoadLeft_ -= dt) <= 0) {
            rewardedLoadLeft_ = -1;
            if (Fills()) {
                rewardedAvailable_ = true;
                Post([this] { rewardedVideoAvailabilityChanged.Raise(true); });
            } else {
                // A rewarded load without fill raises no failure event; it just tries again until
                // one fills.
                rewardedLoadLeft_ = kRewardedRetrySeconds;
            }
        }
        if (bannerLoadLeft_ >= 0 && (bannerLoadLeft_ -= dt) <= 0) {
            bannerLoadLeft_ = -1;
            // A forced failure is tested first, so it makes no random draw. Both failures carry
            // the same text, and only the code tells them apart.
            if (settings.failBanner || !Fills()) {
                int code = settings.failBanner ? kErrorTestFailure : kErrorNoFill;
                Post([this, code] { bannerAdLoadFailed.Raise({code, "Banner load failed"}); });
            } else {
                bannerLoaded_ = true;
                BuildBanner();
                ImpressionData imp = Impression("banner", "DefaultBanner", 0.0004);
                Post([this, imp] {
                    bannerAdLoaded.Raise();
                    impressionSuccess.Raise(imp);
                });
            }
        }
        if (showing_.kind != AdKind::None) {
            showing_.elapsed += dt;
            const bool denied = showing_.kind == AdKind::Rewarded &&
                                showing_.autoEnd == RewardOutcome::Deny;
            // Half the length caps the wait so a short video is also closed before its end: 5 s
            // gives min(1, 2.5) = 1 s, while 1.2 s gives 0.6 s. Testing this ahead of the normal
            // end keeps a denied video from earning a reward.
            if (denied && showing_.elapsed >= std::min(kDenyAfterSeconds, showing_.duration * 0.5f)) {
                EndShow();  // closed early: no reward
            } else if (!showing_.ended && showing_.elapsed >= showing_.duration - 1e-4f) {
                showing_.ended = true;
                if (showing_.kind == AdKind::Rewarded) {
                    ++rewardsGranted_;
                    // Queued before EndShow queues the closed event, so listeners hear of the
                    // reward first.
                    Post([this] {
                        rewardedVideoAdEnded.Raise();
                        rewardedVideoAdRewarded.Raise(AdPlacement{"DefaultRewardedVideo", "Reward", 1});
                    });
                }
                // Without an automatic outcome the finished advert stays up until PressClose.
                if (showing_.autoEnd) EndShow();
            }
            // EndShow may just have reset the show, so the kind is tested again.
            if (showing_.kind != AdKind::None) RefreshOverlay();
        }
    }
    // Runs during a pause too, and does nothing until the root node exists.
    if (root_ && --scalerSyncIn_ <= 0) SyncScaler();

    // Raise what is due; anything posted by the listeners waits for the next update.
    std::vector<std::function<void()>> due;
    // Swapping also protects the loop: a listener that posts would otherwise grow the vector being
    // walked and could invalidate its iterators.
    due.swap(outbox_);
    for (auto& fn : due) fn();
}

// --- view ------------------------------------------------------------------------------------

Node* LocalAdNetwork::ViewRoot() {
    // The root is built on first use and rebuilt if it has been destroyed.
    if (Node* r = root_.get(); r && !r->IsDestroyed()) return r;
    Engine* e = TheEngine();
    if (!e) return nullptr;
    Node* r = e->CreateNode("LocalAdNetwork");
    auto* canvas = r->AddComponent<Canvas>();
    canvas->sortingOrder = kCanvasOrder;
    canvas->overrideSorting = true;
    // Takes the last sorting layer in the list, together with the high order above.
    canvas->sortingLayer = Canvas::SortingLayers().empty() ? "Default" : Canvas::SortingLayers().back();
    r->AddComponent<CanvasScaler>();
    root_ = r;
    SyncScaler();
    return r;
}

void LocalAdNetwork::SyncScaler() {
    // Reset before the early returns, so a sync that finds nothing also waits 30 updates before
    // the next try.
    scalerSyncIn_ = 30;
    Node* r = root_.get();
    Engine* e = TheEngine();
    if (!r || !e) return;
    auto* mine = r->GetComponent<CanvasScaler>();
    if (!mine) return;
    // Follow the game's main canvas so the banner meets the strip the game keeps under it.
    for (Component* c : e->AllComponents()) {
        auto* other = dynamic_cast<CanvasScaler*>(c);
        // Skips this network's own scaler, which would otherwise match itself and end the search.
        if (!other || other == mine || other->IsDestroyed() || !other->node()) continue;
        auto* canvas = other->GetComponent<Canvas>();
        if (!canvas || canvas->isCapture || !other->node()->ActiveInHierarchy()) continue;
        // Writes only on a difference, so a scaler that already matches is left alone.
        if (mine->referenceResolution != other->referenceResolution ||
            mine->matchWidthOrHeight != other->matchWidthOrHeight) {
            mine->referenceResolution = other->referenceResolution;
            mine->SetMatch(other->matchWidthOrHeight);
        }
        // The first active scaler with a non-capture canvas is the one followed, whether or not
        // anything had to change.
        return;
    }
}

void LocalAdNetwork::BuildBanner() {
    Node* r = ViewRoot();
    Engine* e = TheEngine();
    if (!r || !e || banner_) return;
    // The anchors stretch across the full width, so the x size of 0 means no inset; the bottom
    // pivot sets the banner on the lower edge.
    Node* b = UiNode(*e, r, "AdBanner", {0, 0}, {1, 0}, {0, kBannerHeight}, {0, 0}, {0.5f, 0});
    AddImage(b, Sprite::Shape(Sprite::Kind::Rect), Palette::White, true);
    Node* line = UiNode(*e, b, "Edge", {0, 1}, {1, 1}, {0, 2}, {0, 0}, {0.5f, 1});
    AddImage(line, Sprite::Shape(Sprite::Kind::Rect), ColorHex(0x2D2A32, 0.12f));
    Node* badge = UiNode(*e, b, "Badge", {0, 0.5f}, {0, 0.5f}, {52, 32}, {24, 0}, {0, 0.5f});
    AddImage(badge, Round(10), Palette::Gold);
    Node* badgeText = UiNode(*e, badge, "Text", {0, 0}, {1, 1}, {0, 0});
    AddLabel(badgeText, "Ad", 20, Palette::Ink, true);
    Node* icon = UiNode(*e, b, "Icon", {0, 0.5f}, {0, 0.5f}, {64, 64}, {92, 0}, {0, 0.5f});
    AddImage(icon, Sprite::Emoji("🕯️"), Palette::White);
    // Starts 172 from the left and is 200 narrower than the banner, which leaves 28 free at the
    // right: on a width of 1080 it runs from 172 to 1052.
    Node* title = UiNode(*e, b, "Title", {0, 0.5f}, {1, 0.5f}, {-200, 34}, {172, 14}, {0, 0.5f});
    AddLabel(title, "Ad · Fumewick Local Network", 26, Palette::Ink, true, TextAlign::Left);
    Node* line2 = UiNode(*e, b, "Tagline", {0, 0.5f}, {1, 0.5f}, {-200, 30}, {172, -18}, {0, 0.5f});
    AddLabel(line2, "Little puzzles, big smiles", 22, Palette::SoftGrey, false, TextAlign::Left);
    RectTransform::Relayout(b);
    // A banner that loads before DisplayBanner is called is built hidden.
    b->SetActive(bannerWanted_);
    banner_ = b;
}

void LocalAdNetwork::BuildOverlay() {
    Node* r = ViewRoot();
    Engine* e = TheEngine();
    if (!r || !e) return;
    if (Node* old = overlay_.get()) old->Destroy();
    const bool rewarded = showing_.kind == AdKind::Rewarded;

    Node* o = UiNode(*e, r, "AdOverlay", {0, 0}, {1, 1}, {0, 0});
    AddImage(o, Sprite::Shape(Sprite::Kind::Rect), ColorHex(0x15121A, 0.94f), true);

    Node* tag = UiNode(*e, o, "Sponsor", {0, 1}, {0, 1}, {460, 40}, {32, -48}, {0, 0.5f});
    AddLabel(tag, "Ad · Fumewick Local Network", TypeScale::Caption, ColorHex(0xFFFFFF, 0.7f),
             false, TextAlign::Left);

    Node* card = Centered(*e, o, "Card", {600, 780}, {0, 10});
    AddImage(card, Round(36), Palette::Cream, true);
    auto* cardButton = card->AddComponent<Button>();
    // Keeps the card at full size while pressed, although all of it acts as a button.
    cardButton->pressedScale = 1;
    cardButton->AddListener([this] { PressAdvert(); });

    Node* screen = UiNode(*e, card, "Video", {0.5f, 1}, {0.5f, 1}, {536, 400}, {0, -32}, {0.5f, 1});
    AddImage(screen, Round(24), rewarded ? Palette::Teal : Palette::Coral);
    Node* pic = Centered(*e, screen, "Picture", {220, 220});
    AddImage(pic, Sprite::Emoji(kPictures[showing_.picture]), Palette::White);
    picture_ = pic;

    Node* title = UiNode(*e, card, "Title", {0.5f, 1}, {0.5f, 1}, {536, 56}, {0, -470}, {0.5f, 1});
    title_ = AddLabel(title, rewarded ? "Rewarded video" : "Sponsored",
                      TypeScale::Heading, Palette::Ink, true);
    Node* sub = UiNode(*e, card, "Subtitle", {0.5f, 1}, {0.5f, 1}, {536, 44}, {0, -530}, {0.5f, 1});
    subtitle_ = AddLabel(sub, rewarded ? "Watch to the end to earn your reward" : "Back to the puzzles in a moment",
                         TypeScale::Caption, Palette::SoftGrey);

    Node* track = UiNode(*e, card, "Track", {0.5f, 0}, {0.5f, 0}, {480, 16}, {0, 132}, {0.5f, 0});
    AddImage(track, Round(8), ColorHex(0x8A8590, 0.25f));
    Node* bar = UiNode(*e, track, "Bar", {0, 0}, {1, 1}, {0, 0});
    progress_ = AddImage(bar, Round(8), rewarded ? Palette::Teal : Palette::Coral);
    progress_->fillMethod = Image::FillMethod::Horizontal;
    progress_->fillAmount = 0;

    Node* count = UiNode(*e, card, "Countdown", {0.5f, 0}, {0.5f, 0}, {536, 48}, {0, 56}, {0.5f, 0});
    // Left empty here; RefreshOverlay writes the text before this method returns.
    countdown_ = AddLabel(count, "", TypeScale::Body, Palette::Ink, true);

    Node* close = UiNode(*e, o, "btnAdClose", {1, 1}, {1, 1}, {88, 88}, {-28, -28}, {1, 1});
    AddImage(close, Sprite::Shape(Sprite::Kind::Circle), ColorHex(0xFFFFFF, 0.92f), true);
    Node* x = UiNode(*e, close, "Text", {0, 0}, {1, 1}, {0, 0});
    AddLabel(x, "✕", 44, Palette::Ink, true);
    auto* closeButton = close->AddComponent<Button>();
    closeButton->AddListener([this] { PressClose(); });
    // A rewarded video can be closed from the start; for an interstitial RefreshOverlay reveals
    // the button once the countdown is over.
    close->SetActive(rewarded);
    closeButton_ = close;

    RectTransform::Relayout(o);
    // Must be set before RefreshOverlay, which returns at once without an overlay.
    overlay_ = o;
    RefreshOverlay();
}

void LocalAdNetwork::RefreshOverlay() {
    if (!overlay_) return;
    const bool rewarded = showing_.kind == AdKind::Rewarded;
    // Avoids dividing by zero when a length of 0 is configured.
    const float d = showing_.duration > 0 ? showing_.duration : 1;
    if (Image* p = progress_.get()) p->fillAmount = std::min(1.f, showing_.elapsed / d);
    if (Label* c = countdown_.get()) {
        if (!showing_.ended) {
            // For a 5 s video at 1.3 s, 3.7 s are left and the label shows 4.
            std::string left = Seconds(showing_.duration - showing_.elapsed);
            c->text = (rewarded ? "Reward in " : "Close in ") + left + " s";
            c->color = Palette::Ink;
        } else {
            c->text = rewarded ? "Reward earned ✓" : "Thanks for watching";
            c->color = rewarded ? Palette::Success : Palette::Ink;
        }
    }
    if (Node* pic = picture_.get()) {
        // The picture swings between 0.94 and 1.06 of its size, about once every 1.6 seconds (2π /
        // 4).
        float s = 1 + 0.06f * std::sin(showing_.elapsed * 4.0f);
        pic->localScale = {s, s, 1};
    }
    // The ActiveSelf test means the button is switched on once and not at every refresh.
    if (Node* close = closeButton_.get(); close && !close->ActiveSelf() && showing_.ended)
        close->SetActive(true);
}

}  // namespace fw
