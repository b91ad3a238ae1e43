// A small UI scene for the tests: an engine, a main camera at z -10 seeing w x h pixels, and
// templates built from inline JSON and instantiated into the scene.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"

namespace uitest {

struct UiScene {
    fw::Engine engine;
    fw::Camera* camera = nullptr;
    std::vector<std::shared_ptr<fw::Node>> prototypes;

    explicit UiScene(int w = 720, int h = 1280) {
        fw::Node* c = engine.CreateNode("Main Camera");
        c->localPosition = {0, 0, -10};
        camera = c->AddComponent<fw::Camera>();
        camera->SetPixelSize(w, h);
    }

    // Builds the template and instantiates it under the scene root (null on a fault).
    fw::Node* Load(const std::string& json) {
        std::vector<std::string> errors;
        auto proto = fw::Resources::Build(json, "test.json", &errors);
        std::string all;
        for (auto& e : errors) all += e + "\n";
        EXPECT_TRUE(proto) << all;
        if (!proto) return nullptr;
        prototypes.push_back(proto);
        return fw::Resources::Instantiate(proto.get(), nullptr);
    }
};

// A root canvas with a scaler; children is the JSON text of its children list.
inline std::string CanvasJson(const std::string& children, float match = 0, int order = 0,
                              const std::string& name = "Canvas") {
    return R"({"name": ")" + name + R"(", "rect": {"size": [720, 1280]},
      "components": [{"type": "Canvas", "sortingOrder": )" + std::to_string(order) + R"(},
                     {"type": "CanvasScaler", "matchWidthOrHeight": )" + std::to_string(match) + R"(}],
      "children": [)" + children + "]}";
}

inline void ExpectNear(fw::Vec3 got, fw::Vec3 want, float eps, const char* what) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.z, want.z, eps) << what;
}

}  // namespace uitest
