/*
 * Splits one comma-separated line into fields and joins fields back into a line. The two
 * directions mirror each other: the writer quotes just those fields whose commas, quotes or outer
 * blanks the reader would otherwise split on, misread or drop.
 */
#include "database/csv_fields.h"

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
    return text;
}

// A field read back unchanged must be quoted: one holding a separator or a
// quote, or one whose blanks at either end would otherwise be dropped.
bool Needs_Quotes(std::string_view text) {
    if (text.find_first_of(",\"") != std::string_view::npos) return true;
    return !text.empty() && (Blank(text.front()) || Blank(text.back()));
}

} // namespace

// An empty line gives one empty field, and "a," gives two, the second empty. A quote that is not
// the first character of a field is kept as ordinary text.
bool Split_Csv_Line(std::string_view line, std::vector<std::string>& fields) {
    fields.clear();
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && Blank(line[i])) ++i;
        std::string field;
        if (i < line.size() && line[i] == '"') {
            for (++i;; ++i) {
                if (i >= line.size()) return false;
                if (line[i] == '"') {
                    // A doubled quote stands for one: the step here and the loop's own step pass
                    // both, so "a""b" in quotes reads as a"b.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i];
            }
            while (i < line.size() && Blank(line[i])) ++i;
            // After the closing quote and blanks, i must be at a comma or the end, as the shared
            // code below expects.
            if (i < line.size() && line[i] != ',') return false;
        } else {
            std::size_t comma = line.find(',', i);
            field =
                Trimmed(line.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i));
            i = comma == std::string_view::npos ? line.size() : comma;
        }
        fields.push_back(std::move(field));
        if (i >= line.size()) return true;
        ++i; // the comma
    }
}

std::string Csv_Line(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (f > 0) line += ',';
        const std::string& text = fields[f];
        if (!Needs_Quotes(text)) {
            line += text;
            continue;
        }
        line += '"';
        for (char c : text) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line;
}
