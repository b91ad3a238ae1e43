/*
 * Walks a node tree to collect its graphics with their pixel transform, opacity, tint and clip,
 * then either draws them in sorted order or turns them into a list of hit nodes. Visit fills the
 * batches, Sorted orders them, and Emit passes them to the renderer, while RaycastUI reads the
 * same order backwards. Render reuses the Walk in walk_ and must Reset it first; captures and hit
 * tests build their own, so a capture started from inside a Draw leaves the frame's batches
 * intact. Emit finishes by copying the counters to stats_, which hit tests leave alone.
 */
#include "platform/ui/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Palette.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {
SceneRenderer* g_current = nullptr;
constexpr float kWorldCanvasUnit = 0.01f;  // world units per canvas unit at the reference size
// Visit collects graphics into a fixed array of this size, so a node's ninth and later graphics
// are neither drawn nor hit.
constexpr int kMaxGraphicsPerNode = 8;

// Event systems hit what this renderer draws on top, over the current engine's scene.
struct DefaultRaycasterInstaller {
    // Runs during static initialization. The engine is looked up at each call rather than
    // captured, so a query made while there is none returns no hits.
    DefaultRaycasterInstaller() {
        EventSystem::SetDefaultRaycaster([](Vec2 p) -> std::vector<Node*> {
            Engine* e = Engine::TryGet();
            if (!e) return {};
            return SceneRenderer::RaycastUI(e->Root(), p);
        });
    }
} g_defaultRaycaster;
}  // namespace

struct SceneRenderer::Walk {
    struct Item {
        Graphic* graphic;
        Node* node;
        Affine px;
        float alpha;
        Color tint;
        float canvasUnit;
        // Index into clips, or -1 for no mask. An index stays valid when clips grows and
        // reallocates, which a pointer would not.
        int clip;
    };
    struct Batch {
        int rank = 0, order = 0;
        std::vector<Item> items;
    };
    // Passed to Visit by value, so what a node changes here reaches its descendants but not its
    // siblings.
    struct State {
        Affine world;             // the parent's world transform
        Affine adjust;            // pixel-space adjustment (pressed buttons)
        Affine viewM;             // world -> pixels of the current camera
        float groupAlpha = 1;
        // Opacity from disabled buttons, kept apart from groupAlpha because a group with
        // ignoreParentGroups replaces groupAlpha and must not undo the fading.
        float fade = 1;
        bool blocks = true;
        int clip = -1;
        bool inCanvas = false;
        int rank = 0, order = 0;
        float canvasUnit = kWorldCanvasUnit;
        const Graphic* tintTarget = nullptr;
        Color tint{1, 1, 1, 1};
    };

    bool raycast = false;
    Vec2 point;
    Rect screen;
    bool captureMode = false;
    Node* captureRoot = nullptr;
    bool syncCameras = false;
    int outW = 0, outH = 0;
    std::vector<Batch> batches;
    // Number of batches in use. Entries past it are leftovers kept for their storage, so loops
    // must stop here and not at batches.size().
    size_t batchCount = 0;
    std::vector<Rect> clips;
    std::vector<size_t> sorted;
    SceneRenderStats stats;

    void Reset() {
        // Empties the item lists but keeps the Batch objects, so later frames reuse the memory
        // already allocated.
        for (size_t i = 0; i < batchCount; ++i) batches[i].items.clear();
        batchCount = 0;
        clips.clear();
        stats = {};
    }

    // Compares with the last batch only. Orders met as 0, 5, 0 therefore give three batches, which
    // Sorted puts in the sequence first, third, second. The returned reference holds only until
    // the next call, since emplace_back may move the batches.
    Batch& BatchFor(int rank, int order) {
        if (batchCount > 0) {
            Batch& last = batches[batchCount - 1];
            if (last.rank == rank && last.order == order) return last;
        }
        if (batchCount == batches.size()) batches.emplace_back();
        Batch& b = batches[batchCount++];
        b.rank = rank;
        b.order = order;
        b.items.clear();
        return b;
    }

    // Batches in drawing order: by (layer, order), ties in tree order.
    const std::vector<size_t>& Sorted() {
        sorted.resize(batchCount);
        for (size_t i = 0; i < batchCount; ++i) sorted[i] = i;
        // Sorts indices so the batches and their item vectors stay in place. The sort has to be
        // stable, because equal keys must keep the order in which the tree was walked.
        std::stable_sort(sorted.begin(), sorted.end(), [this](size_t a, size_t b) {
            const Batch& x = batches[a];
            const Batch& y = batches[b];
            return x.rank != y.rank ? x.rank < y.rank : x.order < y.order;
        });
        return sorted;
    }

