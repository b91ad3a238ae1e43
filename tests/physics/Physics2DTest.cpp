// Scene glue of 2D physics: trigger begin/end delivered to both nodes with the other's name
// and tag, point queries in a stable order, dynamic bodies writing back, and collider sizes
// that follow the node's scale (UI nodes in canvas units).
#include "platform/physics/Physics2D.h"

#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"

using namespace fw;

namespace {

// Global because the probes are created from the scene text, so a test has no other place to
// collect their lines. It keeps growing until cleared, so tests clear it between the moves they
// compare.
std::vector<std::string> g_contacts;

// Writes one line per contact event, in the form "Zone enter Sock/Item": own name, event, then the
// other's name and tag. A solid collision would show up as "hit" and break the exact comparisons.
class ContactProbe : public Component {
    FW_CLASS(ContactProbe)
public:
    void OnTriggerEnter2D(const Contact2D& c) override { Log("enter", c); }
    void OnTriggerExit2D(const Contact2D& c) override { Log("exit", c); }
    void OnCollisionEnter2D(const Contact2D& c) override { Log("hit", c); }

private:
    // Name and tag come from the contact itself, not through c.other, which is null once the other
    // node is destroyed.
    void Log(const char* what, const Contact2D& c) {
        g_contacts.push_back(node()->name + " " + what + " " + c.otherName + "/" + c.otherTag +
                             (c.other ? "" : " (gone)"));
    }
};
// Lets the scene text below create the probe by its type name.
FW_REGISTER(ContactProbe);

const char* kScene = R"J({
  "name": "Board",
  "children": [
    {"name": "Zone", "tag": "Basket", "pos": [3, 0],
     "collider": {"size": [2, 2], "isTrigger": true}, "components": [{"type": "ContactProbe"}]},
    {"name": "Sock", "tag": "Item", "pos": [0, 0], "collider": {"radius": 0.5, "isTrigger": true},
     "components": [{"type": "ContactProbe"}]},
    {"name": "Ui", "scale": 0.01, "pos": [-3, 0],
     "children": [{"name": "Button", "rect": {"size": [100, 100]}, "collider": true}]},
    {"name": "Ball", "pos": [0, 5], "collider": {"radius": 0.25}, "body": "Dynamic"}
  ]
})J";

struct Fixture {
    Engine engine;
    Node* board = nullptr;
    Fixture() {
        engine.AddSystem<Physics2D>();
        std::vector<std::string> errors;
        auto proto = Resources::Build(kScene, "physics.json", &errors);
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(proto) << (errors.empty() ? "" : errors[0]);
        // The prototype is released when the constructor ends; the tests work on the instance.
        board = Resources::Instantiate(proto.get(), nullptr);
        g_contacts.clear();
    }
    void Step(int frames = 3) {
        for (int i = 0; i < frames; ++i) engine.Tick(1 / 50.f);
    }
};

using Texts = std::vector<std::string>;

Texts Names(const std::vector<Node*>& nodes) {
    Texts out;
    for (Node* n : nodes) out.push_back(n->name);
    return out;
}

// The five Step calls make 15 frames, or 0.3 s. Ball falls only about 0.44 units from y = 5 in
// that time, so it never reaches Sock and adds no lines.
TEST(Physics2D, TriggersReachBothNodesWithTheOthersNameAndTag) {
    Fixture f;
    Node* sock = f.board->Find("Sock");
    Node* zone = f.board->Find("Zone");
    f.Step();
    EXPECT_TRUE(g_contacts.empty());
    sock->SetPosition({2.5f, 0.5f, 0});  // moved by hand: pushed into the world next step
    f.Step();
    EXPECT_EQ(g_contacts, (Texts{"Zone enter Sock/Item", "Sock enter Zone/Basket"}));
    g_contacts.clear();
    sock->SetPosition({0, 0, 0});
    f.Step();
    EXPECT_EQ(g_contacts, (Texts{"Zone exit Sock/Item", "Sock exit Zone/Basket"}));
    g_contacts.clear();
    sock->SetPosition({3, 0, 0});
    f.Step();
    // Drops the enter lines of the move back in, so only what the destruction causes is left.
    g_contacts.clear();
    sock->Destroy();  // a destroyed node still ends its contacts, by name
    f.Step();
    // Only Zone reports, since Sock's own probe went with its node. The sock pointer must not be
    // used after Destroy.
    EXPECT_EQ(g_contacts, (Texts{"Zone exit Sock/Item (gone)"}));
    (void)zone;
}

