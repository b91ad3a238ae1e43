// Contact zones. Each owner of a contact flag sits on a zone node with a trigger collider and
// keeps a public static flag that follows what touches it; drag handlers read the flag when
// a drag ends (the flag is static, so one zone of each class is live at a time). Tags and
// names are compared exactly.
//
//   Trigger        name "Lake" begins  -> _bool (stays); a node named "Play" sends it drifting
//   TriggerObj     tag "other" begins / ends -> _boolObj true / false
//   Trigger_Paint  tag "paint" begins / ends -> _boolPaint true / false
//   Trigger_Stick  name "Box" begins -> _boolBox (stays)
//   TriggerExit    first tag "other" -> _boolTrigger, hides TriggerItem and Effect, raises
//                  the usual solved flags and changes the scream after t1 seconds
//   TriggerPaint   tag "paint" -> every t + 2 s: I_Paint shown, broom stopped, _boolPlayer
//   TriggerCat     a finger going down on a collider copies `particle` at this node
// Every owner clears its flag when first enabled.
#pragma once
#include "core/Flags.h"
#include "platform/scene/Component.h"

namespace fw {
class RectTransform;
}

namespace game {

class Trigger : public fw::Component, public flags::Trigger {
    FW_CLASS(Trigger)
public:
    fw::Ref<fw::RectTransform> rect;  // kept: own UI rectangle

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;
};

class TriggerObj : public fw::Component, public flags::TriggerObj {
    FW_CLASS(TriggerObj)
public:
    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;
    void OnTriggerExit2D(const fw::Contact2D& c) override;
};

class Trigger_Paint : public fw::Component, public flags::Trigger_Paint {
    FW_CLASS(Trigger_Paint)
public:
    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;
    void OnTriggerExit2D(const fw::Contact2D& c) override;
};

class Trigger_Stick : public fw::Component, public flags::Trigger_Stick {
    FW_CLASS(Trigger_Stick)
public:
    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;
};

class TriggerExit : public fw::Component, public flags::TriggerExit {
    FW_CLASS(TriggerExit)
public:
    float t = 0;   // kept for templates; not used
    float t1 = 0;  // seconds before the scream changes
    fw::Ref<fw::Node> Scream1, Scream2, TriggerItem, Effect;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Start() override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;

private:
    fw::Routine DelayScream();
};

class TriggerPaint : public fw::Component {
    FW_CLASS(TriggerPaint)
public:
    float t = 0;  // seconds before I_Paint shows
    fw::Ref<fw::Node> I_Paint;

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void OnTriggerEnter2D(const fw::Contact2D& c) override;

private:
    fw::Routine DelayPaint();
    fw::Routine DelayPaint_1();
};

class TriggerCat : public fw::Component {
    FW_CLASS(TriggerCat)
public:
    fw::Ref<fw::Node> particle;  // copied on a hit

    void Reflect(fw::Reflector& r) override;
    void Validate(fw::ValidationReport& report) const override;
    void Drag();
};

}  // namespace game
