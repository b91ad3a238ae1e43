// ServiceControl: starts the remote services once per run. It sets the remote
// configuration's defaults, fetches the remote values (always asking the server) and applies
// the two the game uses: "adduration", the interstitial interval (GlobalVariable::timerad),
// and "ad_inhouse", the cross-promotion list (TBcrossinstall::InitCrossAds). Once the
// platform services report their dependencies available it sets up push messaging: one
// topic subscription, the notification permission request, received messages written to the
// log and each new registration token handed to the attribution service (never logged).
// Nothing here is shown to the player. Service completions that may come from another
// thread only put work on ExecuteOnMainThread, drained in the frame update.
#pragma once
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/RemoteConfig.h"
#include "services/MainThreadQueue.h"
#include "services/ServiceSingleton.h"

namespace fw {
struct PushMessage;
}

namespace game {

class ServiceControl : public fw::Component {
    FW_CLASS(ServiceControl)
public:
    static inline fw::Ref<ServiceControl> mInstance;
    // The single remote-services component; finds it in the scene when mInstance is unset.
    static inline InstanceProperty<ServiceControl> Instance;
    // Hands the remote cross-promotion list (the ad_inhouse value) to the cross promotion;
    // false when there is none in the scene. Installed by the cross promotion.
    static inline std::function<bool(const std::string& text)> crossPromotionList;

    // The remote keys the game reads.
    static constexpr const char* AdDurationKey = "adduration";
    static constexpr const char* AdInhouseKey = "ad_inhouse";

    fw::DependencyStatus dependencyStatus = fw::DependencyStatus::UnavailableOther;
    std::string topic = "com.fumewick.game";  // every device subscribes to it
    MainThreadQueue ExecuteOnMainThread;
    // Its frame update only drains the queue.
    fw::FrameNeed WantsFrame() const override { return ExecuteOnMainThread.WantsFrame(); }

    void Reflect(fw::Reflector& r) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Sets the defaults and starts the fetch ("Fetching data...").
    void FetchData();
    // Handles the end of a fetch: logs its outcome and queues the apply step on success.
    void FetchComplete(const fw::ServiceTask& fetchTask);
    // Logs the outcome of an asynchronous service call; true only when it completed.
    bool LogTaskCompletion(const fw::ServiceTask& task, const std::string& operation);
    // Push handlers: a message arrived (logged), a registration token arrived (handed on).
    void OnMessageReceived(const std::string& sender, const fw::PushMessage& e);
    void OnTokenReceived(const std::string& sender, const std::string& token);

    // The apply step: activates the fetched values and applies the known keys.
    void ApplyRemoteValues();
    // The date-and-time text of a Unix time, UTC ("2026-12-23 14:05:09 UTC").
    static std::string DateTimeText(double unixSeconds);
    // Reads a whole number of seconds ("30", " 45 ", "-1"); false for anything else.
    static bool ParseWholeSeconds(const std::string& text, int& out);

private:
    void InitializeMessaging();

    bool duplicate_ = false;
    int messageListener_ = 0;
    int tokenListener_ = 0;
};

}  // namespace game