    void Visit(Node* n, State s) {
        if (n->IsDestroyed()) return;
        bool isCaptureRoot = captureMode && n == captureRoot;
        // The root of a capture is drawn even when it is inactive itself; its descendants still
        // have to be active.
        if (!n->ActiveSelf() && !isCaptureRoot) return;

        Graphic* graphics[kMaxGraphicsPerNode];
        int graphicCount = 0;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Mask* mask = nullptr;
        Button* button = nullptr;
        RectTransform* rt = nullptr;
        for (auto& cp : n->Components()) {
            Component* c = cp.get();
            if (c->IsDestroyed()) continue;
            // The families the classes declare stand in for dynamic_cast (every frame, every node).
            const uint32_t f = c->FamilyBits();
            if (f & kFamilyGraphic) {
                if (graphicCount < kMaxGraphicsPerNode) graphics[graphicCount++] = static_cast<Graphic*>(c);
            } else if (f & kFamilyRectTransform) {
                if (!rt) rt = static_cast<RectTransform*>(c);
            } else if (f & kFamilyCanvas) {
                canvas = static_cast<Canvas*>(c);
            } else if (f & kFamilyCanvasGroup) {
                group = static_cast<CanvasGroup*>(c);
            } else if (f & kFamilyMask) {
                mask = static_cast<Mask*>(c);
            } else if (f & kFamilyButton) {
                button = static_cast<Button*>(c);
            }
        }

        if (canvas && canvas->enabled()) {
            if (canvas->isCapture && !isCaptureRoot) return;  // drawn only by its capture
            if (!s.inCanvas) {
                // A capture keeps the view that RenderTo framed, so the canvas's own camera and
                // placement are left out of it.
                if (!captureMode) {
                    Camera* cam = canvas->RenderCamera();
                    if (syncCameras && cam && (cam->PixelWidth() != outW || cam->PixelHeight() != outH))
                        cam->SetPixelSize(outW, outH);
                    canvas->Place();
                    s.viewM = (cam ? cam->View() : Camera::DefaultView()).WorldToPixelMatrix();
                }
                // From here on nested canvases take the other branch: they keep this camera and
                // change the sorting only if they override it.
                s.inCanvas = true;
                s.canvasUnit = 1;
                s.rank = canvas->SortingLayerRank();
                s.order = canvas->sortingOrder;
            } else if (canvas->overrideSorting) {
                s.rank = canvas->SortingLayerRank();
                s.order = canvas->sortingOrder;
            }
        }

        Affine world = s.world * n->LocalMatrix();
        // Read from right to left: local to world, world to pixels, then the shrinking of any
        // pressed buttons above.
        Affine px = s.adjust * s.viewM * world;

        if (button && button->enabled()) {
            if (!button->IsInteractable()) {
                s.fade *= button->disabledAlpha;
            } else if (button->IsPressed() && rt) {
                Rect lr = rt->LocalRect();
                Vec2 c = px.Apply(Vec3{lr.x + lr.w * 0.5f, lr.y + lr.h * 0.5f, 0}).xy();
                // Scales by k about the rectangle's pixel centre c, since x * k + c * (1 - k)
                // leaves c where it is. With k = 0.9 and c.x = 200, tx is 20: 200 stays at 200 and
                // 300 moves to 290.
                float k = button->pressedScale;
                Affine sc;
                sc.a = k;
                sc.d = k;
                sc.tx = c.x * (1 - k);
                sc.ty = c.y * (1 - k);
                // s.adjust carries the shrinking to the descendants, while px, already computed
                // above, needs it separately for this node's own graphics. Hit tests use the same
                // px, so the area that can be hit shrinks too.
                s.adjust = sc * s.adjust;
                px = sc * px;
                // The tint is matched by pointer when the graphics are collected, so the target
                // may be this node's graphic or one further down.
                s.tintTarget = button->TargetGraphic();
                s.tint = button->pressedColor;
            }
        }
        if (group && group->enabled()) {
            if (group->ignoreParentGroups) {
                s.groupAlpha = group->alpha;
                s.blocks = group->blocksRaycasts;
            } else {
                s.groupAlpha *= group->alpha;
                // Once a group stops blocking, everything below stays unhittable until a group
                // with ignoreParentGroups starts afresh.
                s.blocks = s.blocks && group->blocksRaycasts;
            }
        }
        float alpha = s.groupAlpha * s.fade;
        // Hit tests carry on through faded subtrees, because there blocksRaycasts decides and not
        // opacity.
        if (!raycast && alpha <= 0.001f) return;  // nothing below can show

        // Affects drawing only: a mask's hidden graphic can still be hit.
        bool hideOwn = mask && mask->enabled() && !mask->showGraphic;
        for (int i = 0; i < graphicCount; ++i) {
            Graphic* g = graphics[i];
            if (!g->enabled()) continue;
            if (raycast) {
                if (!s.inCanvas || !g->raycastTarget || !s.blocks) continue;
                if (s.clip >= 0 && !clips[s.clip].Contains(point)) continue;
                // Bringing the point into the node's local space lets a plain rectangle test work
                // for rotated and scaled nodes.
                Vec2 local = px.Inverse().Apply(Vec3{point.x, point.y, 0}).xy();
                if (!g->RaycastRect().Contains(local)) continue;
                BatchFor(s.rank, s.order).items.push_back({g, n, px, alpha, {}, s.canvasUnit, s.clip});
                continue;
            }
            ++stats.graphics;
            if (hideOwn || g->color.a <= 0) {
                ++stats.culled;
                continue;
            }
            Rect bounds = DrawContext::Bounds(px, g->LocalBounds());
            // The innermost clip is enough, as it was already intersected with the clips around it
            // and with the screen.
            const Rect& area = s.clip >= 0 ? clips[s.clip] : screen;
            if (!Overlaps(bounds, area)) {
                ++stats.culled;
                continue;
            }
            Color tint = g == s.tintTarget ? s.tint : Color{1, 1, 1, 1};
            BatchFor(s.rank, s.order).items.push_back({g, n, px, alpha, tint, s.canvasUnit, s.clip});
        }

        // Comes after the node's own graphics, so a mask clips its children but not itself. A Rect
        // cannot be rotated, so a rotated mask clips to the upright rectangle around it.
        if (mask && mask->enabled() && rt) {
            Rect mb = DrawContext::Bounds(px, rt->LocalRect());
            Rect clipped = Intersect(s.clip >= 0 ? clips[s.clip] : screen, mb);
            if (clipped.w <= 0 || clipped.h <= 0) return;  // nothing below can show or be hit
            clips.push_back(clipped);
            s.clip = static_cast<int>(clips.size()) - 1;
        }

        s.world = world;
        // Children come after their parent's graphics and in sibling order, so within one sorting
        // order later nodes are drawn on top.
        const auto& kids = n->Children();
        for (size_t i = 0; i < kids.size(); ++i) Visit(kids[i].get(), s);
    }
};

