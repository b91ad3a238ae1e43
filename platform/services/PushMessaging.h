// Push messaging stand-in: topic subscription and the notification permission request as
// asynchronous completions (delivered by PollServiceCompletions(), see RemoteConfig.h), and
// the device's registration token and incoming messages raised as TokenReceived and
// MessageReceived in Poll(); both polls run on the main thread once per frame. This build has no push
// server: messages are injected (Inject, InjectJson, or the inbox file the app names in the
// data folder, which Poll() checks about once a second and consumes), and the registration
// token is a random text generated on the device, made when the device first registers
// (its first topic subscription or permission request, or the first poll while automatic
// registration is on and someone listens for tokens). The token is never logged.
//
// Message JSON (the inbox holds one per line, or one JSON array of them):
//   {"from": "/topics/news", "messageId": "m1", "link": "https://...",
//    "notification": {"title": "Hi", "body": "New levels"}, "data": {"a": "1", "b": "2"}}
// Messages injected while nobody listens wait for the first MessageReceived listener.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdMediation.h"
#include "platform/services/RemoteConfig.h"

namespace fw {

// Error codes of the messaging service (ServiceError::messagingCode).
enum class MessagingError {
    None = 0,
    Unknown = 1,
    NoAccess = 2,
    InvalidTopicName = 3,
    InvalidArgument = 4,
    NotRegistered = 5,
};
// The code's name ("InvalidTopicName"); numbers outside the list give "Unknown".
const char* MessagingErrorName(int code);

struct PushNotification {
    std::string title;
    std::string body;
};

struct PushMessage {
    std::string from;       // the sender ("/topics/<topic>" for topic messages)
    std::string messageId;
    std::string link;       // a link the message carries, or empty
    std::optional<PushNotification> notification;
    std::vector<std::pair<std::string, std::string>> data;  // in the order sent

    // Reads the JSON form above; false with the reason in error.
    static bool FromJson(const std::string& text, PushMessage& out, std::string& error);
};

class PushMessaging {
public:
    // Longest topic name accepted, bytes.
    static constexpr std::size_t kMaxTopicLength = 900;
    // Polls between two looks at the inbox file.
    static constexpr int kInboxPollInterval = 60;

    PushMessaging() = default;
    ~PushMessaging();
    PushMessaging(const PushMessaging&) = delete;
    PushMessaging& operator=(const PushMessaging&) = delete;

    // The messaging service of this run.
    static PushMessaging& Default();

    // (sender, message): a message arrived. Raised in Poll() on the main thread.
    SdkEvent<const std::string&, const PushMessage&> MessageReceived;
    // (sender, token): the device's registration token arrived or changed. Raised in Poll().
    SdkEvent<const std::string&, const std::string&> TokenReceived;

    // Whether the device registers by itself (default true); off: only on the first
    // subscription or permission request.
    void SetTokenRegistrationOnInitEnabled(bool enabled) { autoRegister_ = enabled; }
    bool TokenRegistrationOnInitEnabled() const { return autoRegister_; }

    // Subscribes the device to topic ([A-Za-z0-9-_.~%], 1..900 bytes); completes in a later
    // poll, Faulted with InvalidTopicName for a bad name.
    void SubscribeAsync(const std::string& topic, TaskCallback done);
    // Asks to show notifications; completes in a later poll. The stand-in grants it unless
    // a test said otherwise (a refusal still completes: the answer is PermissionGranted()).
    void RequestPermissionAsync(TaskCallback done);

    // True while Poll has work to do by itself: a token to announce, messages waiting, an
    // inbox file that is there to be read (looked for on each call, a cheap check).
    bool WantsPolling() const;
    // Raises what is due: the new token, injected messages, the inbox file's messages.
    void Poll();

    // --- injection ------------------------------------------------------------------------
    // Queues a message for the next poll.
    void Inject(PushMessage message);
    // Parses and queues one JSON message; false (logged, nothing queued) when malformed.
    bool InjectJson(const std::string& text);
    // The inbox file (empty: none). Poll() claims it when it exists by renaming it to
    // <path>.delivered, then reads the claimed file (never through a symbolic link, at most
    // 1 MiB) and queues its messages. While a writer that opened the inbox before the claim
    // still has it open, the claimed file is read again at the next looks.
    void SetInboxFile(const std::string& path) { inbox_ = path; }
    const std::string& InboxFile() const { return inbox_; }
    // Reads the inbox file now; returns how many messages were queued.
    int ReadInbox();

    // --- state -----------------------------------------------------------------------------
    // Topics subscribed, in order.
    const std::vector<std::string>& Topics() const { return topics_; }
    bool PermissionRequested() const { return permissionRequested_; }
    bool PermissionGranted() const { return permissionGranted_; }
    // True once a token was made (the token itself is only given to TokenReceived).
    bool HasToken() const { return !token_.empty(); }
    // Messages waiting for delivery.
    std::size_t PendingMessages() const { return inboxMessages_.size(); }

    // --- tests ------------------------------------------------------------------------------
    // The next SubscribeAsync / RequestPermissionAsync faults with this code (None: clears).
    void FailNextSubscribe(MessagingError code) { failSubscribe_ = code; }
    void FailNextPermission(MessagingError code) { failPermission_ = code; }
    // Whether permission requests are granted (default true).
    void SetPermissionAnswer(bool grant) { grantPermission_ = grant; }
    // Back to the start state; listeners are kept.
    void Reset();

private:
    void Register();
    static bool IsValidTopic(const std::string& topic);

    bool autoRegister_ = true;
    std::string token_;
    bool tokenAnnounced_ = true;
    std::vector<std::string> topics_;
    bool permissionRequested_ = false;
    bool permissionGranted_ = false;
    bool grantPermission_ = true;
    MessagingError failSubscribe_ = MessagingError::None;
    MessagingError failPermission_ = MessagingError::None;
    std::vector<PushMessage> inboxMessages_;
    // An inbox claimed at a look that a writer still had open.
    struct ClaimedInbox {
        int fd = -1;
        std::string pending;        // read, not yet queued (a line still being written)
        std::size_t readBytes = 0;  // read in all (at most 1 MiB)
        int looks = 0;              // looks since the claim
        bool tooLarge = false;
    };
    // Most claimed inboxes held open for late lines; past it the oldest is read and closed.
    static constexpr std::size_t kMaxClaimedHeld = 8;
    // Reads what is new in c and queues its messages; final: also a last unended line.
    int ReadClaimed(ClaimedInbox& c, bool final);

    std::string inbox_;
    int pollsUntilInbox_ = 0;
    std::vector<ClaimedInbox> claimed_;
};

}  // namespace fw
