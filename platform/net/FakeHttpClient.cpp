/*
 * Answers requests from a table of canned responses, without a network. Get only records the
 * request; Poll takes the waiting batch, builds each result with Answer and runs its callback. A
 * counter and a cancel generation keep the state right when callbacks start or cancel requests in
 * the middle of a batch.
 */
#include "platform/net/FakeHttpClient.h"

#include "platform/net/PartFile.h"

namespace fw {

void FakeHttpClient::SetResponse(const std::string& url, HttpResponse response) {
    canned_[url] = std::move(response);
}

void FakeHttpClient::SetBody(const std::string& url, const std::string& body) {
    HttpResponse r;
    r.status = 200;
    r.body = body;
    // Answer goes by ok and not by the status, so both have to be set.
    r.ok = true;
    SetResponse(url, std::move(r));
}

RequestId FakeHttpClient::Get(const std::string& url, HttpOptions opts, HttpCallback done) {
    const RequestId id = nextId_++;
    requests_.push_back(url);
    pending_.push_back(Pending{id, url, std::move(opts), std::move(done)});
    return id;
}

HttpResponse FakeHttpClient::Answer(const Pending& p) const {
    if (IsLocalSource(p.url)) return FetchLocal(p.url, p.opts);
    auto it = canned_.find(p.url);
    if (it == canned_.end()) {
        HttpResponse r;
        r.error = "no answer for " + p.url;
        return r;
    }
    // A copy, so the changes below leave the table entry intact for later requests.
    HttpResponse r = it->second;
    if (!r.ok) {
        if (r.error.empty()) r.error = "HTTP " + std::to_string(r.status);
        return r;
    }
    const bool toFile = !p.opts.destPath.empty();
    const std::size_t cap = p.opts.maxBytes ? p.opts.maxBytes
                                            : (toFile ? 0 : kDefaultMaxMemoryBytes);
    if (cap && r.body.size() > cap) {
        r.ok = false;
        r.body.clear();
        r.error = "response larger than " + std::to_string(cap) + " bytes";
        return r;
    }
    if (toFile) {
        PartFile part;
        if (!part.Open(p.opts.destPath, static_cast<long long>(r.body.size())) ||
            !part.Write(r.body.data(), r.body.size()) || !part.Commit()) {
            r.ok = false;
            r.error = part.Error();
        }
        // The body is cleared whether or not the file was written, so a request with a destination
        // never returns its bytes in memory.
        r.body.clear();
    }
    return r;
}

void FakeHttpClient::Poll() {
    if (hold_) return;
    std::deque<Pending> batch;
    batch.swap(pending_);  // requests made by callbacks wait for the next Poll
    // Keeps InFlight right during the batch: with three requests taken, it gives 2 inside the
    // first callback, plus whatever that callback asks for.
    delivering_ = batch.size();
    const unsigned generation = cancelGeneration_;
    for (Pending& p : batch) {
        // CancelAll from a callback changes the generation, so the rest of the batch, already out
        // of pending_, is dropped here.
        if (generation != cancelGeneration_) break;
        --delivering_;
        const HttpResponse r = Answer(p);
        if (p.done) p.done(r);
    }
    delivering_ = 0;
}

bool FakeHttpClient::WaitIdle(double maxSeconds) {
    // Chained requests complete too; the bound only stops a callback loop that never ends.
    for (int round = 0; round < 1000 && !hold_ && InFlight() > 0; ++round) Poll();
    return InFlight() == 0;
}

void FakeHttpClient::CancelAll() {
    pending_.clear();
    delivering_ = 0;
    ++cancelGeneration_;
}

}  // namespace fw