TEST(Physics2D, PointQueriesFollowCollidersAndScale) {
    Fixture f;
    f.Step(1);
    // Just inside Zone's corner at (4, 1); the next point, at x = 4.1, is just outside.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({3.9f, 0.9f})), Texts{"Zone"});
    EXPECT_TRUE(Physics2D::OverlapPointAll({4.1f, 0}).empty());
    // The UI button is 100 canvas units wide on a node scaled 0.01: one world unit.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({-2.55f, 0.45f})), Texts{"Button"});
    // Button's right edge is at -2.5, so -2.55 hits and -2.45 misses.
    EXPECT_TRUE(Physics2D::OverlapPointAll({-2.45f, 0}).empty());
    f.board->Find("Ui")->localScale = {0.02f, 0.02f, 1};  // the canvas grew: so did the collider
    // At scale 0.02 Button is 2 units wide and reaches x = -2. There is no Step in between, so the
    // query itself has to pick up the new scale; the moves below rely on the same.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({-2.05f, 0})), Texts{"Button"});
    // Overlapping colliders come back oldest first, each node once.
    f.board->Find("Sock")->SetPosition({3, 0, 0});
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({3, 0})), (Texts{"Zone", "Sock"}));
    f.board->Find("Zone")->SetActive(false);  // hidden: its collider leaves the world
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({3, 0})), Texts{"Sock"});
}

TEST(Physics2D, DynamicBodiesFallAndWriteBack) {
    Fixture f;
    Node* ball = f.board->Find("Ball");
    f.Step(50);  // one second
    // Free fall over 1 s is 9.81 / 2 = 4.905, which leaves y near 0.095. The tolerance covers the
    // error of about 0.1 from summing 1/50 s steps. Ball is inside Sock by then, but a trigger
    // does not hold it up.
    EXPECT_NEAR(ball->Position().y, 5 - 9.81f / 2, 0.2f);
    ball->GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Static);
    float y = ball->Position().y;
    f.Step(10);
    // Turning static must also stop the speed gained so far, or Ball would drift on.
    EXPECT_FLOAT_EQ(ball->Position().y, y);
}

}  // namespace

TEST(Physics2DIgnore, CollidersInAnIgnoredSubtreeMeetNothingAndAreNotFound) {
    fw::Engine engine;
    engine.AddSystem<fw::Physics2D>();
    fw::Node* copyRoot = engine.CreateNode("CaptureParent");
    // Set on the root before the copy is added below it, so the child is covered through its
    // parent.
    engine.HoldStill(copyRoot);
    // Both boxes are 1 by 1 at the origin, so without the ignored root the query would find two.
    auto make = [&](const char* name, fw::Node* parent) {
        fw::Node* n = engine.CreateNode(name, parent);
        auto* c = n->AddComponent<fw::BoxCollider2D>();
        c->size = {1, 1};
        c->isTrigger = true;
        return n;
    };
    make("Zone", nullptr);
    fw::Node* inCopy = make("ZoneCopy", copyRoot);
    engine.Tick(0.02f);
    auto hits = fw::Physics2D::OverlapPointAll({0, 0});
    // ASSERT, because the next line reads hits[0].
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NE(hits[0], inCopy);
}

TEST(Physics2DFall, AUiNodeMadeDynamicAtRunTimeFalls) {
    fw::Engine engine;
    engine.AddSystem<fw::Physics2D>();
    std::vector<std::string> errors;
    auto proto = fw::Resources::Build(R"({"name": "Canvas", "rect": [720, 1280], "scale": 0.01,
        "children": [{"name": "Apple", "rect": {"size": [100, 100], "pos": [0, 300]}, "collider": true}]})",
                                      "t.json", &errors);
    ASSERT_TRUE(proto) << (errors.empty() ? "" : errors[0]);
    fw::Node* canvas = fw::Resources::Instantiate(proto.get(), nullptr);
    fw::Node* apple = canvas->Find("Apple");
    // Lets the collider enter the world without a body first, so the body is added to something
    // that already exists there.
    for (int i = 0; i < 5; ++i) engine.Tick(1 / 60.f);
    const float y0 = apple->Position().y;
    auto* body = apple->AddComponent<fw::Rigidbody2D>();
    body->SetBodyType(fw::BodyType::Dynamic);
    for (int i = 0; i < 30; ++i) engine.Tick(1 / 60.f);
    // Half a second of fall is about 1.2 world units. If the fall were written back as canvas
    // units without undoing the 0.01 scale, Apple would move only about 0.012 and fail here.
    EXPECT_LT(apple->Position().y, y0 - 0.5f);
}
