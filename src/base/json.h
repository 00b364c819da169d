// Reading and writing JSON. A record names its members once, and that serves both ways:
//
//     struct Crate {
//         int count = 1;
//         std::vector<std::string> labels;
//         void Fields(JsonFields& fields) { fields("count", count)("labels", labels); }
//     };
//     Crate crate = FromJson<Crate>(text, "crate.json");
//     std::string text = ToJson(crate);
//
// A member that is missing or null keeps its initial value, and unknown members are skipped. Anything else that is
// wrong throws one JsonError that names the file and the member. 64-bit integers and doubles survive a round trip
// exactly, whatever the locale of the process.
//
// Values may be booleans, numbers, strings, records, and vectors, optionals and shared pointers of values. An
// enumeration is its integer; declare `LastValue(Enum)` beside it to have other integers refused.
#pragma once

#include "base/json_reader.h"
#include "base/json_writer.h"

namespace corvanta {

/// What a record's Fields function is given. While it is writing, the record must not be changed.
class JsonFields {
public:
    explicit JsonFields(const JsonReader& reader) : reader_(&reader) {}
    explicit JsonFields(JsonWriter& writer) : writer_(&writer) {}

    bool isReading() const { return reader_ != nullptr; }

    /// While reading, the record's place in the text, for a rule that refuses something deeper than its own
    /// members; null while writing.
    const JsonReader* reader() const { return reader_; }

    template <class T>
    JsonFields& operator()(std::string_view name, T& value) {
        if (isReading())
            (*reader_)[name].Read(value);
        else
            writer_->Member(name, value);
        return *this;
    }

    /// A member that is also accepted under another name.
    template <class T>
    JsonFields& operator()(std::string_view name, std::string_view otherName, T& value) {
        return (*this)(isReading() && !(*reader_)[name] ? otherName : name, value);
    }

    /// Refuses what is being read unless the condition holds. Never stops a write.
    void Require(bool condition, std::string_view name, std::string_view problem) const {
        if (isReading() && !condition)
            (*reader_)[name].Fail(problem);
    }

private:
    const JsonReader* reader_ = nullptr;
    JsonWriter* writer_ = nullptr;
};

template <class Record>
void ReadRecord(const JsonReader& reader, Record& record) {
    JsonFields fields(reader);
    record.Fields(fields);
}

template <class Record>
void WriteRecord(JsonWriter& writer, const Record& record) {
    JsonFields fields(writer);
    const_cast<Record&>(record).Fields(fields);
}

/// `source` is what errors call the text, usually its file name.
template <class T>
T FromJson(std::string_view text, std::string source) {
    return JsonReader::Parse(text, std::move(source)).As<T>();
}

template <class T>
std::string ToJson(const T& value) {
    return JsonWriter().Value(value).text();
}

} // namespace corvanta
