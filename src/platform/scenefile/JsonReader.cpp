/*
 * Does the reader's work that needs no handler: error positions, fixed words, texts and the
 * conversion of numbers. Read in the header looks at the next character, calls one of these
 * methods and passes the result on to the handler. They share the cursor p_, which moves from
 * begin_ towards end_ as characters are accepted. String copies plain characters itself and leaves
 * backslashes to Escape and bytes from 0x80 up to Utf8, all appending to one buffer. A fault in a
 * text or a word is recorded by Fail, and the false it returns is handed up until Read returns it.
 * The number helpers rely on Number having checked the syntax first.
 */
#include "platform/scenefile/JsonReader.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>

bool JsonReader::Fail(std::string what) {
    int line = 1;
    const char* lineStart = begin_;
    for (const char* q = begin_; q != p_; ++q)
        if (*q == '\n') ++line, lineStart = q + 1;
    error_ = "line " + std::to_string(line) + ", column " + std::to_string(p_ - lineStart + 1) + ": " + what;
    return false;
}

bool JsonReader::Literal(std::string_view word) {
    // The length is checked first so that a text ending inside the word is not read past end_.
    // What follows the word is left to Read: "truex" passes here and fails there at the x.
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
        return Fail("expected a value");
    p_ += word.size();
    return true;
}

// Counts integer digits from the first nonzero one, or takes one off for each zero just after the
// point, then adds the exponent. "1234.5" gives 4, "0.05" gives -1 and "1e-400" gives 1 - 400 =
// -399.
long long JsonReader::Magnitude(const char* from, const char* to) {
    const char* q = from;
    if (*q == '-') ++q;
    long long m = 0;
    bool significant = false;
    for (; q != to && *q >= '0' && *q <= '9'; ++q)
        if (significant || *q != '0') significant = true, ++m;
    if (q != to && *q == '.')
        for (++q; q != to && *q >= '0' && *q <= '9'; ++q)
            if (!significant) {
                if (*q != '0')
                    significant = true;
                else
                    --m;
            }
    if (q != to && (*q == 'e' || *q == 'E')) {
        ++q;
        const bool negative = *q == '-';
        if (*q == '+' || *q == '-') ++q;
        long long e = 0;
        // Capped at every digit, so an exponent of any length cannot overflow e.
        for (; q != to; ++q) e = std::min(e * 10 + (*q - '0'), 1000000000LL);
        m += negative ? -e : e;
    }
    return m;
}

bool JsonReader::ToDouble(const char* from, const char* to, double& v) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto r = std::from_chars(from, to, v);
    // from_chars reports too large and too small with the same code and leaves v alone, so the
    // sign of the magnitude decides: 1e-400 (-399) becomes zero, keeping its minus sign if it has
    // one, while 1e400 (401) is refused.
    if (r.ec == std::errc::result_out_of_range && Magnitude(from, to) < 0) {
        v = *from == '-' ? -0.0 : 0.0;
        return true;
    }
    return r.ec == std::errc() && std::isfinite(v);
#else
    // Without a floating-point from_chars (the browser build's library): the C reader, told the
    // decimal point of whatever locale is set.
    std::string s(from, to);
    // strtod follows the locale: where the decimal point is a comma, "1.5" would stop at the point
    // and give 1.
    if (const char point = *std::localeconv()->decimal_point; point != '.')
        std::replace(s.begin(), s.end(), '.', point);
    v = std::strtod(s.c_str(), nullptr);
    return std::isfinite(v);
#endif
}

bool JsonReader::String(std::string& out) {
    out.clear();
    ++p_;  // the opening quote
    for (;;) {
        // Plain ASCII is gathered as a run and appended in one go; each escape or multi-byte
        // character ends the run and the outer loop starts another.
        const char* run = p_;
        while (p_ != end_) {
            // Unsigned, because where char is signed a byte from 0x80 up would be negative and
            // pass for a control character.
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++p_;
        }
        out.append(run, p_);
        if (p_ == end_) return Fail("expected the closing quote of a text");
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            ++p_;
            return true;
        }
        if (c == '\\') {
            if (!Escape(out)) return false;
        } else if (c < 0x20) {
            return Fail("expected no control character in a text (write it as an escape)");
        } else if (!Utf8(out)) {
            return false;
        }
    }
}

bool JsonReader::Escape(std::string& out) {
    ++p_;  // the backslash
    if (p_ == end_) return Fail("expected an escape after the backslash");
    const char c = *p_++;
    switch (c) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            // Steps back so that the reported column is that of the wrong character, not the one
            // after it.
            --p_;
            return Fail("expected one of \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u after the backslash");
    }
    const auto hex4 = [&](unsigned& v) {
        if (end_ - p_ < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = *p_++;
            v <<= 4;
            if (h >= '0' && h <= '9')
                v |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f')
                v |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                v |= static_cast<unsigned>(h - 'A' + 10);
            else
                return false;
        }
        return true;
    };
    unsigned code = 0;
    if (!hex4(code)) return Fail("expected four hexadecimal digits after \\u");
    // A low surrogate is valid only as the second half of a pair, which the branch below reads
    // together with its high one.
    if (code >= 0xDC00 && code <= 0xDFFF) return Fail("expected a high surrogate before a low one in \\u escapes");
    if (code >= 0xD800 && code <= 0xDBFF) {
        unsigned low = 0;
        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return Fail("expected a low surrogate after a high one");
        p_ += 2;
        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return Fail("expected a low surrogate after a high one");
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
}

// One multi-byte UTF-8 character, checked (no overlong forms, no surrogates, nothing past U+10FFFF).
bool JsonReader::Utf8(std::string& out) {
    const auto b = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
    const unsigned char c = b(0);
    // How many bytes follow the first. The narrowed second-byte ranges refuse overlong forms
    // (after E0 and F0), surrogates (after ED) and values past U+10FFFF (after F4).
    int n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF)
        n = 1;
    else if (c == 0xE0)
        n = 2, lo = 0xA0;
    else if (c >= 0xE1 && c <= 0xEC)
        n = 2;
    else if (c == 0xED)
        n = 2, hi = 0x9F;
    else if (c >= 0xEE && c <= 0xEF)
        n = 2;
    else if (c == 0xF0)
        n = 3, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3)
        n = 3;
    else if (c == 0xF4)
        n = 3, hi = 0x8F;
    else
        return Fail("expected UTF-8 text");
    // The character takes n + 1 bytes, so having just n left is one too few; this must come before
    // b(1) is read.
    if (end_ - p_ <= n) return Fail("expected UTF-8 text");
    if (b(1) < lo || b(1) > hi) return Fail("expected UTF-8 text");
    for (int i = 2; i <= n; ++i)
        if (b(i) < 0x80 || b(i) > 0xBF) return Fail("expected UTF-8 text");
    // Copied only once every byte is checked, so on a fault p_ still points at the character's
    // first byte.
    out.append(p_, p_ + n + 1);
    p_ += n + 1;
    return true;
}
