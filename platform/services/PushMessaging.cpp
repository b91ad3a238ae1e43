/*
 * Turns subscription calls, injected JSON and an inbox file into queued completions and events.
 * Subscription and permission results go out through PostServiceCompletion, while Poll raises the
 * token and the messages. Messages from Inject, InjectJson and ReadInbox gather in inboxMessages_,
 * which Poll empties once MessageReceived has a listener. ReadInbox takes the inbox over by
 * renaming it, and keeps its descriptor in claimed_ for as long as a writer may still append.
 * Register makes the token, and tokenAnnounced_ keeps it from being raised twice.
 */
#include "platform/services/PushMessaging.h"

#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/core/JsonLimits.h"
#include "platform/core/Log.h"

namespace fw {

namespace {

// Largest inbox file read, bytes; a bigger one is set aside unread (and reported).
constexpr std::size_t kMaxInboxBytes = kDataJsonLimits.maxBytes;

// A member's text: strings as they are, other values as their JSON text.
std::string TextOf(const nlohmann::ordered_json& v) {
    // The number 5 gives "5", true gives "true" and null gives an empty text. The replace handler
    // matters for strings nested in arrays or objects: with the default handler, dump throws on
    // invalid UTF-8.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Builds 64 hex digits from 16 random draws of four digits, using the low 16 bits of a draw,
// lowest digit first: 0x1a2b adds "b2a1".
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

// Builds a failed task whose single error carries the messaging code, where ServiceTask::Faulted
// puts 0.
ServiceTask MessagingFault(MessagingError code, const std::string& text) {
    ServiceTask t;
    t.status = TaskStatus::Faulted;
    t.errors.push_back(ServiceError{text, true, static_cast<int>(code), {}});
    return t;
}

}  // namespace

const char* MessagingErrorName(int code) {
    switch (static_cast<MessagingError>(code)) {
        case MessagingError::None: return "None";
        case MessagingError::Unknown: return "Unknown";
        case MessagingError::NoAccess: return "NoAccess";
        case MessagingError::InvalidTopicName: return "InvalidTopicName";
        case MessagingError::InvalidArgument: return "InvalidArgument";
        case MessagingError::NotRegistered: return "NotRegistered";
    }
    // Reached by a number outside the enum, since the switch has no default case.
    return "Unknown";
}

// Stops at the first malformed part. A missing member keeps its default, but "notification" or
// "data" present as null is refused, because null is not an object. After a failure past the reset
// of out, out may hold the members read so far, so callers must go by the result.
bool PushMessage::FromJson(const std::string& text, PushMessage& out, std::string& error) {
    nlohmann::ordered_json j;
    std::string why;
    if (!ParseJson(text, kDataJsonLimits, j, &why)) {
        error = "not JSON (" + why + ")";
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

PushMessaging::~PushMessaging() {
    // ClaimedInbox holds a plain descriptor number and does not close it itself, so whoever drops
    // an entry must close it first.
    for (const ClaimedInbox& c : claimed_) ::close(c.fd);
}

PushMessaging& PushMessaging::Default() {
    static PushMessaging messaging;
    return messaging;
}

// The ranges are compared byte by byte, so non-ASCII letters fail, and so does a slash: "news"
// passes while "/topics/news" does not.
bool PushMessaging::IsValidTopic(const std::string& topic) {
    if (topic.empty() || topic.size() > kMaxTopicLength) return false;
    for (char c : topic) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.' || c == '~' || c == '%';
        if (!ok) return false;
    }
    return true;
}

// Keeps an existing token, so repeated calls are harmless to it. Clearing tokenAnnounced_ is what
// makes the next Poll with a token listener raise the new one.
void PushMessaging::Register() {
    if (!token_.empty()) return;
    token_ = NewToken();
    tokenAnnounced_ = false;
}

void PushMessaging::SubscribeAsync(const std::string& topic, TaskCallback done) {
    ServiceTask result;
    // A fault set by a test is used up by one call and takes precedence over the name check.
    // Neither failure path registers the device or changes topics_.
    if (failSubscribe_ != MessagingError::None) {
        result = MessagingFault(failSubscribe_, "the topic subscription was refused");
        failSubscribe_ = MessagingError::None;
    } else if (!IsValidTopic(topic)) {
        result = MessagingFault(MessagingError::InvalidTopicName, "the topic name is not valid");
    } else {
        Register();
        bool known = false;
        // Subscribing to a known topic again succeeds without adding a second entry.
        for (auto& t : topics_) known = known || t == topic;
        if (!known) topics_.push_back(topic);
    }
    // The lambda holds the callback and a copy of the result, not this, so a completion already
    // queued is unaffected by Reset or destruction.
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
        // The answer is fixed here, at the request; a later SetPermissionAnswer affects later
        // requests. A refusal leaves result unfaulted.
        permissionGranted_ = grantPermission_;
    }
    PostServiceCompletion([done = std::move(done), result] {
        if (done) done(result);
    });
}

bool PushMessaging::WantsPolling() const {
    if (!inboxMessages_.empty() || (!tokenAnnounced_ && TokenReceived.Count() > 0)) return true;
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined counts as absent.
    return !inbox_.empty() && std::filesystem::exists(inbox_, ec);
}

// The order lets one call do the whole chain: register, announce the token, read the inbox, then
// deliver what was just read.
void PushMessaging::Poll() {
    if (token_.empty() && autoRegister_ && TokenReceived.Count() > 0) Register();
    if (!tokenAnnounced_ && TokenReceived.Count() > 0) {
        // Marked before raising, so a listener that calls Poll again does not get the same token
        // twice.
        tokenAnnounced_ = true;
        // A local copy, so the text stays intact if a listener calls Reset, which clears token_.
        const std::string token = token_;
        TokenReceived.Raise(std::string(), token);
    }
    // The counter starts at 0, so the first poll with an inbox set looks at once. It is then set
    // to 60, and the 60th poll after that brings it back to 0 for the next look.
    if (!inbox_.empty() && --pollsUntilInbox_ <= 0) {
        pollsUntilInbox_ = kInboxPollInterval;
        ReadInbox();
    }
    if (!inboxMessages_.empty() && MessageReceived.Count() > 0) {
        std::vector<PushMessage> batch;
        // Swapped out before raising: a listener may inject messages without disturbing the loop,
        // and those wait for the next poll.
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

namespace {

// True when no process has the file open for writing any more: nothing can then be appended
// to a claimed inbox, whose name is gone. Asks for a read lease, which the system grants only
// then; where leases are not available, a claimed inbox is held for one look.
bool WritersGone(int fd, int looks) {
#ifdef F_SETLEASE
    // A read lease needs a descriptor opened read-only, as ReadInbox opens it. It is dropped again
    // at once, because only the answer is wanted.
    if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
        return true;
    }
    // EAGAIN means that the file is open for writing somewhere. Other errors fall through to the
    // count of looks.
    if (errno == EAGAIN) return false;
#endif
    return looks > 0;
}

}  // namespace

int PushMessaging::ReadClaimed(ClaimedInbox& c, bool final) {
    char buf[4096];
    ssize_t n = 0;
    // A read that returns 0 or fails ends the loop for this look; the descriptor keeps its
    // position, so the next look continues there. The limit is tested before a read, so readBytes
    // can pass it by less than one buffer.
    while (c.readBytes < kMaxInboxBytes && (n = ::read(c.fd, buf, sizeof buf)) > 0) {
        c.pending.append(buf, static_cast<std::size_t>(n));
        c.readBytes += static_cast<std::size_t>(n);
    }
    if (c.readBytes >= kMaxInboxBytes && !c.tooLarge) {
        c.tooLarge = true;
        Log::Warning("Push messaging: inbox " + inbox_ + " is larger than 1 MiB; the rest is not read");
    }
    int queued = 0;
    const std::size_t first = c.pending.find_first_not_of(" \t\r\n");
    // The sizes are equal only while nothing has been taken out of pending. That proves the
    // bracket opens the file itself, and not a leftover line after earlier messages were consumed.
    if (first != std::string::npos && c.pending[first] == '[' && c.pending.size() == c.readBytes) {
        // One JSON array of messages: read once it is whole.
        if (!final) return 0;
        nlohmann::ordered_json all;
        std::string why;
        if (!ParseJson(c.pending, kDataJsonLimits, all, &why) || !all.is_array()) {
            Log::Warning("Push messaging: inbox " + inbox_ + " is not a JSON array of messages");
        } else {
            // Elements are written back to JSON so that they pass the same checks as single lines;
            // a bad one is logged and skipped without stopping the rest.
            for (const auto& m : all)
                queued += InjectJson(m.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        }
        c.pending.clear();
        return queued;
    }
    // One message per line; a last line without its end may still be being written.
    std::size_t pos = 0;
    while (pos < c.pending.size()) {
        std::size_t end = c.pending.find('\n', pos);
        if (end == std::string::npos) {
            // Unless this is the final read, the unended tail stays in pending. With "{}\n{" the
            // first line is consumed, pos becomes 3, and "{" is kept for the next look.
            if (!final) break;
            end = c.pending.size();
        }
        const std::string line = c.pending.substr(pos, end - pos);
        // The clamp covers a last line without a newline, where end + 1 would lie beyond the text.
        pos = std::min(c.pending.size(), end + 1);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        queued += InjectJson(line);
    }
    c.pending.erase(0, pos);
    return queued;
}

int PushMessaging::ReadInbox() {
    int queued = 0;
    // Inboxes claimed at earlier looks that a writer still had open: their late lines.
    for (std::size_t i = 0; i < claimed_.size();) {
        ClaimedInbox& c = claimed_[i];
        // Writers are checked before reading, so once they are gone the read below sees their last
        // bytes. New claims are appended, so index 0 is the oldest: with nine held, that one is
        // finished and the count drops to eight, which ends the forcing.
        const bool final = WritersGone(c.fd, ++c.looks) || claimed_.size() > kMaxClaimedHeld;
        queued += ReadClaimed(c, final);
        if (final) {
            ::close(c.fd);
            // The erase moves the next entry into slot i and ends the use of c, so i stays where
            // it is.
            claimed_.erase(claimed_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (inbox_.empty()) return queued;
    // Claim first: a writer that opens the inbox from now on makes a new one, so nothing
    // appended while this one is read is lost. The claimed file is read through a descriptor
    // that refuses a symbolic link and anything but a regular file.
    const std::string claimedPath = inbox_ + ".delivered";
    // The rename replaces an earlier ".delivered" file, yet descriptors in claimed_ still refer to
    // their own files, so late lines there remain readable.
    if (std::rename(inbox_.c_str(), claimedPath.c_str()) != 0) {
        // ENOENT is the ordinary case of no inbox having been written, so it is not logged.
        if (errno != ENOENT) Log::Warning("Push messaging: cannot claim the inbox " + inbox_ + "; not read");
        return queued;
    }
    // O_NONBLOCK keeps the open from waiting for a writer if the path is a FIFO; fstat then turns
    // the FIFO away.
    const int fd = ::open(claimedPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Warning("Push messaging: inbox " + inbox_ + " is not a plain file; not read");
        if (fd >= 0) ::close(fd);
        return queued;
    }
    // Checks the size at the time of the claim. ReadClaimed keeps its own count because the file
    // can still grow afterwards.
    if (static_cast<unsigned long long>(st.st_size) > kMaxInboxBytes) {
        Log::Warning("Push messaging: inbox " + inbox_ + " is larger than 1 MiB; not read");
        ::close(fd);
        return queued;
    }
    ClaimedInbox c;
    c.fd = fd;
    queued += ReadClaimed(c, false);
    if (WritersGone(fd, 0)) {
        // A second read is needed: a writer may have appended between the first read and the
        // check, and an unended last line or an array is only accepted now.
        queued += ReadClaimed(c, true);
        ::close(fd);
    } else {
        claimed_.push_back(std::move(c));  // read again at the next look
    }
    return queued;
}

void PushMessaging::Reset() {
    // Descriptors are closed before the list is cleared, since the entries would not do it.
    // Completions already posted are not withdrawn.
    for (const ClaimedInbox& c : claimed_) ::close(c.fd);
    claimed_.clear();
    autoRegister_ = true;
    token_.clear();
    // True together with an empty token means that there is nothing to announce, until Register
    // makes a token.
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
