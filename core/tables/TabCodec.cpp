/*
 * Moves rows between packed bytes, memory and text cells, guided by the list of TabField entries
 * instead of code for each table. Reading and writing walk that list front to back, so its order
 * is the byte layout: reordering fields or changing a kind makes existing table bytes unreadable
 * as before. Lists have no bytes of their own; reading splits them from the string before them,
 * and writing passes over them. The caller must pass the field list that belongs to the row's
 * class, since rows arrive as untyped pointers.
 */
#include "core/tables/TabCodec.h"

#include "core/services/GameDebug.h"
#include "core/tables/TabText.h"
#include "core/tables/TabWriter.h"

#include <limits>

#include <fmt/format.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns false every time, so a setter can store the reason and fail in one statement. A byte
// cell of 300 gives: "300" is not a byte (0 to 255).
bool Reject(std::string& reason, std::string_view cell, std::string_view what) {
    reason = fmt::format("\"{}\" is not {}", cell, what);
    return false;
}

template <class I>
bool SetInteger(I& out, std::string_view cell, std::string& reason, std::string_view what) {
    // The limits of the target type go to the parser, 0 and 255 for a byte, so the cast below has
    // nothing to cut off.
    auto v = TabText::ParseInteger(cell, std::numeric_limits<I>::min(), std::numeric_limits<I>::max());
    if (!v) return Reject(reason, cell, what);
    out = static_cast<I>(*v);
    return true;
}

template <class F>
bool SetReal(F& out, std::string_view cell, std::string& reason) {
    auto v = TabText::ParseReal(cell);
    if (!v) return Reject(reason, cell, "a number");
    out = static_cast<F>(*v);
    return true;
}

// A list field takes its values from the string field declared just before it.
void SplitList(void* row, std::span<const TabField> fields, std::size_t i, int r, std::string_view table) {
    // Looks one field back only, so a second list straight after the first stays empty. The string
    // must already be read, which the front-to-back walk in ReadRow ensures.
    if (i == 0 || fields[i - 1].kind != TabFieldKind::String) return;
    const std::string& text = fields[i - 1].Ref<std::string>(row);
    if (text.empty()) return;
    int failures = 0;
    std::string line;
    if (fields[i].kind == TabFieldKind::IntListList) {
        fields[i].Ref<std::vector<std::vector<std::int32_t>>>(row) = TabText::SplitIntListList(text, failures);
        line = fmt::format("第{}行{}列:{}", r, i, text);
    } else {
        fields[i].Ref<std::vector<std::int32_t>>(row) = TabText::SplitIntList(text, failures);
        line = fmt::format("表：Template.{}第{}行{}列:{}", table, r, i, text);
    }
    // Logs the same line once per failed part, so three bad numbers give three equal lines. They
    // do not fail the row.
    for (int k = 0; k < failures; ++k) GameDebug::LogShowy(line, LogKind::MainThread);
}

}  // namespace

// On false the row is partly filled and has to be dropped; the reader holds the error text.
bool TabCodec::ReadRow(TabReader& in, void* row, std::span<const TabField> fields, std::string_view table) {
    int r = 0;  // fields read through readers so far, the key included
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const TabField& f = fields[i];
        switch (f.kind) {
            case TabFieldKind::Int:
                f.Ref<std::int32_t>(row) = in.ReadInt();
                break;
            case TabFieldKind::Short:
                f.Ref<std::int16_t>(row) = in.ReadShort();
                break;
            case TabFieldKind::Byte:
                f.Ref<std::uint8_t>(row) = in.ReadByte();
                break;
            case TabFieldKind::Long:
                f.Ref<std::int64_t>(row) = in.ReadLong();
                break;
            case TabFieldKind::Float:
                f.Ref<float>(row) = in.ReadFloat();
                break;
            case TabFieldKind::Double:
                f.Ref<double>(row) = in.ReadDouble();
                break;
            case TabFieldKind::String:
                f.Ref<std::string>(row) = in.ReadString();
                break;
            case TabFieldKind::Time:
                f.Ref<TabDateTime>(row) = in.ReadTime();
                break;
            case TabFieldKind::IntList:
            case TabFieldKind::IntListList:
                SplitList(row, fields, i, r, table);
                // Skips the count below, as no bytes were read. For fields Int, String, IntList,
                // String, IntList the two lists see i 2 and 4, but r 2 and 3.
                continue;
            case TabFieldKind::Flags:
                f.Ref<IBaseFlags>(row).Read(in);
                // Also skips the failure test and the count; the return at the end covers flags
                // that come last in the row.
                continue;
        }
        // Tested before moving on, so a string cut short is never split into a list.
        if (in.Failed()) return false;
        ++r;
    }
    return !in.Failed();
}

