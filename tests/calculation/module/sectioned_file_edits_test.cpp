// Thousands of sectioned data files, edited by hand or damaged at random: every section reads what its text holds,
// and what can't be read so is reported.
#include <corvane/calculation/module/module.h>
#include <corvane/foundation/foundation.h>
#include <gmock/gmock.h>
#include <tests/support/files.h>
#include <tests/support/modal_driver.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace Corvane::Testing;

namespace {

constexpr int Files = 2000;

/// A line of a file as written, and what it is to the file's text.
struct Line {
    enum Kind { Other, Header, Item, Comment } kind = Other;
    std::string bytes;  ///< Without its line end.
    std::wstring section, key, value;
};

/// A section's items as they read back: "%%" as "%", without the line feed.
using Items = std::map<std::wstring, std::wstring>;

/// A value as it reads back, with each "%%" as "%".
std::wstring AsRead(std::wstring value) {
    for (std::size_t at = 0; (at = value.find(L"%%", at)) != value.npos; ++at) value.erase(at, 1);
    return value;
}

std::wstring Decoded(const std::string& bytes) {
    return Corvane::DecodeText(bytes);
}

std::string Encoded(const std::wstring& text) {
    return Corvane::EncodeText(text);
}

class EditedFiles : public testing::Test {
protected:
    EditedFiles() { G_strWorkPath = folder.Path(); }

    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    bool OneIn(int count) { return Below(count) == 0; }

    std::wstring Value() {
        static const std::wstring pieces[] = {L"1",  L"25", L"-7.5e3", L",", L"0.25", L" ", L"北",
                                              L"桩", L"%%", L"kN",     L"x", L"[",    L"]"};
        std::wstring value = pieces[Below(4)];
        for (int count = Below(8); count > 0; --count) value += pieces[Below(std::ssize(pieces))];
        return value;
    }

    /// A file of three to six sections, written in each of the ways that a module writes them.
    std::string WriteFile() {
        CDataBaseFile file;
        EXPECT_EQ(file.Open_File(L"data", CDataBaseFile::IO_WRITE), 1);
        file.Write_FileVersion(L"CDataBaseFile Version 1.00 1998-2-7");
        names.clear();
        const int sections = 3 + Below(4);
        for (int section = 0; section < sections; ++section) {
            if (!OneIn(3)) file.Write_Line(L"===========================%d=======", section + 1);
            names.push_back(OneIn(4) ? Corvane::Format(L"桩 %d", section).GetString()
                                     : Corvane::Format(L"S%d", section).GetString());
            file.Begin_Segment(L"%s", names.back().c_str());
            const int items = Below(6);
            const bool kept = OneIn(3);
            for (int item = 0; item < items; ++item) {
                const CString key = Corvane::Format(L"k%d_%d", section, item);
                const std::wstring value = Value();
                if (kept)
                    file.Add_Item(key, L"%s", value.c_str());
                else if (OneIn(2))
                    file.Write_Item(key, L"%s", value.c_str());
                else
                    file.Write_Item1(key, value.c_str());
                if (!kept && OneIn(6)) file.Write_Line(L"// checked");
            }
            if (kept)
                file.Write_Segment();
            else
                file.End_Segment();
        }
        EXPECT_EQ(file.Close_File(), 1);
        return folder.Read(L"data");
    }

    /// The lines before the index, and what they are: a free line, written between sections, is another line.
    static std::vector<Line> Lines(const std::string& bytes) {
        std::vector<Line> lines;
        for (std::size_t start = 0, end; start < bytes.size(); start = end + 2) {
            end = bytes.find("\r\n", start);
            Line line{Line::Other, bytes.substr(start, end - start), {}, {}, {}};
            if (line.bytes == "[Index]") break;
            const std::wstring text = Decoded(line.bytes);
            if (text.starts_with(L"[ ") && text.ends_with(L" ]")) {
                line.kind = Line::Header;
                line.section = text.substr(2, text.size() - 4);
            } else if (text.starts_with(L"//")) {
                line.kind = Line::Comment;
            } else if (const std::size_t split = text.find(L" = "); split != text.npos) {
                line.kind = Line::Item;
                line.key = text.substr(0, split);
                line.value = text.substr(split + 3);
                line.value = AsRead(line.value);
            }
            lines.push_back(line);
        }
        return lines;
    }

