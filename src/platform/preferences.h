// The key-value store for small settings. A value read as another type than it was written counts as missing.
// Changes live in memory until Save; this class alone keeps nothing beyond that, and a platform adds the storage.
#pragma once

#include "base/service.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace corvanta {

class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    virtual ~Preferences() = default;

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    void DeleteKey(std::string_view key) { values_.erase(std::string(key)); }
    void DeleteAll() { values_.clear(); }

    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return Get(key, std::string(fallback));
    }

    void SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) { values_[std::string(key)] = std::string(value); }

    /// Puts the values on the disk. A failure is logged, never thrown.
    virtual void Save() = 0;

protected:
    Values values_;

private:
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
};

} // namespace corvanta