// Appends to out without clearing it, so rows can be packed end to end. False means a string did
// not fit, and out then still holds the other fields.
bool TabCodec::WriteRow(const void* crow, std::span<const TabField> fields, Bytes& out) {
    void* row = const_cast<void*>(crow);  // the accessors only take the address
    bool ok = true;
    for (const TabField& f : fields) {
        switch (f.kind) {
            case TabFieldKind::Int:
                TabWriter::Write(out, f.Ref<std::int32_t>(row));
                break;
            case TabFieldKind::Short:
                TabWriter::Write(out, f.Ref<std::int16_t>(row));
                break;
            case TabFieldKind::Byte:
                TabWriter::Write(out, f.Ref<std::uint8_t>(row));
                break;
            case TabFieldKind::Long:
                TabWriter::Write(out, f.Ref<std::int64_t>(row));
                break;
            case TabFieldKind::Float:
                TabWriter::Write(out, f.Ref<float>(row));
                break;
            case TabFieldKind::Double:
                TabWriter::Write(out, f.Ref<double>(row));
                break;
            case TabFieldKind::String:
                // Write stands before && so that it runs even after an earlier failure; ok, once
                // false, stays false.
                ok = TabWriter::Write(out, f.Ref<std::string>(row)) && ok;
                break;
            case TabFieldKind::Time:
                TabWriter::Write(out, f.Ref<TabDateTime>(row));
                break;
            case TabFieldKind::IntList:
            case TabFieldKind::IntListList:
                break;
            case TabFieldKind::Flags:
                f.Ref<IBaseFlags>(row).Write(out);
                break;
        }
    }
    return ok;
}

// The key is the first field, so fields must not be empty. Kinds other than the four integers give
// 0.
std::int64_t TabCodec::KeyNumber(const void* crow, std::span<const TabField> fields) {
    void* row = const_cast<void*>(crow);
    const TabField& f = fields[0];
    switch (f.kind) {
        case TabFieldKind::Int:
            return f.Ref<std::int32_t>(row);
        case TabFieldKind::Short:
            return f.Ref<std::int16_t>(row);
        case TabFieldKind::Byte:
            return f.Ref<std::uint8_t>(row);
        case TabFieldKind::Long:
            return f.Ref<std::int64_t>(row);
        default:
            return 0;
    }
}

std::string TabCodec::KeyText(const void* crow, std::span<const TabField> fields) {
    if (fields[0].kind == TabFieldKind::String) return fields[0].Ref<std::string>(const_cast<void*>(crow));
    return std::to_string(KeyNumber(crow, fields));
}

// Changes the field only if the cell is accepted; otherwise reason says what was expected.
bool TabCodec::SetFromText(void* row, const TabField& f, std::string_view cell, std::string& reason) {
    switch (f.kind) {
        case TabFieldKind::Int:
            return SetInteger(f.Ref<std::int32_t>(row), cell, reason, "a 32-bit integer");
        case TabFieldKind::Short:
            return SetInteger(f.Ref<std::int16_t>(row), cell, reason, "a 16-bit integer");
        case TabFieldKind::Byte:
            return SetInteger(f.Ref<std::uint8_t>(row), cell, reason, "a byte (0 to 255)");
        case TabFieldKind::Long:
            return SetInteger(f.Ref<std::int64_t>(row), cell, reason, "a 64-bit integer");
        case TabFieldKind::Float:
            return SetReal(f.Ref<float>(row), cell, reason);
        case TabFieldKind::Double:
            return SetReal(f.Ref<double>(row), cell, reason);
        case TabFieldKind::String:
            // The reason shows "(text)" in place of the cell, which may be invalid UTF-8 here or
            // very long in the next test.
            if (!TabReader::IsValidUtf8(cell)) return Reject(reason, "(text)", "valid UTF-8");
            // Counts bytes, not characters: 21,845 characters of three bytes each just fit.
            if (cell.size() > TabWriter::MaxStringBytes)
                return Reject(reason, "(text)", "a string of at most 65,535 bytes");
            f.Ref<std::string>(row) = std::string(cell);
            return true;
        case TabFieldKind::Time: {
            auto v = TabText::ParseInteger(cell, 0, TabDateTime::MaxTicks);
            if (!v) return Reject(reason, cell, "a date and time in ticks (0 to the end of 9999)");
            f.Ref<TabDateTime>(row).ticks = *v;
            return true;
        }
        case TabFieldKind::Flags: {
            auto v = TabText::ParseInteger(cell, 0, std::numeric_limits<std::int64_t>::max());
            if (!v) return Reject(reason, cell, "a flag value");
            f.Ref<IBaseFlags>(row).SetBits(static_cast<std::uint64_t>(*v));
            return true;
        }
        case TabFieldKind::IntList:
        case TabFieldKind::IntListList:
            return true;  // split from the string before them; no cell
    }
    // Reached only by a kind outside the cases above; reason is then left as it was.
    return false;
}
