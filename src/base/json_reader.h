// One place in a parsed JSON text. Asking for a member that is not there gives a reader that tests false, so look-ups
// can be chained. A reader keeps its text alive and is cheap to copy. Include base/json.h to use it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvanta {

/// Reads like "save.json: map.stations[2].id: expected a whole number".
struct JsonError : std::runtime_error {
    JsonError(std::string file, const std::string& message) : std::runtime_error(message), file(std::move(file)) {}

    /// The name or path of the text that is at fault, as it was given to the reader.
    std::string file;
};

class JsonReader {
public:
    static constexpr std::size_t MAX_DEPTH = 64;
    /// Twice the cells of the largest station template, and far more than any save holds. A text of more values is
    /// refused before its tree outgrows the memory.
    static constexpr std::size_t MAX_VALUES = 2'500'000;
    /// Far more than such a text takes as the game writes it. A longer text is refused before it is read.
    static constexpr std::size_t MAX_BYTES = 64 << 20;

    static JsonReader Parse(std::string_view text, std::string source);
    static JsonReader ParseFile(const std::filesystem::path& path);

    /// False for a member that is missing or null.
    explicit operator bool() const;
    bool isBool() const;
    bool isWholeNumber() const; ///< Written without a fraction or an exponent.
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    JsonReader operator[](std::string_view name) const;

    /// An array's elements, or an object's members in the order of the text. Empty when missing.
    std::vector<JsonReader> elements() const;
    std::vector<std::pair<std::string, JsonReader>> members() const;

    /// The value, which has to be there.
    template <class T>
    T As() const {
        T value{};
        Get(value);
        return value;
    }

    template <class T>
    T Or(T fallback) const {
        Read(fallback);
        return fallback;
    }

    /// Fills the value, or leaves it alone when the member is missing. The top of a text is no member: there a null
    /// is refused like any other value of the wrong kind.
    template <class T>
    void Read(T& value) const {
        if (*this || isTop())
            Get(value);
    }

    /// Throws a JsonError about this place.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Node;
    struct Document;
    class Builder;

    JsonReader(std::shared_ptr<const Document> document, const Node* node, std::string missing = {});

    bool isTop() const;
    template <class T>
    const T* Find() const;
    void Expect(bool found, std::string_view what) const;
    std::int64_t Whole(std::int64_t min, std::int64_t max) const;

    void Get(bool& value) const;
    void Get(int& value) const;
    void Get(std::int64_t& value) const;
    void Get(float& value) const;
    void Get(double& value) const;
    void Get(std::string& value) const;

    template <class T>
    void Get(std::vector<T>& values) const {
        Expect(isArray(), "an array");
        values.clear();
        for (const JsonReader& element : elements())
            values.push_back(element.As<T>());
    }

    template <class T>
    void Get(std::optional<T>& value) const {
        value = As<T>();
    }

    template <class T>
    void Get(std::shared_ptr<T>& value) const {
        value = std::make_shared<T>();
        Get(*value);
    }

    template <class T>
    void Get(T& value) const {
        if constexpr (!std::is_enum_v<T>) {
            Expect(isObject(), "an object");
            ReadRecord(*this, value);
        } else if constexpr (requires { LastValue(value); }) {
            value = static_cast<T>(Whole(0, static_cast<int>(LastValue(value))));
        } else {
            value = static_cast<T>(As<int>());
        }
    }

    std::shared_ptr<const Document> document_;
    const Node* node_;    ///< For a missing member, the nearest node above it.
    std::string missing_; ///< The way from there to the missing member.
};

} // namespace corvanta