    static std::map<std::wstring, Items> TextSections(const std::vector<Line>& lines) {
        std::map<std::wstring, Items> sections;
        std::wstring section;
        for (const Line& line : lines) {
            if (line.kind == Line::Header) section = line.section, sections[section];
            if (line.kind == Line::Other) section.clear();
            if (line.kind == Line::Item && !section.empty()) sections[section].try_emplace(line.key, line.value);
        }
        return sections;
    }

    /// Edits as a user makes them in an editor: values longer or shorter, items and comments added or taken out,
    /// sections moved. The index stays as it was written.
    std::string EditByHand(const std::string& written, std::vector<Line>& lines) {
        int serial = 0;
        for (int edits = 1 + Below(3); edits > 0; --edits) {
            std::vector<std::size_t> items, headers;
            for (std::size_t at = 0; at < lines.size(); ++at) {
                if (lines[at].kind == Line::Item) items.push_back(at);
                if (lines[at].kind == Line::Header) headers.push_back(at);
            }
            const std::size_t header = headers[Below(std::ssize(headers))];
            switch (Below(5)) {
                case 0:
                    if (!items.empty()) {
                        Line& line = lines[items[Below(std::ssize(items))]];
                        std::wstring value = Value();
                        line.bytes = Encoded(line.key + L" = " + value);
                        line.value = AsRead(value);
                    }
                    break;
                case 1: {
                    Line line{Line::Item, {}, lines[header].section, L"added" + std::to_wstring(serial++), L"7"};
                    line.bytes = Encoded(line.key + L" = 7");
                    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(header + 1), line);
                    break;
                }
                case 2:
                    if (!items.empty())
                        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(items[Below(std::ssize(items))]));
                    break;
                case 3:
                    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(header + 1),
                                 Line{Line::Comment, "## by hand", {}, {}, {}});
                    break;
                case 4: {
                    // Moves a section, its header and the lines up to the next free line or header, to the end.
                    std::size_t end = header + 1;
                    while (end < lines.size() && lines[end].kind != Line::Header && lines[end].kind != Line::Other)
                        ++end;
                    std::vector<Line> block(lines.begin() + static_cast<std::ptrdiff_t>(header),
                                            lines.begin() + static_cast<std::ptrdiff_t>(end));
                    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header),
                                lines.begin() + static_cast<std::ptrdiff_t>(end));
                    lines.insert(lines.end(), block.begin(), block.end());
                    break;
                }
            }
        }
        std::string bytes;
        for (const Line& line : lines) bytes += line.bytes + "\r\n";
        return bytes + written.substr(written.rfind("[Index]\r\n"));
    }

    /// The bytes of each section that the index gives: from the line end before its header to what follows its last
    /// line, and its index line.
    struct Span {
        std::size_t from, to;
    };
    std::map<std::wstring, std::vector<Span>> SectionBytes(const std::string& written) {
        std::map<std::wstring, std::vector<Span>> spans;
        const std::size_t index = written.rfind("[Index]\r\n");
        for (std::size_t start = index + 9, end; (end = written.find("\r\n", start)) != written.npos; start = end + 2) {
            const std::string line = written.substr(start, end - start);
            const std::size_t split = line.rfind(" = ");
            if (line.starts_with("IndexPosition")) break;
            std::size_t first = 0, last = 0;
            std::sscanf(line.c_str() + split + 3, "%zu %zu", &first, &last);
            spans[Decoded(line.substr(0, split))] = {{first - 1, last}, {start, end + 2}};
        }
        return spans;
    }

    /// Damage of every kind that a disk, a transfer or a careless edit does, at random places.
    std::string Damage(const std::string& written, std::vector<Span>& touched, bool& cut) {
        const std::size_t index = written.rfind("[Index]\r\n");
        std::string bytes = written;
        switch (Below(5)) {
            case 0: {  // Cut short.
                const std::size_t length = Below(static_cast<int>(written.size()));
                touched.push_back({length, written.size()});
                cut = true;
                return written.substr(0, length);
            }
            case 1: {  // A header lost.
                const std::size_t header = bytes.find("\r\n[", Below(static_cast<int>(index))) + 2;
                if (header >= index) break;
                const std::size_t end = bytes.find("\r\n", header) + 2;
                const std::size_t keep = OneIn(2) ? 0 : Below(static_cast<int>(end - header - 2));
                touched.push_back({header, end});
                return bytes.erase(header + keep, end - header - keep);
            }
            case 2: {  // A line that looks like another section's header, inside a section.
                const std::size_t line = bytes.find("\r\n", Below(static_cast<int>(index))) + 2;
                if (line >= index) break;
                const std::wstring name = names[Below(std::ssize(names))];
                touched.push_back({line, line});
                return bytes.insert(line, Encoded(OneIn(3) ? L"[ " + name : L"[ " + name + L" ]") + "\r\n");
            }
            case 3: {  // An offset of the index shifted.
                const std::size_t digit = bytes.find_first_of(
                    "0123456789", index + 9 + Below(static_cast<int>(bytes.rfind("IndexPosition") - index - 9)));
                if (digit >= bytes.rfind("IndexPosition")) break;
                touched.push_back({digit, digit + 1});
                bytes[digit] = static_cast<char>('0' + (bytes[digit] - '0' + 1 + Below(9)) % 10);
                return bytes;
            }
            default: break;
        }
        // One to four edits of 2 to 40 bytes, apart from each other, applied from the end.
        static const char alphabet[] = "ab1= []\r\n#/%x.";
        std::vector<std::size_t> places;
        for (int edits = 1 + Below(4); edits > 0; --edits) places.push_back(Below(static_cast<int>(written.size())));
        std::ranges::sort(places, std::greater{});
        std::size_t limit = written.size();
        for (const std::size_t place : places) {
            const std::size_t length = std::min<std::size_t>(2 + Below(39), limit - place);
            if (place + length > limit || length < 1) continue;
            limit = place;
            std::string random(length, ' ');
            for (char& byte : random) byte = alphabet[Below(static_cast<int>(std::size(alphabet) - 1))];
            switch (Below(3)) {
                case 0: bytes.erase(place, length); break;
                case 1: bytes.insert(place, random), touched.push_back({place, place}); continue;
                default: bytes.replace(place, length, random); break;
            }
            touched.push_back({place, place + length});
        }
        return bytes;
    }

    /// What a section's text holds, where its header stands once in the file: the items from its header to the next
    /// line that looks like a header. Lines end in CR, LF or CR LF.
    static std::optional<Items> TextItems(const std::string& bytes, const std::wstring& name) {
        std::vector<std::wstring> lines;
        for (std::size_t start = 0, end; start < bytes.size(); start = end + 1) {
            end = bytes.find_first_of("\r\n", start);
            if (end == bytes.npos) break;  // Cut off: no line.
            lines.push_back(Decoded(bytes.substr(start, end - start)));
            if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
        }
        const auto trimmed = [](std::wstring text) {
            while (!text.empty() && (text.back() == L' ' || text.back() == L'\t' || text.back() == 0)) text.pop_back();
            return text;
        };
        const auto isMark = [&](const std::wstring& line) {
            const std::wstring text = trimmed(line);
            return ((text.starts_with(L'[') || text.ends_with(L']')) && text.find(L" = ") == text.npos) ||
                   text.starts_with(L"IndexPosition");
        };
        const std::wstring header = L"[ " + name + L" ]";
        if (std::ranges::count_if(lines, [&](const std::wstring& line) { return trimmed(line) == header; }) != 1)
            return std::nullopt;
        Items items;
        auto line = std::ranges::find_if(lines, [&](const std::wstring& line) { return trimmed(line) == header; });
        for (++line; line != lines.end() && !isMark(*line); ++line) {
            const std::size_t split = line->find(L" = ");
            if (line->size() < 4 || line->starts_with(L"//") || line->starts_with(L"##") || split == line->npos)
                continue;
            items.try_emplace(line->substr(0, split), AsRead(line->substr(split + 3)));
        }
        return items;
    }

    /// Reads every section, and gives of each whether it was read and which of the keys it holds.
    std::map<std::wstring, std::optional<Items>> ReadBack(const std::set<std::wstring>& keys) {
        std::map<std::wstring, std::optional<Items>> sections;
        CDataBaseFile file;
        EXPECT_EQ(file.Open_File(L"data", CDataBaseFile::IO_READ), 1);
        for (const std::wstring& name : names) {
            std::optional<Items>& items = sections[name];
            if (file.Read_Segment(L"%s", name.c_str()) != 1) continue;
            items.emplace();
            for (const std::wstring& key : keys)
                if (const wchar_t* value = file.Get_Item(key.c_str())) items->emplace(key, value);
        }
        EXPECT_EQ(file.Read_Segment(L"absent"), 0);
        return sections;
    }

    /// The keys of a file and of its edits, and the keys that must not be items.
    std::set<std::wstring> Keys(const std::string& bytes, const std::map<std::wstring, Items>& sections) const {
        std::set<std::wstring> keys(names.begin(), names.end());
        keys.insert(L"IndexPosition");
        for (const auto& [name, items] : sections)
            for (const auto& [key, value] : items) keys.insert(key);
        for (int serial = 0; serial < 10; ++serial) keys.insert(L"added" + std::to_wstring(serial));
        for (const std::wstring& name : names)
            if (const auto items = TextItems(bytes, name))
                for (const auto& [key, value] : *items) keys.insert(key);
        return keys;
    }

    static bool Holds(const std::optional<Items>& read, const std::optional<Items>& items) {
        if (!read || !items || read->size() != items->size()) return false;
        return std::ranges::all_of(*items, [&](const auto& item) {
            const auto found = read->find(item.first);
            return found != read->end() && found->second == item.second + L"\n";
        });
    }

    WorkFolder folder;
    std::mt19937 random{37};
    std::vector<std::wstring> names;
};

