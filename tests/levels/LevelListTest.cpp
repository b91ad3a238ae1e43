// The list of level scripts and the family rules that read their constants from templates.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "levels/item_drop/ItemDropLevel.h"
#include "levels/touch/PinchScaleLevel.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Registry.h"
#include "tests/behaviours/BehaviourFixture.h"

namespace {

// Level 14 and 36..300 have scripts; no other Level_<n> class exists, and each of those
// templates puts its own class on its root (a template naming an unknown class fails the
// asset check; a second registration of one name aborts at start-up).
TEST(LevelList, EveryScriptedLevelIsRegisteredAndItsTemplateUsesIt) {
    std::set<int> want{14};
    for (int n = 36; n <= 300; ++n) want.insert(n);
    std::set<int> registered;
    static const std::regex name("Level_([0-9]+)");
    for (const std::string& c : fw::Registry::Get().Names()) {
        std::smatch m;
        if (std::regex_match(c, m, name)) registered.insert(std::stoi(m[1]));
    }
    EXPECT_EQ(registered, want);
    for (int n : want) {
        const std::string cls = "Level_" + std::to_string(n);
        std::ifstream f(fw::Resources::FilePath("Levels/" + cls));
        nlohmann::json j = nlohmann::json::parse(f, nullptr, false);
        ASSERT_TRUE(j.is_object()) << cls;
        bool found = false;
        for (auto& c : j.value("components", nlohmann::json::array()))
            found |= c.value("type", "") == cls;
        EXPECT_TRUE(found) << cls << "'s template does not put " << cls << " on its root";
    }
}

class FamilyRule : public behaviour_test::BehaviourFixture {
protected:
    // Builds level n's template and returns its script component.
    template <class T>
    T* Level(int n) {
        fw::Node* root = Build(R"({"use": "Levels/Level_)" + std::to_string(n) + R"("})");
        return root ? root->GetComponent<T>() : nullptr;
    }
};

// The item-drop rule reads the reach of the target from the template: Level_97's generous
// 1.2 takes a drop 1 world unit away, the common 0.86 of Level_88 does not.
TEST_F(FamilyRule, ItemDropReachComesFromTheTemplate) {
    for (auto [n, solved] : {std::pair{97, true}, std::pair{88, false}}) {
        auto* level = Level<game::ItemDropLevel>(n);
        ASSERT_TRUE(level) << n;
        Frame();
        level->Item->SetPosition(level->Pos->Position() + fw::Vec3{1, 0, 0});
        level->EndDrag();
        EXPECT_EQ(level->boolItem, solved) << "Level_" << n;
    }
}

// The pinch rule reads its gesture from the template: Level_264 grows, Level_269 shrinks.
TEST_F(FamilyRule, PinchGestureComesFromTheTemplate) {
    EXPECT_TRUE(Level<game::PinchScaleLevel>(264)->grow);
    EXPECT_FALSE(Level<game::PinchScaleLevel>(269)->grow);
}

}  // namespace
