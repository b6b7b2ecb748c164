/*
 * Takes the text elements out of an SVG string so that they can be drawn apart from the rest.
 * SplitSvgText copies the stretches between them into the markup, turns each element that still
 * has characters into a run, and then reads the view size from the svg tag. Values are found by
 * regular expressions, not by an XML parser. Attribute and StyleValue give an empty string for a
 * missing name, which Number and the callers turn into defaults.
 */
#include "platform/sdl/SvgText.h"

#include <cstdlib>
#include <regex>

namespace {

std::string Attribute(const std::string& tag, const std::string& name) {
    // Matches name="..." or name='...' preceded by whitespace, so "x" does not match "dx".
    const std::regex re("(^|\\s)" + name + "\\s*=\\s*(\"([^\"]*)\"|'([^']*)')");
    std::smatch m;
    if (!std::regex_search(tag, m, re)) return {};
    return m[3].matched ? m[3].str() : m[4].str();
}

// strtof stops at the first character that cannot belong to the number, so "40px" gives 40; text
// that does not start with a number, such as "bold", gives the fallback.
float Number(const std::string& s, float fallback) {
    if (s.empty()) return fallback;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    return end == s.c_str() ? fallback : v;
}

// Decodes in a single pass, so an ampersand that was itself decoded never starts another entity.
// Names other than the five below, numeric references included, are copied unchanged, and so is an
// ampersand with no semicolon after it.
std::string DecodeEntities(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        const std::size_t semi = s.find(';', i);
        if (semi == std::string::npos) {
            out += s[i];
            continue;
        }
        const std::string name = s.substr(i + 1, semi - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else {
            out += s.substr(i, semi - i + 1);
        }
        i = semi;
    }
    return out;
}

// Inline style="fill:#fff; font-size:40px" overrides attributes of the same name.
std::string StyleValue(const std::string& style, const std::string& name) {
    // The name must follow the start or a semicolon, so "opacity" does not match inside
    // "fill-opacity".
    const std::regex re("(^|;)\\s*" + name + "\\s*:\\s*([^;]+)");
    std::smatch m;
    if (!std::regex_search(style, m, re)) return {};
    std::string v = m[2].str();
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.pop_back();
    return v;
}

}  // namespace

Color ParseSvgColor(const std::string& v) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return 0;
    };
    if (v.size() == 7 && v[0] == '#')
        return {(hex(v[1]) * 16 + hex(v[2])) / 255.0f, (hex(v[3]) * 16 + hex(v[4])) / 255.0f,
                (hex(v[5]) * 16 + hex(v[6])) / 255.0f, 1};
    // A short digit d stands for dd, and 17d / 255 equals d / 15: "#f80" gives 1, 0.533 and 0, the
    // same as "#ff8800".
    if (v.size() == 4 && v[0] == '#') return {hex(v[1]) / 15.0f, hex(v[2]) / 15.0f, hex(v[3]) / 15.0f, 1};
    if (v == "white") return {1, 1, 1, 1};
    if (v == "red") return {1, 0, 0, 1};
    if (v == "none") return {0, 0, 0, 0};
    return {0, 0, 0, 1};
}

SvgDocument SplitSvgText(const std::string& svg) {
    SvgDocument doc;
    static const std::regex textRe("<text\\b([^>]*)>([\\s\\S]*?)</text\\s*>");
    std::string rest;
    auto begin = std::sregex_iterator(svg.begin(), svg.end(), textRe);
    std::size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // last is the end of the previous element, so this copies only what lies between two
        // elements; the tail after the final one is added after the loop.
        rest += svg.substr(last, static_cast<std::size_t>(m.position(0)) - last);
        last = static_cast<std::size_t>(m.position(0) + m.length(0));
        std::string attrs(1, ' ');
        attrs += m[1].str();  // a leading space lets attribute patterns anchor on whitespace
        std::string body = m[2].str();
        // Nested markup (<tspan>) is flattened to its characters.
        body = std::regex_replace(body, std::regex("<[^>]*>"), "");
        SvgTextRun run;
        const std::string style = Attribute(attrs, "style");
        auto get = [&](const std::string& name) {
            std::string s = StyleValue(style, name);
            return s.empty() ? Attribute(attrs, name) : s;
        };
        run.x = Number(Attribute(attrs, "x"), 0);
        run.y = Number(Attribute(attrs, "y"), 0);
        run.fontSize = Number(get("font-size"), 16);
        const std::string fill = get("fill");
        run.fill = fill.empty() ? Color{0, 0, 0, 1} : ParseSvgColor(fill);
        const float opacity = Number(get("fill-opacity"), Number(get("opacity"), 1));
        // Multiplied rather than assigned, so a fill of "none", whose alpha is 0, stays invisible
        // whatever the opacity.
        run.fill.a *= opacity;
        const std::string anchor = get("text-anchor");
        run.anchor = anchor == "middle" ? SvgTextRun::Anchor::Middle
                     : anchor == "end"  ? SvgTextRun::Anchor::End
                                        : SvgTextRun::Anchor::Start;
        const std::string weight = get("font-weight");
        run.bold = weight == "bold" || Number(weight, 400) >= 600;
        // Whitespace collapses as in SVG's default xml:space handling.
        std::string collapsed;
        // Entities are decoded only after the tags are stripped, so an escaped angle bracket
        // survives as a character. Leading blanks vanish because collapsed is still empty then;
        // inner runs shrink to one space.
        for (char c : DecodeEntities(body)) {
            const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r';
            if (space) {
                if (!collapsed.empty() && collapsed.back() != ' ') collapsed += ' ';
            } else {
                collapsed += c;
            }
        }
        while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
        run.text = collapsed;
        // An element without characters gives no run, yet it is gone from the markup all the same.
        if (!run.text.empty()) doc.texts.push_back(std::move(run));
    }
    rest += svg.substr(last);
    doc.markup = std::move(rest);

    static const std::regex svgTagRe("<svg\\b([^>]*)>");
    std::smatch m;
    if (std::regex_search(doc.markup, m, svgTagRe)) {
        std::string attrs(1, ' ');
        attrs += m[1].str();  // a leading space lets attribute patterns anchor on whitespace
        const std::string viewBox = Attribute(attrs, "viewBox");
        if (!viewBox.empty()) {
            std::string v = viewBox;
            for (char& c : v)
                if (c == ',') c = ' ';
            float f[4] = {0, 0, 0, 0};
            char* p = v.data();
            // Each call moves p past the number it read, so "0,0,64,32" fills all four. When the
            // numbers run out strtof returns 0 and leaves p in place, so "0 0 64" gives a height
            // of 0, which means unknown.
            for (float& x : f) x = std::strtof(p, &p);
            doc.viewX = f[0], doc.viewY = f[1], doc.viewWidth = f[2], doc.viewHeight = f[3];
        } else {
            doc.viewWidth = Number(Attribute(attrs, "width"), 0);
            doc.viewHeight = Number(Attribute(attrs, "height"), 0);
        }
    }
    return doc;
}
