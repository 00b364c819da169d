/*
 * Turns a JSON text into a tree of nodes and answers look-ups with small views into it. Parse
 * refuses unfit texts, then lets the parser drive a Builder that fills a Document, which the
 * readers share from then on. A look-up that finds nothing still yields a reader: it stays at the
 * nearest node and keeps the rest of the path in missing_, so that a later failure can name the
 * full way. Type checks go through Find and Expect, and errors leave through Throw.
 */
#include "base/json_reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <variant>

namespace corvanta {
namespace {

// Tags that only mark the kind of a node; the contents are in its children.
struct Array {};
struct Object {};

// Paths are built with a dot before each name, so the first one is dropped here: ".map.id" in
// "save.json" reads "save.json: map.id: ...", and an empty path leaves just the source and the
// problem.
[[noreturn]] void Throw(std::string_view source, std::string_view path, std::string_view problem) {
    if (path.starts_with('.'))
        path.remove_prefix(1);
    throw JsonError(std::string(source), fmt::format("{}: {}{}{}", source, path, path.empty() ? "" : ": ", problem));
}

} // namespace

struct JsonReader::Node {
    using Value = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object>;

    // Empty for the root and for array elements.
    std::string name;
    Value value;
    std::vector<Node> children;

    std::string StepTo(std::size_t child) const {
        return std::holds_alternative<Array>(value) ? fmt::format("[{}]", child) : "." + children[child].name;
    }

