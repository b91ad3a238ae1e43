// LruCache: values keyed by string, most recently used first, bounded by the sum of the
// costs given at insertion (pixel bytes for textures, 1 per entry for layouts). Beyond the
// cap the least recently used entries are dropped, each through the eviction function, but
// never the entry just inserted. Not thread-safe; the renderers use it on the main thread.
#pragma once
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace fw {

template <class V>
class LruCache {
public:
    using Evict = void (*)(V&);  // called for each value dropped (null: nothing to free)
    explicit LruCache(size_t capacity, Evict evict) : cap(capacity), onEvict(evict) {}
    ~LruCache() { Clear(); }

    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value under key, now the most recently used; null when absent.
    V* Get(const std::string& key) {
        auto it = index.find(key);
        if (it == index.end()) return nullptr;
        items.splice(items.begin(), items, it->second);
        return &it->second->value;
    }
    // Inserts (the key must be absent) and evicts the least recently used beyond the cap;
    // the new entry itself is never evicted here.
    V& Put(const std::string& key, V value, size_t cost) {
        items.push_front({key, std::move(value), cost});
        index[key] = items.begin();
        total += cost;
        Trim();
        return items.front().value;
    }
    // Changes the cap and evicts down to it.
    void SetCapacity(size_t c) {
        cap = c;
        Trim();
    }
    // Drops every entry.
    void Clear() {
        for (auto& n : items)
            if (onEvict) onEvict(n.value);
        items.clear();
        index.clear();
        total = 0;
    }
    // Number of entries and the sum of their costs.
    size_t Size() const { return items.size(); }
    size_t Cost() const { return total; }

private:
    struct Node {
        std::string key;
        V value;
        size_t cost;
    };
    void Trim() {
        while (total > cap && items.size() > 1) {
            Node& n = items.back();
            total -= n.cost;
            if (onEvict) onEvict(n.value);
            index.erase(n.key);
            items.pop_back();
        }
    }
    std::list<Node> items;
    std::unordered_map<std::string, typename std::list<Node>::iterator> index;
    size_t total = 0;
    size_t cap;
    Evict onEvict;
};

}  // namespace fw
