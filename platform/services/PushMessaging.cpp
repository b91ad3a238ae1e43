/*
 * Turns injected or file-borne JSON into push messages and stands in for device registration.
 * Subscriptions and permission requests change state at once and post their outcome as a
 * completion; the first one that succeeds also creates the token. Text from a caller or the inbox
 * goes through FromJson into one queue, and Poll empties it into MessageReceived. Poll must be
 * called repeatedly for tokens and messages to reach listeners, and neither is raised while its
 * event has no listener.
 */
#include "platform/services/PushMessaging.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <sys/stat.h>

#include "platform/core/Log.h"

namespace fw {

namespace {

// Largest inbox file read, bytes; a bigger one is left alone (and reported once).
constexpr std::size_t kMaxInboxBytes = 1024 * 1024;

// A member's text: strings as they are, other values as their JSON text.
std::string TextOf(const nlohmann::ordered_json& v) {
    // The string case comes first because dump() would add quotes and escapes: "hi" stays hi,
    // while 5 becomes 5 and {"a":1} becomes {"a":1}. The replace handler keeps invalid UTF-8 from
    // throwing.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Each of the 16 draws gives four hex digits, lowest nibble first, so a draw ending in 0x1a2b adds
// "b2a1". The result is 64 characters and never empty, which matters because an empty token means
// unregistered.
std::string NewToken() {
    std::random_device rd;
    static const char* kHex = "0123456789abcdef";
    std::string t;
    t.reserve(64);
    for (int i = 0; i < 16; ++i) {
        unsigned v = rd();
        for (int k = 0; k < 4; ++k) {
            t += kHex[v & 0xf];
            v >>= 4;
        }
    }
    return t;
}

ServiceTask MessagingFault(MessagingError code, const std::string& text) {
    ServiceTask t;
    t.status = TaskStatus::Faulted;
    t.errors.push_back(ServiceError{text, true, static_cast<int>(code), {}});
    return t;
}

}  // namespace

const char* MessagingErrorName(int code) {
    // MessagingError has int as its underlying type, so casting a number outside the list is well
    // defined; it matches no case and reaches the final return.
    switch (static_cast<MessagingError>(code)) {
        case MessagingError::None: return "None";
        case MessagingError::Unknown: return "Unknown";
        case MessagingError::NoAccess: return "NoAccess";
        case MessagingError::InvalidTopicName: return "InvalidTopicName";
        case MessagingError::InvalidArgument: return "InvalidArgument";
        case MessagingError::NotRegistered: return "NotRegistered";
    }
    return "Unknown";
}

// Parsing runs with exceptions off, so bad text comes back as a discarded value. Once the root is
// known to be an object, out is cleared and filled in place: a later failure on "notification" or
// "data" leaves it partly filled, so use it only when the result is true.
bool PushMessage::FromJson(const std::string& text, PushMessage& out, std::string& error) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not JSON";
        return false;
    }
    // ordered_json keeps the data pairs in the order they were written.
    if (!j.is_object()) {
        error = "a message is a JSON object";
        return false;
    }
    out = PushMessage{};
    if (j.contains("from")) out.from = TextOf(j["from"]);
    if (j.contains("messageId")) out.messageId = TextOf(j["messageId"]);
    if (j.contains("link")) out.link = TextOf(j["link"]);
    if (j.contains("notification")) {
        const auto& n = j["notification"];
        if (!n.is_object()) {
            error = "\"notification\" is not an object";
            return false;
        }
        PushNotification note;
        if (n.contains("title")) note.title = TextOf(n["title"]);
        if (n.contains("body")) note.body = TextOf(n["body"]);
        out.notification = note;
    }
    if (j.contains("data")) {
        const auto& d = j["data"];
        if (!d.is_object()) {
            error = "\"data\" is not an object";
            return false;
        }
        for (auto it = d.begin(); it != d.end(); ++it) out.data.emplace_back(it.key(), TextOf(it.value()));
    }
    return true;
}

PushMessaging& PushMessaging::Default() {
    static PushMessaging messaging;
    return messaging;
}

bool PushMessaging::IsValidTopic(const std::string& topic) {
    if (topic.empty() || topic.size() > kMaxTopicLength) return false;
    // Explicit ASCII ranges keep the test independent of the locale. "news" passes; "/topics/news"
    // fails on the slash, and so does any non-ASCII byte.
    for (char c : topic) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.' || c == '~' || c == '%';
        if (!ok) return false;
    }
    return true;
}

void PushMessaging::Register() {
    // An existing token is kept, so repeated requests neither change it nor announce it again.
    if (!token_.empty()) return;
    token_ = NewToken();
    tokenAnnounced_ = false;
}

