// Builds Data from the JSON library's parsing events, since its own values forget their lines.
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/Data.h"

namespace {

// Keeps the containers being read on a stack. For {"a": [1]} the map is opened, "a" becomes its
// pending key, the list is opened and takes 1; closing the list adds it to the map under "a", and
// closing the map leaves the stack empty, so it becomes the result.
class DataBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    DataBuilder(const std::string& json, const std::string& fileName)
        : json(json), stream(json), where(Where::StartOf(fileName)) {}

    Data Parse() {
        // The two flags refuse text after the value and skip comments. The returned bool is not
        // needed, since key and parse_error throw.
        nlohmann::json::sax_parse(stream, this, nlohmann::json::input_format_t::json, true, true);
        return std::move(result);
    }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    // Data holds each number as a double, so whole numbers beyond 2^53 lose their last digits.
    bool number_integer(number_integer_t value) override { return Add(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Data::Kind::Map); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Data::Kind::List); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // Checked here because Set would quietly replace the earlier value.
        if (open.back().value.Find(name)) throw AssetError(Here(), "\"" + name + "\" is given twice");
        open.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Cuts the library's prefix up to the first colon and space; AssetError puts the file and
        // line in front instead.
        const std::string message = error.what();
        throw AssetError(Here(), message.substr(message.find(": ") + 2));
    }

private:
    // The last character read is left out: after a number it is the one that ended it, which may be a line break.
    Where Here() {
        // Seeking by nothing only tells the position. The count resumes where it stopped, so the
        // whole text is scanned once. In "[1,\n2\n]" the parser stands at 6 after the 2, so
        // characters 0 to 4 are counted and the line is 2.
        const std::streamoff position = stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
        for (; counted + 1 < position; ++counted) where.line += json[static_cast<std::size_t>(counted)] == '\n';
        return where;
    }

    bool Open(Data::Kind kind) {
        // The place is taken at the opening bracket; by the time of Close the parser has moved on.
        open.push_back({"", Data(kind, Here())});
        return true;
    }

    bool Close() {
        Data closed = std::move(open.back().value);
        open.pop_back();
        return Add(std::move(closed));
    }

    bool Add(Data value) {
        // A closed container already has its place from Open, so only single values get one here.
        if (!value.where.file) value.where = Here();
        if (open.empty())
            result = std::move(value);
        else if (open.back().value.IsList())
            open.back().value.Append(std::move(value));
        else
            open.back().value.Set(open.back().key, std::move(value));
        return true;
    }

    // Must outlive the builder. The stream reads a copy of it, so positions in the two agree.
    const std::string& json;
    std::istringstream stream;
    std::streamoff counted = 0;
    Where where;
    List<Data::Member> open;  // the unfinished containers, each with the key of its next member
    Data result;
};

}  // namespace

Data Data::FromJson(const std::string& json, const std::string& fileName) {
    return DataBuilder(json, fileName).Parse();
}