SceneRenderer::SceneRenderer(Renderer& renderer)
    : renderer_(renderer), walk_(std::make_unique<Walk>()), previous_(g_current) {
    g_current = this;
}

SceneRenderer::~SceneRenderer() {
    // Hands back to the renderer that was current before, unless a newer one has taken over since.
    if (g_current == this) g_current = previous_;
}

SceneRenderer* SceneRenderer::Current() { return g_current; }

void SceneRenderer::Emit(Walk& w) {
    DrawContext ctx;
    ctx.renderer = &renderer_;
    int current = -1;
    for (size_t bi : w.Sorted()) {
        for (auto& it : w.batches[bi].items) {
            // The clip is switched only when it changes between items. One pushed level is enough
            // because nested masks are already intersected, and the last one is popped after the
            // loop so that no clip outlives the call.
            if (it.clip != current) {
                if (current >= 0) renderer_.PopClip();
                if (it.clip >= 0) renderer_.PushClip(w.clips[it.clip]);
                current = it.clip;
            }
            ctx.pixel = it.px;
            ctx.alpha = it.alpha;
            ctx.tint = it.tint;
            ctx.canvasUnit = it.canvasUnit;
            ctx.clip = it.clip >= 0 ? w.clips[it.clip] : w.screen;
            it.graphic->Draw(ctx);
            ++w.stats.drawn;
        }
    }
    if (current >= 0) renderer_.PopClip();
    w.stats.batches = static_cast<int>(w.batchCount);
    stats_ = w.stats;
}

void SceneRenderer::Render(Node* root) {
    if (!root || !renderer_.IsReady()) return;
    Walk& w = *walk_;
    w.Reset();
    w.raycast = false;
    w.captureMode = false;
    w.captureRoot = nullptr;
    w.outW = renderer_.Width();
    w.outH = renderer_.Height();
    // While the renderer draws into an offscreen target, the cameras keep the size they have for
    // the real output.
    w.syncCameras = !renderer_.InTarget();
    w.screen = {0, 0, static_cast<float>(w.outW), static_cast<float>(w.outH)};
    Camera* cam = Camera::Main();
    if (w.syncCameras && cam && (cam->PixelWidth() != w.outW || cam->PixelHeight() != w.outH))
        cam->SetPixelSize(w.outW, w.outH);
    Walk::State s;
    // Used for nodes outside any canvas; Visit replaces it when it enters an outermost canvas.
    s.viewM = (cam ? cam->View() : Camera::DefaultView()).WorldToPixelMatrix();
    w.Visit(root, s);
    Emit(w);
}

