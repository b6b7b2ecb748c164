// The JSON reader scene files are read with: what it reports for good text, event by event,
// and that it refuses each kind of bad text, saying what it expected and where.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/scenefile/JsonReader.h"

namespace {

// Writes each event as a short token: { } [ ] k:KEY s:TEXT u7 i-7 f0.5 T F N.
struct Recorder {
    std::string out;
    // Puts a space before every token but the first, so the expected text can be written as one
    // line.
    void Put(const std::string& s) { out += (out.empty() ? "" : " ") + s; }
    // Makes control characters and backslashes visible as two-digit hex, so a line feed becomes
    // \x0a. Bytes from 0x20 upwards, UTF-8 text included, pass unchanged.
    static std::string Shown(const std::string& s) {
        std::string r;
        // The unsigned type matters: where char is signed, the bytes of UTF-8 text would be
        // negative and would count as control characters.
        for (unsigned char c : s) {
            if (c < 0x20 || c == '\\') {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02x", c);
                r += buf;
            } else {
                r += static_cast<char>(c);
            }
        }
        return r;
    }
    void null() { Put("N"); }
    void boolean(bool v) { Put(v ? "T" : "F"); }
    // Called for numbers with a minus sign that fit 64 bits, down to -9223372036854775808. The
    // text -0 arrives here too and is shown as i0.
    void number_integer(std::int64_t v) { Put("i" + std::to_string(v)); }
    // Integers without a sign come here, so 1 is shown as u1. The largest is 18446744073709551615;
    // one more is reported as a float.
    void number_unsigned(std::uint64_t v) { Put("u" + std::to_string(v)); }
    void number_float(double v, std::string_view) {
        char buf[32];
        // Seventeen significant digits tell any two doubles apart, which is why 2e-1 is expected
        // as 0.20000000000000001. The longest result has 24 characters and fits the buffer.
        std::snprintf(buf, sizeof buf, "f%.17g", v);
        Put(buf);
    }
    void string(std::string& v) { Put("s:" + Shown(v)); }
    void start_object(std::size_t) { Put("{"); }
    void end_object() { Put("}"); }
    void start_array(std::size_t) { Put("["); }
    void end_array() { Put("]"); }
    void key(std::string& k) { Put("k:" + Shown(k)); }
};

struct Case {
    const char* name;
    std::string text;
    std::string events;  // for good text
    // Also decides the kind of case: when it is empty, the text must be read without error. A bad
    // case therefore needs a message here.
    std::string error;   // for bad text: a part of the message
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class JsonReading : public ::testing::TestWithParam<Case> {};

// Good text is compared by its whole event list. For bad text only a part of the message is looked
// for, so its wording can change around that part.
TEST_P(JsonReading, ReportsTheValuesOrWhatItExpected) {
    const Case& c = GetParam();
    Recorder r;
    JsonReader reader(c.text);
    const bool ok = reader.Read(r);
    if (c.error.empty()) {
        EXPECT_TRUE(ok) << reader.error();
        EXPECT_EQ(r.out, c.events);
    } else {
        EXPECT_FALSE(ok) << r.out;
        EXPECT_NE(reader.error().find(c.error), std::string::npos) << reader.error();
    }
}

Case Good(const char* name, std::string text, std::string events) { return {name, std::move(text), events, ""}; }
// The part can include the position, counted from 1. In the second line of the last case the
// question mark follows two spaces, the quoted key, a colon and a space, which makes it column 8.
Case Bad(const char* name, std::string text, std::string error) { return {name, std::move(text), "", error}; }

INSTANTIATE_TEST_SUITE_P(
    Json, JsonReading,
    ::testing::Values(
        Good("EmptyObject", "{}", "{ }"), Good("EmptyList", " [ ] ", "[ ]"),
        Good("EveryKindOfValue", R"({"a": [1, -2, 3.5, true, false, null, "x"], "b": {}})",
             "{ k:a [ u1 i-2 f3.5 T F N s:x ] k:b { } }"),
        Good("Nested", R"([[[{"k": [[]]}]]])", "[ [ [ { k:k [ [ ] ] } ] ] ]"),
        Good("WhitespaceOfEveryKind", " \t\r\n 7 \n", "u7"),
        Good("Escapes", R"("\"\\\/\b\f\n\r\t")", "s:\"\\x5c/\\x08\\x0c\\x0a\\x0d\\x09"),
        Good("UnicodeEscapes", R"("\u00e9\u3042\ud83d\ude00\u0041")", "s:\u00e9\u3042\U0001F600A"),
        Good("Utf8Text", "\"\u3042\u3044 \u00e9 \U0001F600\"", "s:\u3042\u3044 \u00e9 \U0001F600"),
        Good("LargestUnsigned", "18446744073709551615", "u18446744073709551615"),
        Good("BeyondUnsigned", "18446744073709551616", "f1.8446744073709552e+19"),
        Good("SmallestInteger", "-9223372036854775808", "i-9223372036854775808"),
        Good("BelowInteger", "-9223372036854775809", "f-9.2233720368547758e+18"), Good("NegativeZero", "-0", "i0"),
        Good("Exponents", "[1E+2, 0.5e1, 2e-1]", "[ f100 f5 f0.20000000000000001 ]"),
        Good("TooSmallIsZero", "[1e-400, -1e-400]", "[ f0 f-0 ]"),
        Bad("Empty", "", "line 1, column 1: expected a value"), Bad("OnlySpace", "  \n ", "expected a value"),
        Bad("CutInAnObject", R"({"a": 1)", "expected ',' or '}'"), Bad("CutInAList", "[1, 2", "expected ',' or ']'"),
        Bad("CutAfterAKey", R"({"a")", "':'"), Bad("MissingColon", R"({"a" 1})", "':'"),
        Bad("KeyWithoutQuotes", "{a: 1}", "key in quotes"), Bad("NumberAsKey", "{1: 1}", "key in quotes"),
        Bad("TrailingCommaInList", "[1,]", "expected a value"),
        Bad("TrailingCommaInObject", R"({"a": 1,})", "key in quotes"), Bad("WrongCloser", "[1}", "expected ',' or ']'"),
        Bad("WrongCloserOfObject", R"({"a": 1])", "',' or '}'"), Bad("MissingComma", "[1 2]", "',' or ']'"),
        Bad("LeadingZero", "01", "leading zero"), Bad("NoFraction", "1.", "after the decimal point"),
        Bad("NoExponent", "1e+", "exponent"), Bad("MinusAlone", "-", "digit"),
        Bad("PlusSign", "+1", "expected a value"), Bad("TooLarge", "1e400", "double holds"),
        Bad("TooLargeNegative", "[-1e400]", "double holds"), Bad("NotANumber", "NaN", "expected a value"),
        Bad("Infinity", "-Infinity", "digit"), Bad("CutLiteral", "tru", "expected a value"),
        Bad("MisspeltLiteral", "nul1", "expected a value"), Bad("CutText", R"("abc)", "closing quote"),
        Bad("ControlCharacterInText", "\"a\x01\"", "control character"),
        Bad("NewlineInText", "\"a\nb\"", "control character"), Bad("UnknownEscape", R"("\q")", "after the backslash"),
        Bad("ShortUnicodeEscape", R"("\u12")", "four hexadecimal"),
        Bad("LoneLowSurrogate", R"("\udc00")", "high surrogate"),
        Bad("LoneHighSurrogate", R"("\ud800x")", "low surrogate"),
        Bad("HighSurrogateThenNotLow", R"("\ud800\u0041")", "low surrogate"),
        Bad("StrayContinuationByte", "\"\x80\"", "UTF-8"), Bad("OverlongForm", "\"\xC0\x80\"", "UTF-8"),
        Bad("EncodedSurrogate", "\"\xED\xA0\x80\"", "UTF-8"), Bad("BeyondUnicode", "\"\xF4\x90\x80\x80\"", "UTF-8"),
        Bad("CutCharacter", "\"\xE3\x81\"", "UTF-8"), Bad("CutCharacterAtTheEnd", "\"\xE3\x81", "UTF-8"),
        Bad("InvalidUtf8InAKey", "{\"\xFF\": 1}", "UTF-8"), Bad("SecondValue", "1 2", "end of the text"),
        Bad("TextAfterTheObject", "{} x", "end of the text"), Bad("Comment", "// note\n{}", "expected a value"),
        Bad("WhereOnALaterLine", "{\n  \"a\": ?}", "line 2, column 8")),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReader, NestsAsDeepAsMemoryAllows) {
    // No recursion: a hundred thousand levels read like one.
    const int levels = 100000;
    const std::string text = std::string(levels, '[') + std::string(levels, ']');
    // Records no text, only the depth. The empty methods are there because the reader needs a
    // handler for each kind of event.
    struct Depth {
        int now = 0, most = 0;
        void null() {}
        void boolean(bool) {}
        void number_integer(std::int64_t) {}
        void number_unsigned(std::uint64_t) {}
        void number_float(double, std::string_view) {}
        void string(std::string&) {}
        void key(std::string&) {}
        void start_object(std::size_t) {}
        void end_object() {}
        // Steps down a level before comparing, so the innermost list is counted: two nested lists
        // give a most of 2.
        void start_array(std::size_t) { most = std::max(most, ++now); }
        void end_array() { --now; }
    } d;
    JsonReader reader(text);
    EXPECT_TRUE(reader.Read(d)) << reader.error();
    EXPECT_EQ(d.most, levels);
    // Back at zero, so each opening bracket was matched by a reported closing one.
    EXPECT_EQ(d.now, 0);
}

}  // namespace
