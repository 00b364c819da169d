// Builds one line of JSON, members in the order they are given. The text is always valid: a number that is not
// finite becomes null and broken UTF-8 is replaced. Include base/json.h to use it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace corvanta {

class JsonWriter {
public:
    const std::string& text() const { return text_; }

    JsonWriter& BeginObject() { return Append("{"); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Append("["); }
    JsonWriter& EndArray() { return Close(']'); }

    /// Starts a member; its value comes next.
    JsonWriter& Key(std::string_view name) { return String(name).Close(':'); }

    template <class T>
    JsonWriter& Member(std::string_view name, const T& value) {
        return Key(name).Value(value);
    }

    template <class T>
    JsonWriter& Value(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return Append(value ? "true" : "false");
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return Append(std::to_string(static_cast<std::int64_t>(value)));
        } else if constexpr (std::is_floating_point_v<T>) {
            return Real(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return String(value);
        } else {
            WriteRecord(BeginObject(), value);
            return EndObject();
        }
    }

    template <class T>
    JsonWriter& Value(const std::vector<T>& values) {
        BeginArray();
        for (const T& value : values)
            Value(value);
        return EndArray();
    }

    template <class T>
    JsonWriter& Value(const std::optional<T>& value) {
        return value ? Value(*value) : Append("null");
    }

    template <class T>
    JsonWriter& Value(const std::shared_ptr<T>& value) {
        return value ? Value(*value) : Append("null");
    }

private:
    JsonWriter& Append(std::string_view token);
    JsonWriter& Close(char mark);
    JsonWriter& Real(double value);
    JsonWriter& String(std::string_view value);

    std::string text_;
};

/// The same JSON with a member to a line, for people to read.
std::string IndentJson(std::string_view text);

} // namespace corvanta