    // Paths are only wanted for errors, so they are searched for then instead of being carried along.
    std::optional<std::string> PathTo(const Node* target) const {
        // Nodes are told apart by address, not by content, so the target must belong to this very
        // tree.
        if (target == this)
            return "";
        for (std::size_t index = 0; index < children.size(); ++index)
            if (const auto rest = children[index].PathTo(target))
                return StepTo(index) + *rest;
        return std::nullopt;
    }
};

struct JsonReader::Document {
    std::string source;
    Node root;
};

/// Builds the tree from the parser's events, and so knows which member a broken text ends in.
class JsonReader::Builder {
public:
    explicit Builder(Document& document) : document_(document) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    // A number beyond the signed 64-bit range is kept as a double, so it still reads as a number
    // but is refused where a whole one is wanted.
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Add(std::int64_t(value)) : Add(double(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(Array{}); }
    bool start_object(std::size_t) { return Open(Object{}); }
    bool end_array() { return Close(); }
    bool end_object() { return Close(); }

    // The name waits here until Place gives it to the value that follows. Until then Fail can name
    // the member whose value is broken.
    bool key(std::string& name) {
        name_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
        Fail(fmt::format("not valid JSON at byte {}", position));
    }

private:
    Node& Place(Node::Value value) {
        // Containers count as values too. The check comes before the name is taken, so the error
        // can still include it.
        if (++values_ > MAX_VALUES)
            Fail(fmt::format("holds more than {} values", MAX_VALUES));
        // Growing a children vector may move its nodes, yet the pointers in open_ stay valid: an
        // open container is the last child of its parent, and the parent gets no further child
        // until it is closed.
        Node& node = open_.empty() ? document_.root : open_.back()->children.emplace_back();
        node.name = std::exchange(name_, {});
        node.value = std::move(value);
        return node;
    }

    bool Add(Node::Value value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Node::Value container) {
        // Counts the containers already open, so a plain value may still sit inside the deepest
        // one. The limit also bounds the recursion of PathTo.
        if (open_.size() == MAX_DEPTH)
            Fail("nested too deeply");
        open_.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    // Names the innermost open container and, if a key is waiting for its value, that key. A text
    // that stops after {"a": {"b": is reported at "a.b".
    [[noreturn]] void Fail(std::string_view problem) const {
        const std::string path = open_.empty() ? "" : *document_.root.PathTo(open_.back());
        Throw(document_.source, name_.empty() ? path : path + "." + name_, problem);
    }

    Document& document_;
    std::vector<Node*> open_;
    std::string name_;
    std::size_t values_ = 0;
};

// The raw node pointer stays valid because the reader shares ownership of the document that holds
// the node.
JsonReader::JsonReader(std::shared_ptr<const Document> document, const Node* node, std::string missing)
    : document_(std::move(document)), node_(node), missing_(std::move(missing)) {}

JsonReader JsonReader::Parse(std::string_view text, std::string source) {
    if (text.size() > MAX_BYTES)
        Throw(source, "", fmt::format("is longer than {} bytes", MAX_BYTES));
    // The parser takes a NUL byte for the end of the text, and would let whatever follows it pass unseen.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        Throw(source, "", fmt::format("not valid JSON at byte {}", nul + 1));
    // The source is moved only now, since the checks above still need it for their errors.
    const auto document = std::make_shared<Document>(Document{std::move(source)});
    Builder builder(*document);
    // The result needs no check, because a syntax error throws from parse_error. Text after the
    // first complete value counts as such an error.
    nlohmann::json::sax_parse(text, &builder);
    return {document, &document->root};
}

JsonReader JsonReader::ParseFile(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream and fails only when it is read, hence the
    // separate test.
    if (!file || std::filesystem::is_directory(path, ignored))
        Throw(path.string(), "", "cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.view(), path.string());
}

template <class T>
const T* JsonReader::Find() const {
    // For a missing member node_ is a node above it, whose value must not be taken for the
    // member's own. The result points into the tree.
    return missing_.empty() ? std::get_if<T>(&node_->value) : nullptr;
}

// A missing member of the root also has the root as its node, so the node alone does not decide.
bool JsonReader::isTop() const { return missing_.empty() && node_ == &document_->root; }

JsonReader::operator bool() const { return missing_.empty() && !Find<std::nullptr_t>(); }
bool JsonReader::isBool() const { return Find<bool>(); }
bool JsonReader::isWholeNumber() const { return Find<std::int64_t>(); }
bool JsonReader::isNumber() const { return isWholeNumber() || Find<double>(); }
bool JsonReader::isString() const { return Find<std::string>(); }
bool JsonReader::isArray() const { return Find<Array>(); }
bool JsonReader::isObject() const { return Find<Object>(); }

// A missing or null place passes the look-up on, while a value of another kind throws. With no
// "map" in the text, ["map"]["id"] stays at the root with ".map.id" as missing_, and As<int> then
// reports "map.id: missing, expected a whole number".
JsonReader JsonReader::operator[](std::string_view name) const {
    if (*this) {
        Expect(isObject(), "an object");
        // Of two members with one name the later counts.
        for (auto child = node_->children.rbegin(); child != node_->children.rend(); ++child)
            if (child->name == name)
                return {document_, &*child};
    }
    return {document_, node_, fmt::format("{}.{}", missing_, name)};
}

std::vector<JsonReader> JsonReader::elements() const {
    std::vector<JsonReader> result;
    if (*this) {
        Expect(isArray(), "an array");
        for (const Node& child : node_->children)
            result.push_back({document_, &child});
    }
    return result;
}

// Lists repeated names as often as they occur, unlike the look-up by name, which takes the last.
std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const {
    std::vector<std::pair<std::string, JsonReader>> result;
    if (*this) {
        Expect(isObject(), "an object");
        for (const Node& child : node_->children)
            result.emplace_back(child.name, JsonReader(document_, &child));
    }
    return result;
}

void JsonReader::Fail(std::string_view problem) const {
    // The node is part of this document, so PathTo finds it and the result can be dereferenced.
    Throw(document_->source, *document_->root.PathTo(node_) + missing_, problem);
}

void JsonReader::Expect(bool found, std::string_view what) const {
    if (!found)
        Fail(fmt::format("{}expected {}", missing_.empty() ? "" : "missing, ", what));
}

// Both bounds are inclusive. A double passes if it has no fraction: 1e3 gives 1000, 2.5 is
// refused.
std::int64_t JsonReader::Whole(std::int64_t min, std::int64_t max) const {
    // Beyond this doubles skip whole numbers, so the value might differ from the one written.
    constexpr double LARGEST_EXACT = 0x1p53;
    const double* real = Find<double>();
    Expect(isWholeNumber() || (real && *real == std::trunc(*real) && std::abs(*real) <= LARGEST_EXACT),
           "a whole number");
    // Expect has thrown unless one of the two types is present, so neither dereference meets a
    // null.
    const std::int64_t value = real ? static_cast<std::int64_t>(*real) : *Find<std::int64_t>();
    if (value < min || value > max)
        Fail(fmt::format("{} is not between {} and {}", value, min, max));
    return value;
}

void JsonReader::Get(bool& value) const {
    Expect(isBool(), "true or false");
    value = *Find<bool>();
}

void JsonReader::Get(int& value) const {
    value = static_cast<int>(Whole(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void JsonReader::Get(std::int64_t& value) const {
    value = Whole(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

void JsonReader::Get(float& value) const {
    const auto wide = As<double>();
    // Checked before narrowing, since a double such as 1e39 does not fit a float. Digits beyond a
    // float's precision are rounded away.
    Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a smaller number");
    value = static_cast<float>(wide);
}

void JsonReader::Get(double& value) const {
    Expect(isNumber(), "a number");
    // A whole number is accepted too; one beyond 2^53 may be rounded to the nearest double.
    value = isWholeNumber() ? static_cast<double>(*Find<std::int64_t>()) : *Find<double>();
}

void JsonReader::Get(std::string& value) const {
    Expect(isString(), "a string");
    value = *Find<std::string>();
}

} // namespace corvanta