TEST_F(EditedFiles, EverySectionReadsItsTextOrTheFileIsReported) {
    Modals().AllowBoxes();
    int edited = 0, damaged = 0, reported = 0, unreported = 0, misread = 0;
    for (int number = 0; number < Files; ++number) {
        const std::string written = WriteFile();
        std::vector<Line> lines = Lines(written);
        const std::map<std::wstring, Items> original = TextSections(lines);

        const bool byHand = OneIn(3);
        std::vector<Span> touched;
        bool cut = false;
        const std::string bytes = byHand ? EditByHand(written, lines) : Damage(written, touched, cut);
        folder.Write(L"data", bytes);
        const std::map<std::wstring, Items> expected = byHand ? TextSections(lines) : original;
        const std::size_t boxes = Modals().Seen().size();
        const auto read = ReadBack(Keys(bytes, original));
        const bool told = Modals().Seen().size() > boxes;
        ASSERT_LE(Modals().Seen().size(), boxes + 1) << "file " << number << ": reported once";
        (byHand ? edited : damaged)++;
        reported += told;

        const auto spans = SectionBytes(written);
        for (const auto& [name, items] : read) {
            const std::vector<Span>& own = spans.at(name);
            const bool untouched = std::ranges::none_of(touched, [&](const Span& change) {
                // A cut takes the index lines, which the sections before it don't need.
                return std::ranges::any_of(cut ? std::vector<Span>{own[0]} : own, [&](const Span& span) {
                    return change.from == change.to ? change.from > span.from && change.from <= span.to
                                                    : change.from < span.to && change.to > span.from;
                });
            });
            const std::string what = "file " + std::to_string(number) + (byHand ? " edited" : " damaged") +
                                     ", section " + ToUtf8(name.c_str()) + "\n" + bytes;
            const bool exact = Holds(items, expected.at(name));
            if (byHand || untouched) {
                EXPECT_TRUE(exact) << what;
                misread += !exact;
            } else if (!exact && !Holds(items, TextItems(bytes, name))) {
                // Damage that leaves a section's text readable reads as that text says; any other is reported.
                EXPECT_TRUE(told) << what << " read wrong and unreported";
                unreported += !told;
            }
        }
    }
    std::cout << edited << " files edited by hand, " << damaged << " damaged, " << reported << " reported; " << misread
              << " sections misread, " << unreported << " misread without a report\n";
}

}  // namespace