void SceneRenderer::RenderFrame(Node* root) {
    Camera* cam = Camera::Main();
    // The frame is begun before root is checked, so a null root still gives a cleared picture.
    renderer_.BeginFrame(cam ? cam->backgroundColor : Palette::Cream);
    Render(root);
}

bool SceneRenderer::RenderToRGB24(Node* root, int w, int h, Color clear, std::vector<uint8_t>& out) {
    return RenderTo(root, w, h, clear, false, out);
}

bool SceneRenderer::RenderToRGBA32(Node* root, int w, int h, std::vector<uint8_t>& out) {
    return RenderTo(root, w, h, Color{0, 0, 0, 0}, true, out);
}

bool SceneRenderer::RenderTo(Node* root, int w, int h, Color clear, bool alpha,
                             std::vector<uint8_t>& out) {
    if (!root || w < 1 || h < 1 || !renderer_.IsReady()) return false;
    Camera* cam = Camera::Main();
    float ortho = cam ? cam->orthographicSize : 6.4f;
    // Has to come before the corners are read below, since the framing is measured from the fitted
    // canvas.
    if (auto* canvas = root->GetComponent<Canvas>()) canvas->Fit(w, h, ortho, nullptr);

    // Frame the subtree's rectangle (its canvas) so it fills the target.
    CameraView view;
    view.width = w;
    view.height = h;
    if (auto* rt = root->GetComponent<RectTransform>()) {
        Vec3 c[4];
        rt->GetWorldCorners(c);
        Vec3 mid = (c[0] + c[2]) * 0.5f;
        float worldH = Distance(c[0], c[1]), worldW = Distance(c[1], c[2]);
        // Half the world height that shows the whole rectangle, whichever side is tighter. For a
        // 400 x 200 target and a rectangle 8 wide and 3 high, the height needs 1.5 and the width 4
        // * 200 / 400 = 2, so half is 2 and the view spans 8 x 4.
        float half = std::max(worldH * 0.5f, worldW * 0.5f * static_cast<float>(h) / static_cast<float>(w));
        view.center = mid.xy();
        view.z = mid.z - 10;
        // A rectangle with no size keeps the default orthoSize, which avoids a view of zero
        // height.
        if (half > 1e-6f) view.orthoSize = half;
    } else {
        Vec3 p = root->Position();
        view.center = p.xy();
        view.z = p.z - 10;
        view.orthoSize = ortho;
    }

    // Once the target has begun, nothing below may return before EndTarget or EndTargetRGBA32 has
    // closed it.
    if (!renderer_.BeginTarget(w, h, clear)) return false;
    Walk cw;
    cw.captureMode = true;
    cw.captureRoot = root;
    cw.outW = w;
    cw.outH = h;
    cw.screen = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    Walk::State s;
    // The walk starts in the middle of the tree, so the transforms above root have to be supplied
    // here.
    if (Node* p = root->Parent()) s.world = p->WorldMatrix();
    s.viewM = view.WorldToPixelMatrix();
    cw.Visit(root, s);
    Emit(cw);
    int ow = 0, oh = 0;
    bool ok = alpha ? renderer_.EndTargetRGBA32(out, ow, oh) : renderer_.EndTarget(out, ow, oh);
    if (!ok) Log::Error("Capture: the offscreen picture could not be read back");
    // A picture of another size than asked for also counts as failure, though only a failed
    // read-back is logged.
    return ok && ow == w && oh == h;
}

std::vector<Node*> SceneRenderer::RaycastUI(Node* sceneRoot, Vec2 screenPx) {
    std::vector<Node*> hits;
    if (!sceneRoot) return hits;
    Walk w;
    w.raycast = true;
    w.point = screenPx;
    // Wide enough that a mask's clip is limited by the masks around it and not by the output size.
    w.screen = {-1e9f, -1e9f, 2e9f, 2e9f};
    Camera* cam = Camera::Main();
    Walk::State s;
    s.viewM = (cam ? cam->View() : Camera::DefaultView()).WorldToPixelMatrix();
    w.Visit(sceneRoot, s);
    const auto& order = w.Sorted();
    // What is drawn last lies on top, so batches and items are both read from the end. A node with
    // several graphics under the point is listed once, at the place of its topmost one.
    for (size_t i = order.size(); i-- > 0;) {
        const auto& items = w.batches[order[i]].items;
        for (size_t k = items.size(); k-- > 0;) {
            Node* n = items[k].node;
            if (std::find(hits.begin(), hits.end(), n) == hits.end()) hits.push_back(n);
        }
    }
    return hits;
}

bool SceneRenderer::IsPointerOverUI(Node* sceneRoot, Vec2 screenPx) {
    return !RaycastUI(sceneRoot, screenPx).empty();
}

}  // namespace fw
