/*
 * Appends tokens to a single string. Commas follow from the last character written, so no stack of
 * open containers is kept.
 */
#include "base/json_writer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace corvanta {

JsonWriter& JsonWriter::Append(std::string_view token) {
    // After {"a":1 the next key gets a comma, while the 1 after the colon did not. String values
    // end in a quote, so their content cannot mislead this test.
    if (!text_.empty() && text_.back() != '{' && text_.back() != '[' && text_.back() != ':')
        text_ += ',';
    text_ += token;
    return *this;
}

// Adds a mark that must not have a comma before it.
JsonWriter& JsonWriter::Close(char mark) {
    text_ += mark;
    return *this;
}

JsonWriter& JsonWriter::Real(double value) {
    if (!std::isfinite(value))
        return Append("null");
    // The fraction is what tells a reader that 2.0 is not a whole number, and it keeps the sign of -0.0.
    const std::string digits = fmt::format("{}", value);
    return Append(digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits);
}

JsonWriter& JsonWriter::String(std::string_view value) {
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    // Plain ASCII needs no escaping and skips the library.
    if (!std::ranges::all_of(value, isPlain))
        return Append(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Append("\"").text_ += value;
    return Close('"');
}

// The ordered type keeps the members in their given order; invalid text throws.
std::string IndentJson(std::string_view text) { return nlohmann::ordered_json::parse(text).dump(2); }

} // namespace corvanta
