#pragma once
// A strict JSON reader (RFC 8259) that builds nothing: it calls a handler for each value as it
// reads, so a large file never exists as a tree. Scene files are read with it.
//
// The handler has the event methods of nlohmann::json's SAX interface (null, boolean,
// number_integer, number_unsigned, number_float (with the number's text as a string_view), string, start_object, key,
// end_object, start_array, end_array); their results are ignored. Integers without fraction or exponent arrive as
// number_unsigned (0 and up) or number_integer (negative) while they fit 64 bits, as number_float beyond. Strings must
// be valid UTF-8; \u escapes must pair their surrogates. Nesting is limited only by memory: no recursion.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonReader {
public:
    explicit JsonReader(std::string_view text)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

    // False at the first fault; error() then says what and where ("line 3, column 7: ...").
    template <class Handler>
    bool Read(Handler& h);
    const std::string& error() const { return error_; }

private:
    bool Fail(std::string what);
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    bool String(std::string& out);
    bool Escape(std::string& out);
    bool Utf8(std::string& out);
    bool Literal(std::string_view word);
    // The power of ten of a well-formed number's first significant digit, roughly (saturating):
    // positive for large numbers, negative for small ones.
    static long long Magnitude(const char* from, const char* to);
    // A well-formed number's value; false when a double cannot hold it (too small is zero).
    static bool ToDouble(const char* from, const char* to, double& v);
    template <class Handler>
    bool Number(Handler& h);

    const char* begin_;
    const char* p_;
    const char* end_;
    std::string error_;
    std::string text_;  // the string being read, reused
};

template <class Handler>
bool JsonReader::Read(Handler& h) {
    // What may come next: a value (or, just after '[', the list's end), a key (or, just after
    // '{', the object's end), or what follows a complete value.
    enum class Next { Value, ValueOrEnd, Key, KeyOrEnd, AfterValue };
    std::vector<char> open;  // '{' and '[' not yet closed
    Next next = Next::Value;
    for (;;) {
        SkipSpace();
        if (next == Next::AfterValue) {
            if (open.empty()) {
                if (p_ != end_) return Fail("expected the end of the text after the value");
                return true;
            }
            if (p_ == end_) return Fail(open.back() == '{' ? "expected ',' or '}'" : "expected ',' or ']'");
            const char c = *p_;
            if (c == ',') {
                ++p_;
                next = open.back() == '{' ? Next::Key : Next::Value;
            } else if (c == '}' && open.back() == '{') {
                ++p_;
                open.pop_back();
                h.end_object();
            } else if (c == ']' && open.back() == '[') {
                ++p_;
                open.pop_back();
                h.end_array();
            } else {
                return Fail(open.back() == '{' ? "expected ',' or '}'" : "expected ',' or ']'");
            }
            continue;
        }
        if (next == Next::Key || next == Next::KeyOrEnd) {
            if (next == Next::KeyOrEnd && p_ != end_ && *p_ == '}') {
                ++p_;
                open.pop_back();
                h.end_object();
                next = Next::AfterValue;
                continue;
            }
            if (p_ == end_ || *p_ != '"') return Fail("expected a key in quotes");
            if (!String(text_)) return false;
            h.key(text_);
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return Fail("expected ':' after the key");
            ++p_;
            next = Next::Value;
            continue;
        }
        // A value.
        if (p_ == end_) return Fail("expected a value, but the text ends");
        const char c = *p_;
        if (next == Next::ValueOrEnd && c == ']') {
            ++p_;
            open.pop_back();
            h.end_array();
            next = Next::AfterValue;
            continue;
        }
        next = Next::AfterValue;
        switch (c) {
            case '{':
                ++p_;
                open.push_back('{');
                h.start_object(static_cast<std::size_t>(-1));
                next = Next::KeyOrEnd;
                break;
            case '[':
                ++p_;
                open.push_back('[');
                h.start_array(static_cast<std::size_t>(-1));
                next = Next::ValueOrEnd;
                break;
            case '"':
                if (!String(text_)) return false;
                h.string(text_);
                break;
            case 't':
                if (!Literal("true")) return false;
                h.boolean(true);
                break;
            case 'f':
                if (!Literal("false")) return false;
                h.boolean(false);
                break;
            case 'n':
                if (!Literal("null")) return false;
                h.null();
                break;
            default:
                if (c == '-' || (c >= '0' && c <= '9')) {
                    if (!Number(h)) return false;
                    break;
                }
                return Fail("expected a value");
        }
    }
}

template <class Handler>
bool JsonReader::Number(Handler& h) {
    const char* start = p_;
    const auto digits = [&] {
        const char* from = p_;
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        return p_ != from;
    };
    if (*p_ == '-') ++p_;
    if (p_ != end_ && *p_ == '0') {
        ++p_;
        if (p_ != end_ && *p_ >= '0' && *p_ <= '9') return Fail("expected no leading zero in a number");
    } else if (!digits()) {
        return Fail("expected a digit in the number");
    }
    bool integral = true;
    if (p_ != end_ && *p_ == '.') {
        ++p_;
        integral = false;
        if (!digits()) return Fail("expected a digit after the decimal point");
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
        ++p_;
        integral = false;
        if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (!digits()) return Fail("expected a digit in the exponent");
    }
    if (integral) {
        if (*start == '-') {
            std::int64_t v = 0;
            if (std::from_chars(start, p_, v).ec == std::errc()) return h.number_integer(v), true;
        } else {
            std::uint64_t v = 0;
            if (std::from_chars(start, p_, v).ec == std::errc()) return h.number_unsigned(v), true;
        }
    }
    // Beyond 64 bits an integer is read as a number with a fraction, as other readers do.
    double v = 0;
    if (!ToDouble(start, p_, v)) return Fail("expected a number a double holds, got " + std::string(start, p_));
    h.number_float(v, std::string_view(start, static_cast<std::size_t>(p_ - start)));
    return true;
}