void PushMessaging::SubscribeAsync(const std::string& topic, TaskCallback done) {
    ServiceTask result;
    // A planned failure wins over the name check and is used up by this call, leaving topics and
    // token untouched.
    if (failSubscribe_ != MessagingError::None) {
        result = MessagingFault(failSubscribe_, "the topic subscription was refused");
        failSubscribe_ = MessagingError::None;
    } else if (!IsValidTopic(topic)) {
        result = MessagingFault(MessagingError::InvalidTopicName, "the topic name is not valid");
    } else {
        Register();
        bool known = false;
        // Subscribing again to a known topic still completes without a fault but adds no second
        // entry.
        for (auto& t : topics_) known = known || t == topic;
        if (!known) topics_.push_back(topic);
    }
    // The lambda owns copies of the outcome and callback and does not capture this, so later state
    // changes cannot alter what is reported.
    PostServiceCompletion([done = std::move(done), result] {
        if (done) done(result);
    });
}

void PushMessaging::RequestPermissionAsync(TaskCallback done) {
    ServiceTask result;
    if (failPermission_ != MessagingError::None) {
        result = MessagingFault(failPermission_, "the permission request failed");
        failPermission_ = MessagingError::None;
    } else {
        Register();
        permissionRequested_ = true;
        // A refusal is an ordinary answer, not a fault: the task completes normally and only this
        // flag shows it.
        permissionGranted_ = grantPermission_;
    }
    PostServiceCompletion([done = std::move(done), result] {
        if (done) done(result);
    });
}

void PushMessaging::Poll() {
    if (token_.empty() && autoRegister_ && TokenReceived.Count() > 0) Register();
    if (!tokenAnnounced_ && TokenReceived.Count() > 0) {
        // Marked before raising, and the token is copied, so a listener that calls Poll or Reset
        // causes neither a second announcement nor a dangling reference.
        tokenAnnounced_ = true;
        const std::string token = token_;
        TokenReceived.Raise(std::string(), token);
    }
    // The counter starts at 0, so the first poll with an inbox set reads at once; it then restarts
    // at 60 and the next look comes 60 polls later. Reading before delivery lets new messages go
    // out in this same poll.
    if (!inbox_.empty() && --pollsUntilInbox_ <= 0) {
        pollsUntilInbox_ = kInboxPollInterval;
        ReadInbox();
    }
    if (!inboxMessages_.empty() && MessageReceived.Count() > 0) {
        std::vector<PushMessage> batch;
        // Swapping the queue out lets listeners inject messages during the loop without
        // invalidating it; those wait for the next poll.
        batch.swap(inboxMessages_);
        for (const PushMessage& m : batch) MessageReceived.Raise(m.from, m);
    }
}

void PushMessaging::Inject(PushMessage message) { inboxMessages_.push_back(std::move(message)); }

bool PushMessaging::InjectJson(const std::string& text) {
    PushMessage m;
    std::string error;
    if (!PushMessage::FromJson(text, m, error)) {
        Log::Warning("Push messaging: injected message ignored: " + error);
        return false;
    }
    Inject(std::move(m));
    return true;
}

int PushMessaging::ReadInbox() {
    if (inbox_.empty()) return 0;
    struct stat st {};
    if (::stat(inbox_.c_str(), &st) != 0) return 0;
    // Directories, pipes and devices are skipped; opening a pipe could block the frame.
    if (!S_ISREG(st.st_mode)) return 0;
    if (static_cast<unsigned long long>(st.st_size) > kMaxInboxBytes) {
        Log::Warning("Push messaging: inbox " + inbox_ + " is larger than 1 MiB; not read");
        std::rename(inbox_.c_str(), (inbox_ + ".delivered").c_str());
        return 0;
    }
    std::ifstream in(inbox_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    in.close();
    // Consumed: a message is delivered once, however often the inbox is looked at.
    if (std::rename(inbox_.c_str(), (inbox_ + ".delivered").c_str()) != 0) {
        // The text already read is dropped here, since a file still in place would be queued again
        // at every look.
        Log::Warning("Push messaging: cannot move the inbox " + inbox_ + " aside; not read");
        return 0;
    }
    const std::string text = ss.str();
    int queued = 0;
    // One JSON array of messages, or one message per line.
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && text[first] == '[') {
        nlohmann::ordered_json all = nlohmann::ordered_json::parse(text, nullptr, false);
        if (all.is_discarded() || !all.is_array()) {
            Log::Warning("Push messaging: inbox " + inbox_ + " is not a JSON array of messages");
            return 0;
        }
        // Elements are handled one by one, so a malformed one adds 0 to the count and the rest are
        // still queued.
        for (const auto& m : all) queued += InjectJson(m.dump(-1, ' ', false,
                                                              nlohmann::ordered_json::error_handler_t::replace));
        return queued;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Blank lines are skipped, including the lone "\r" left by Windows line endings, so they
        // log no warning.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        queued += InjectJson(line);
    }
    return queued;
}

void PushMessaging::Reset() {
    autoRegister_ = true;
    token_.clear();
    // True with an empty token means nothing to announce; false would make the next Poll raise an
    // empty token.
    tokenAnnounced_ = true;
    topics_.clear();
    permissionRequested_ = permissionGranted_ = false;
    grantPermission_ = true;
    failSubscribe_ = failPermission_ = MessagingError::None;
    inboxMessages_.clear();
    inbox_.clear();
    pollsUntilInbox_ = 0;
}

}  // namespace fw
