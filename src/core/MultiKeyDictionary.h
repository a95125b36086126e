#pragma once

#include <map>

namespace quarry {

/// A dictionary of dictionaries. Indexing by a new first key makes an empty inner one.
template <class K1, class K2, class V>
class MultiKeyDictionary {
public:
    std::map<K2, V>& operator[](const K1& key1) { return outer_[key1]; }

    bool ContainsKey(const K1& key1, const K2& key2) const {
        const auto inner = outer_.find(key1);
        return inner != outer_.end() && inner->second.contains(key2);
    }

private:
    std::map<K1, std::map<K2, V>> outer_;
};

}  // namespace quarry
