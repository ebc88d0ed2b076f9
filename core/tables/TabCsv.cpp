/*
 * Turns CSV text into records of cells, and a cell back into CSV text. Parse makes one pass with a
 * single index: each turn of the outer loop builds one record, while the inner loop takes one
 * plain character or one whole quoted section at a time. A line counter moves along with the index
 * for the error messages. A quote error ends the pass at once and leaves the records before it in
 * the output.
 */
#include "core/tables/TabCsv.h"

#include <fmt/format.h>

bool TabCsv::Parse(std::string_view text, std::vector<Record>& records, std::string& error) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    records.clear();
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Record rec;
        rec.line = line;
        std::string cell;
        bool atCellStart = true;
        bool endOfRecord = false;
        while (!endOfRecord) {
            if (i >= text.size()) {
                // The text may end without a line break, so the open cell is closed here: "a,"
                // gives two cells, the second one empty.
                rec.cells.push_back(std::move(cell));
                break;
            }
            char c = text[i];
            if (c == '"' && atCellStart) {
                const int openedOn = line;
                ++i;
                while (true) {
                    if (i >= text.size()) {
                        error = fmt::format("line {}: a quoted cell is not closed", openedOn);
                        return false;
                    }
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            cell += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n') ++line;
                    cell += text[i++];
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
                    error = fmt::format("line {}: text after a closing quote", line);
                    return false;
                }
                // The cell is still open after its closing quote; the next turn meets a comma, a
                // line break or the end of the text and stores it there.
                atCellStart = false;
                continue;
            }
            if (c == '"') {
                error = fmt::format("line {}: a quote inside an unquoted cell", line);
                return false;
            }
            if (c == ',') {
                rec.cells.push_back(std::move(cell));
                cell.clear();
                atCellStart = true;
                ++i;
            } else if (c == '\r' || c == '\n') {
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                ++i;
                ++line;
                rec.cells.push_back(std::move(cell));
                endOfRecord = true;
            } else {
                cell += c;
                atCellStart = false;
                ++i;
            }
        }
        // A line holding only "" also gives one empty cell and is dropped like a blank line, while
        // "," gives two cells and is kept.
        const bool blank = rec.cells.size() == 1 && rec.cells[0].empty();
        if (!blank) records.push_back(std::move(rec));
    }
    return true;
}

std::string TabCsv::Quote(std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(cell);
    std::string out = "\"";
    for (char c : cell) {
        // Doubling matches the pair that Parse folds into one quote: a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}
