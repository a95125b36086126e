// Reading the rows of a damaged save straight from its pages, past whatever SQLite refuses. It follows the
// published file format: the rows of the key-value table are the cells of its B-tree pages, each a record of two
// columns, and the write-ahead log holds newer copies of pages.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "engine/math/Scalar.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFile.h"

namespace quarry {
namespace {

/// Far more than a save of this game holds, which is a few pages, and little enough to read in a blink however it
/// is damaged.
constexpr std::uintmax_t kMaxFileBytes = 8 << 20;
/// A save of this game holds some hundreds of keys. Every row kept costs a hundred bytes or so in memory and takes
/// time to write into the new save, and a crafted file of the largest size packs in nearly a million.
constexpr std::size_t kMaxRows = 65536;
/// What a salvage keeps is to take no more room in the new save than in the file that it came from, which a crafted
/// file can pack tighter than SQLite does.
constexpr std::size_t kNewSavePage = SaveFile::kPageBytes;
/// The head of a page of rows, before its cell pointers.
constexpr std::size_t kLeafHeader = 8;
constexpr std::size_t kDatabaseHeader = 100;
constexpr std::size_t kLogHeader = 32, kFrameHeader = 24;
constexpr std::uint32_t kLogLittleEndian = 0x377f0682, kLogBigEndian = 0x377f0683;

/// The page types of a table without row ids: interior and leaf pages of an index B-tree.
constexpr unsigned char kInteriorIndex = 0x02, kLeafIndex = 0x0a;
/// The other pages that may hold no rows of ours: table B-trees (the schema), and overflow, free and zeroed pages,
/// which begin with a page number.
constexpr unsigned char kInteriorTable = 0x05, kLeafTable = 0x0d, kNoType = 0x00;
/// The schema's name of the key-value table.
constexpr std::string_view kTable = "preferences";
/// The schema's columns: kind, name, table, root page and definition.
constexpr int kSchemaColumns = 5;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::size_t VarintBytes(std::uint64_t value) {
    std::size_t bytes = 1;
    for (; value >= 0x80 && bytes < 9; value >>= 7) ++bytes;
    return bytes;
}

/// How much of a record of `size` bytes SQLite keeps on a page of `usable` bytes, the rest running on to overflow
/// pages; a leaf of a table B-tree keeps more than a page of an index B-tree.
std::uint64_t LocalBytes(std::uint64_t size, std::size_t usable, bool tableLeaf) {
    const std::size_t most = tableLeaf ? usable - 35 : (usable - 12) * 64 / 255 - 23,
                      least = (usable - 12) * 32 / 255 - 23;
    if (size <= most) return size;
    const std::uint64_t local = least + (size - least) % (usable - 4);
    return local > most ? least : local;
}

std::optional<std::string> ReadIfSmall(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileBytes) return std::nullopt;
    return ReadWholeFile(path);
}

/// Reads within one page and fails instead of leaving it.
class Reader {
public:
    Reader(std::string_view bytes, std::size_t at) : bytes_(bytes), at_(at) {}

    bool Varint(std::uint64_t& value) {
        value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at_ >= bytes_.size()) return false;
            const auto byte = static_cast<unsigned char>(bytes_[at_++]);
            if (i == 8) {
                value = value << 8 | byte;
                return true;
            }
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return true;
        }
        return true;
    }

    std::size_t At() const { return at_; }

private:
    std::string_view bytes_;
    std::size_t at_;
};

std::optional<std::string> DecodeText(std::uint64_t type, std::string_view body, std::size_t& at) {
    if (type < 12) return std::nullopt;
    const std::uint64_t length = (type - 12) / 2;
    if (length > body.size() - at) return std::nullopt;
    std::string text(body.substr(at, length));
    at += length;
    return text;
}

std::optional<SavedValue> DecodeValue(std::uint64_t type, std::string_view body, std::size_t& at) {
    static constexpr int kIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8};
    // SQLite reads the two reserved types as null, and hands a null to the reader of a text as an empty one.
    if (type == 0 || type == 10 || type == 11) return std::string();
    if (type == 8 || type == 9) return static_cast<int>(type - 8);
    if (type >= 12) return DecodeText(type, body, at);

    const int bytes = type == 7 ? 8 : kIntegerBytes[type];
    if (static_cast<std::size_t>(bytes) > body.size() - at) return std::nullopt;
    std::uint64_t raw = 0;
    for (int i = 0; i < bytes; ++i) raw = raw << 8 | static_cast<unsigned char>(body[at++]);
    if (type == 7) {
        const double real = std::bit_cast<double>(raw);
        if (std::isnan(real)) return std::string();  // SQLite reads a stored NaN as a null
        return static_cast<float>(real);
    }
    if (bytes < 8 && (raw >> (8 * bytes - 1)) != 0) raw |= ~std::uint64_t{0} << (8 * bytes);  // the sign
    return TruncateToInt(static_cast<double>(static_cast<std::int64_t>(raw)));  // as a sound save reads it
}

/// How many rows a salvage gives: the measure by which a guess at the layout of the pages is kept.
std::size_t RowsRead(const SalvagedSave& salvaged) {
    return salvaged.values.size() + salvaged.lostKeys.size();
}

class Salvager {
public:
    explicit Salvager(const std::string& path) {
        const std::optional<std::string> file = ReadIfSmall(path);
        if (!file) return;
        file_ = *file;
        fileSize_ = file_.size();
        // A cut page reads on as zeros, whatever size the pages turn out to have.
        file_.resize((fileSize_ + kLargestPage - 1) / kLargestPage * kLargestPage);
        if (const std::optional<std::string> log = ReadIfSmall(path + "-wal")) log_ = *log;
    }

    /// The header's page size and reserved space may be damaged, so each likely layout is tried, the header's first,
    /// and the one that reads the most rows is kept.
    SalvagedSave Rows() {
        std::optional<SalvagedSave> best;
        std::set<std::pair<std::size_t, std::size_t>> tried;
        for (const auto& [pageSize, reserved] : Layouts()) {
            std::optional<SalvagedSave> rows = Read(pageSize, reserved, tried);
            if (rows && (!best || RowsRead(*rows) > RowsRead(*best))) best = std::move(rows);
        }
        if (!best) return {};
        Fit(*best);
        return std::move(*best);
    }

private:
    static constexpr std::size_t kSmallestPage = 512, kLargestPage = 65536;

    static std::size_t FromHeader(std::string_view file) {
        if (file.size() < kDatabaseHeader) return 0;
        const std::uint32_t size = BigEndian(file, 16, 2);
        return size == 1 ? 65536 : size;
    }

    static bool Valid(std::size_t pageSize) {
        return pageSize >= kSmallestPage && pageSize <= kLargestPage && std::has_single_bit(pageSize);
    }

    /// Pairs of page size and reserved bytes at the end of each page.
    std::vector<std::pair<std::size_t, std::size_t>> Layouts() const {
        std::vector<std::pair<std::size_t, std::size_t>> layouts;
        const std::size_t header = FromHeader(file_);
        const std::size_t reserved = fileSize_ >= kDatabaseHeader ? static_cast<unsigned char>(file_[20]) : 0;
        if (Valid(header)) {
            layouts.emplace_back(header, reserved);
            // SQLite itself leaves none, so a count in the header is a guess too.
            if (reserved != 0) layouts.emplace_back(header, 0);
        }
        for (std::size_t size = kSmallestPage; size <= kLargestPage; size *= 2) {
            if (size != header && (size <= fileSize_ || size == kSmallestPage)) layouts.emplace_back(size, 0);
        }
        return layouts;
    }

    /// None when the log decides on a layout that has been tried already.
    std::optional<SalvagedSave> Read(std::size_t pageSize, std::size_t reserved,
                                     std::set<std::pair<std::size_t, std::size_t>>& tried) {
        pageSize_ = pageSize;
        pages_.clear();
        for (std::size_t at = 0; at < fileSize_; at += pageSize_) {
            pages_.push_back(std::string_view(file_).substr(at, pageSize_));
        }
        ApplyLog();
        if (!tried.emplace(pageSize_, reserved).second) return std::nullopt;
        usable_ = pageSize_ - std::min(reserved, pageSize_ - 480);
        overflowed_.assign(pages_.size(), false);
        result_ = {};
        cellBytes_ = overflowBytes_ = 0;
        const std::optional<std::vector<bool>> table = TablePages();
        for (std::size_t number = 1; number <= pages_.size(); ++number) {
            if (!table || (*table)[number - 1]) ReadPage(number);
        }
        return std::move(result_);
    }

    /// Lays each page of the log's last whole transactions over the file's, as SQLite would before reading.
    void ApplyLog() {
        if (log_.size() < kLogHeader) return;
        const std::uint32_t magic = BigEndian(log_, 0, 4);
        const std::size_t pageSize = BigEndian(log_, 8, 4);
        if ((magic != kLogLittleEndian && magic != kLogBigEndian) || !Valid(pageSize)) return;
        const bool bigEndian = magic == kLogBigEndian;

        std::uint32_t sums[2] = {0, 0};
        if (!AddToSums(std::string_view(log_).substr(0, kLogHeader - 8), bigEndian, sums) ||
            sums[0] != BigEndian(log_, 24, 4) || sums[1] != BigEndian(log_, 28, 4)) {
            return;
        }
        std::map<std::uint32_t, std::string_view> pending, committed;
        std::uint32_t committedPages = 0;
        for (std::size_t at = kLogHeader; at + kFrameHeader + pageSize <= log_.size(); at += kFrameHeader + pageSize) {
            const std::string_view frame = std::string_view(log_).substr(at, kFrameHeader + pageSize);
            const bool sameLog = frame.substr(8, 8) == std::string_view(log_).substr(16, 8);
            if (!sameLog || !AddToSums(frame.substr(0, 8), bigEndian, sums) ||
                !AddToSums(frame.substr(kFrameHeader), bigEndian, sums) || sums[0] != BigEndian(frame, 16, 4) ||
                sums[1] != BigEndian(frame, 20, 4)) {
                break;  // the end of what was written whole
            }
            const std::uint32_t number = BigEndian(frame, 0, 4);
            if (number == 0) break;
            pending[number] = frame.substr(kFrameHeader);
            if (const std::uint32_t pages = BigEndian(frame, 4, 4); pages != 0) {
                for (const auto& [page, bytes] : pending) committed[page] = bytes;
                pending.clear();
                committedPages = pages;
            }
        }
        // Pages past the file and the log would stay empty.
        committedPages = std::min<std::size_t>(committedPages, pages_.size() + committed.size());
        if (committed.empty()) return;

        if (pageSize != pageSize_) pages_.clear();  // the log knows better than a damaged header
        pageSize_ = pageSize;
        pages_.resize(committedPages, std::string_view());
        for (const auto& [page, bytes] : committed) {
            if (page <= committedPages) pages_[page - 1] = bytes;
        }
    }

    static bool AddToSums(std::string_view bytes, bool bigEndian, std::uint32_t sums[2]) {
        if (bytes.size() % 8 != 0) return false;
        const auto word = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (int i = 0; i < 4; ++i) {
                value = value << 8 | static_cast<unsigned char>(bytes[at + (bigEndian ? i : 3 - i)]);
            }
            return value;
        };
        for (std::size_t at = 0; at < bytes.size(); at += 8) {
            sums[0] += word(at) + sums[1];
            sums[1] += word(at + 4) + sums[0];
        }
        return true;
    }

    /// The pages of the key-value table's own B-tree, when the schema names an index, whose entries would read as
    /// rows: as far as the table's root leads, or else every page that no index's root leads to. None when the schema
    /// names no index, as in every save of ours, or cannot be read: then any page of rows is taken for one of the
    /// table's, lest a damaged first page lose them all. A row of the schema that is neither the table's nor an
    /// index's is passed over, since SQLite itself reads a table whose row in the schema is damaged but for its
    /// definition and root.
    std::optional<std::vector<bool>> TablePages() {
        std::optional<std::uint32_t> ours;
        std::vector<std::uint32_t> indexes;
        for (const SchemaRow& row : SchemaRows()) {
            if (row.ours && !ours) ours = row.root;
            if (row.index) indexes.push_back(row.root);
        }
        if (indexes.empty()) return std::nullopt;
        if (ours) return Subtree({*ours});
        std::vector<bool> pages = Subtree(indexes);
        pages.flip();
        return pages;
    }

    struct SchemaRow {
        /// The key-value table's, or an index's.
        bool ours = false, index = false;
        std::uint32_t root = 0;
    };

    std::vector<SchemaRow> SchemaRows() {
        std::vector<SchemaRow> rows;
        WalkDown({1}, kInteriorTable, [&](std::string_view page, std::size_t header, unsigned char type) {
            if (type != kLeafTable) return;
            for (const std::size_t at : CellPlaces(page, header, true)) {
                if (const std::optional<SchemaRow> row = ReadSchemaRow(page, at)) rows.push_back(*row);
            }
        });
        return rows;
    }

    /// The schema's row in the cell at `at`, if it names a root page; its texts are compared in place, since any
    /// number of cells may claim the same bytes.
    std::optional<SchemaRow> ReadSchemaRow(std::string_view page, std::size_t at) {
        Reader reader(page, at);
        std::uint64_t size = 0, rowId = 0;
        if (!reader.Varint(size) || !reader.Varint(rowId)) return std::nullopt;
        const Payload payload = PayloadAt(page, reader.At(), size, true);
        if (!payload.whole) return std::nullopt;
        const std::string_view bytes = payload.Bytes();

        Reader record(bytes, 0);
        std::uint64_t headerSize = 0, types[kSchemaColumns] = {};
        if (!record.Varint(headerSize) || headerSize > bytes.size()) return std::nullopt;
        for (std::uint64_t& type : types) {
            if (!record.Varint(type)) return std::nullopt;
        }
        if (record.At() > headerSize) return std::nullopt;
        std::string_view columns[kSchemaColumns];
        std::size_t body = headerSize;
        for (int i = 0; i < kSchemaColumns; ++i) {
            const std::uint64_t length = ColumnBytes(types[i]);
            if (length > bytes.size() - body) return std::nullopt;
            columns[i] = bytes.substr(body, length);
            body += length;
        }
        std::size_t rootAt = 0;
        const std::optional<SavedValue> root = types[3] < 12 ? DecodeValue(types[3], columns[3], rootAt) : std::nullopt;
        const int* number = root ? std::get_if<int>(&*root) : nullptr;
        if (!number || *number < 1) return std::nullopt;  // views and triggers have no pages
        const auto textIs = [&](int i, std::string_view text) {
            return types[i] >= 13 && types[i] % 2 == 1 && columns[i] == text;
        };
        return SchemaRow{textIs(0, "table") && textIs(1, kTable), textIs(0, "index"),
                         static_cast<std::uint32_t>(*number)};
    }

    /// The length of a column of a record by its type.
    static std::uint64_t ColumnBytes(std::uint64_t type) {
        static constexpr std::uint64_t kNumberBytes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, 0, 0};
        return type < 12 ? kNumberBytes[type] : (type - 12) / 2;
    }

    /// The pages that `roots` lead to down interior pages, the roots among them.
    std::vector<bool> Subtree(const std::vector<std::uint32_t>& roots) {
        return WalkDown(roots, kInteriorIndex, [](std::string_view, std::size_t, unsigned char) {});
    }

    /// Goes down from `roots` through the interior pages of type `interior` (and of the schema's table), each page
    /// once however the pages point at each other, showing `visit` each usable page with its header's place and type.
    /// Returns the pages reached.
    template <class Visit>
    std::vector<bool> WalkDown(std::vector<std::uint32_t> roots, unsigned char interior, Visit visit) {
        std::vector<bool> reached(pages_.size());
        for (std::vector<std::uint32_t> next = std::move(roots); !next.empty();) {
            const std::uint32_t number = next.back();
            next.pop_back();
            if (number < 1 || number > pages_.size() || reached[number - 1]) continue;
            reached[number - 1] = true;
            const std::optional<std::string_view> page = UsablePage(number);
            if (!page) continue;
            const std::size_t header = number == 1 ? kDatabaseHeader : 0;
            const auto type = static_cast<unsigned char>((*page)[header]);
            if (type == interior || type == kInteriorTable) Children(*page, header, next);
            visit(*page, header, type);
        }
        return reached;
    }

    /// The page `number` without its reserved bytes; none for a gap that the log left.
    std::optional<std::string_view> UsablePage(std::size_t number) const {
        const std::string_view page = pages_[number - 1];
        if (page.size() != pageSize_) return std::nullopt;
        return page.substr(0, usable_);
    }

    /// Adds to `children` the page numbers of an interior page: the first four bytes of each cell, and the last child
    /// in the page's head.
    static void Children(std::string_view page, std::size_t header, std::vector<std::uint32_t>& children) {
        children.push_back(BigEndian(page, header + 8, 4));
        for (const std::size_t at : CellPlaces(page, header, false)) {
            if (at + 4 <= page.size()) children.push_back(BigEndian(page, at, 4));
        }
    }

    /// Where the cells of a page start, as far as its pointers lie within the page.
    static std::vector<std::size_t> CellPlaces(std::string_view page, std::size_t header, bool leaf) {
        const std::size_t pointers = header + (leaf ? 8 : 12);
        std::vector<std::size_t> places;
        const std::size_t count = BigEndian(page, header + 3, 2);
        for (std::size_t i = 0; i < count && pointers + 2 * i + 2 <= page.size(); ++i) {
            const std::size_t at = BigEndian(page, pointers + 2 * i, 2);
            if (at >= pointers && at < page.size()) places.push_back(at);
        }
        return places;
    }

    void ReadPage(std::size_t number) {
        std::string_view page = pages_[number - 1];
        if (page.size() != pageSize_) return;  // a gap that the log left
        page = page.substr(0, usable_);
        const std::size_t header = number == 1 ? kDatabaseHeader : 0;
        const auto type = static_cast<unsigned char>(page[header]);
        std::optional<Cells> cells;
        if (type == kInteriorIndex || type == kLeafIndex) {
            cells = ReadCells(page, header, type == kLeafIndex);
        } else if (number > 1 && type != kInteriorTable && type != kLeafTable && type != kNoType) {
            // Only its type is damaged, perhaps: the cells read alike on both kinds but for where they start.
            std::optional<Cells> asLeaf = ReadCells(page, header, true), asInterior = ReadCells(page, header, false);
            cells = Readable(asLeaf) >= Readable(asInterior) ? std::move(asLeaf) : std::move(asInterior);
            if (Readable(cells) == 0) cells.reset();
        } else {
            return;
        }
        if (!cells) {
            ++result_.lostPages;
            return;
        }
        result_.lostRows += cells->unreadable;
        Keep(std::move(cells->rows));
    }

    struct Row {
        std::string key;
        /// None when it cannot be read.
        std::optional<SavedValue> value;
    };

    struct Cells {
        std::vector<Row> rows;
        int unreadable = 0;
    };

    static std::size_t Readable(const std::optional<Cells>& cells) { return cells ? cells->rows.size() : 0; }

    /// None when the page cannot hold as many cells as it says.
    std::optional<Cells> ReadCells(std::string_view page, std::size_t header, bool leaf) {
        const std::size_t pointers = header + (leaf ? 8 : 12);
        // Each cell takes at least its pointer and four bytes. A count beyond that is damaged, but the pointers
        // still run up to the free space, which holds zeros.
        std::size_t count = BigEndian(page, header + 3, 2);
        if (pointers + count * 6 > page.size()) {
            std::size_t lowest = BigEndian(page, header + 5, 2);  // where the cells start
            if (lowest >= page.size() || lowest < pointers) lowest = pointers;
            for (count = 0; pointers + 2 * count + 2 <= page.size(); ++count) {
                const std::size_t at = BigEndian(page, pointers + 2 * count, 2);
                if (at < lowest || at >= page.size()) break;
            }
            if (count == 0 || pointers + count * 6 > page.size()) return std::nullopt;
        }

        // Cells in the order of the page, each read once. Every byte goes into one row at most: a cell that begins
        // inside one already read is damage, however well it reads, and its bytes would only repeat that row's.
        std::vector<std::size_t> places(count);
        for (std::size_t i = 0; i < count; ++i) places[i] = BigEndian(page, pointers + 2 * i, 2);
        // Ordered by place in two stable passes of its bytes, the low one first: in time linear in the count, and of
        // two pointers to one cell the first stays first.
        std::vector<std::size_t> byPlace(count), sorted(count);
        std::iota(byPlace.begin(), byPlace.end(), std::size_t{0});
        for (const int shift : {0, 8}) {
            std::array<std::size_t, 257> firstOfByte{};
            const auto byte = [&](std::size_t i) { return places[i] >> shift & 0xff; };
            for (const std::size_t i : byPlace) ++firstOfByte[byte(i) + 1];
            std::partial_sum(firstOfByte.begin(), firstOfByte.end(), firstOfByte.begin());
            for (const std::size_t i : byPlace) sorted[firstOfByte[byte(i)]++] = i;
            byPlace.swap(sorted);
        }

        std::vector<std::optional<Row>> rows(count);
        std::size_t free = pointers + 2 * count;
        Cells cells;
        for (std::size_t k = 0; k < byPlace.size(); ++k) {
            const std::size_t i = byPlace[k], at = places[i];
            if (at < free || (k > 0 && places[byPlace[k - 1]] == at)) continue;
            Cell cell = ReadCell(page, at, leaf ? 0 : 4);
            rows[i] = std::move(cell.row);
            free = cell.end;
        }
        for (std::optional<Row>& row : rows) {
            if (row) {
                cells.rows.push_back(std::move(*row));
            } else {
                ++cells.unreadable;
            }
        }
        return cells;
    }

    /// A page keeps its keys in order, so one that breaks the order is a damaged key.
    void Keep(std::vector<Row> rows) {
        const std::vector<bool> inOrder = InOrder(rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Row& row = rows[i];
            if (!inOrder[i]) {
                ++result_.lostRows;
            } else if (result_.values.size() + result_.lostKeys.size() >= kMaxRows || !Afford(row)) {
                ++result_.lostRows;
            } else if (!row.value) {
                result_.lostKeys.push_back(std::move(row.key));
            } else {
                result_.values.try_emplace(std::move(row.key), std::move(*row.value));
            }
        }
    }

    /// Counts the room that the row takes in the new save, unless the new save would then take more than the file and
    /// its log. A file smaller than an empty save loses nothing to that.
    bool Afford(const Row& row) {
        const auto [cell, overflow] = StoredBytes(row);
        const std::size_t room = std::max(fileSize_ + log_.size(), NewSaveBytes(0, 0));
        if (NewSaveBytes(cellBytes_ + cell, overflowBytes_ + overflow) > room) return false;
        cellBytes_ += cell;
        overflowBytes_ += overflow;
        return true;
    }

    /// A first page that holds the schema, the pages of the rows' cells as if SQLite filled each whole, and the pages
    /// of what runs on beyond them: no save of the rows is smaller, so this bounds what `Fit` measures.
    static std::size_t NewSaveBytes(std::size_t cells, std::size_t overflow) {
        const std::size_t rowPages = cells <= kNewSavePage - kLeafHeader ? kNewSavePage : cells;
        return kNewSavePage + rowPages + overflow;
    }

    /// Drops rows, those that take the most room first, as crafted ones do, until the new save takes no more room than
    /// the file and its log. How full SQLite fills its pages depends on the mix of the rows, so the new save is
    /// measured by writing it. Each pass drops rows that take as much as the new save takes beyond the room, and at
    /// least a page, a least that doubles at each pass: what `Afford` keeps takes 16 MiB at most, so a dozen passes
    /// drop it all.
    void Fit(SalvagedSave& salvaged) const {
        const std::uintmax_t room = std::max<std::uintmax_t>(fileSize_ + log_.size(), NewSaveBytes(0, 0));
        std::uintmax_t bytes = SaveFile::ReplacementBytes(salvaged.values);
        if (bytes <= room) return;
        std::vector<std::pair<std::size_t, SavedValues::iterator>> bySize;
        for (auto row = salvaged.values.begin(); row != salvaged.values.end(); ++row) {
            const auto [cell, overflow] = StoredBytes(Row{row->first, row->second});
            bySize.emplace_back(cell + overflow, row);
        }
        std::ranges::stable_sort(bySize, std::greater<>(), [](const auto& entry) { return entry.first; });
        std::size_t next = 0;
        for (std::uintmax_t drop = kNewSavePage; bytes > room && next < bySize.size(); drop *= 2) {
            const std::uintmax_t target = std::max(drop, bytes - room);
            for (std::uintmax_t dropped = 0; dropped < target && next < bySize.size(); ++next) {
                dropped += bySize[next].first;
                salvaged.values.erase(bySize[next].second);
                ++salvaged.lostRows;
            }
            bytes = SaveFile::ReplacementBytes(salvaged.values);
        }
    }

    /// As SQLite lays the row out in the new save: its cell with the cell's pointer, and whole pages for what runs on
    /// beyond the page. A row without a value is counted as one of an empty text.
    static std::pair<std::size_t, std::size_t> StoredBytes(const Row& row) {
        std::uint64_t valueType = 13, valueBytes = 0;
        if (row.value) std::visit([&](const auto& value) { StoredType(value, valueType, valueBytes); }, *row.value);
        const std::uint64_t keyType = 13 + 2 * std::uint64_t{row.key.size()};
        const std::uint64_t header = 1 + VarintBytes(keyType) + VarintBytes(valueType),
                            payload = header + row.key.size() + valueBytes;
        const std::uint64_t local = LocalBytes(payload, kNewSavePage, false);
        const std::uint64_t cell = 2 + VarintBytes(payload) + local + (local < payload ? 4 : 0),
                            overflowPages = (payload - local + kNewSavePage - 5) / (kNewSavePage - 4);
        return {cell, overflowPages * kNewSavePage};
    }

    /// The type and the size of a value in a record, as `SaveFile::Write` binds it.
    static void StoredType(int value, std::uint64_t& type, std::uint64_t& bytes) {
        static constexpr std::int64_t kLargest[] = {127, 32767, 8388607};
        if (value == 0 || value == 1) {
            type = 8 + value, bytes = 0;
            return;
        }
        for (type = 1, bytes = 1; type <= 3 && (value > kLargest[type - 1] || value < -kLargest[type - 1] - 1);) {
            ++type, ++bytes;
        }
    }
    static void StoredType(float, std::uint64_t& type, std::uint64_t& bytes) { type = 7, bytes = 8; }
    static void StoredType(const std::string& text, std::uint64_t& type, std::uint64_t& bytes) {
        type = 13 + 2 * std::uint64_t{text.size()}, bytes = text.size();
    }

    /// The rows of the longest run of rising keys.
    static std::vector<bool> InOrder(const std::vector<Row>& rows) {
        std::vector<std::size_t> ends;  // of each length of run, the row that ends one with the lowest key
        std::vector<std::optional<std::size_t>> before(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto end = std::ranges::lower_bound(ends, rows[i].key, {},
                                                      [&](std::size_t j) -> const std::string& { return rows[j].key; });
            if (end != ends.begin()) before[i] = *(end - 1);
            if (end == ends.end()) {
                ends.push_back(i);
            } else {
                *end = i;
            }
        }
        std::vector<bool> kept(rows.size());
        for (std::optional<std::size_t> i = ends.empty() ? std::nullopt : std::optional(ends.back()); i;
             i = before[*i]) {
            kept[*i] = true;
        }
        return kept;
    }

    struct Cell {
        /// None when even its key cannot be read.
        std::optional<Row> row;
        /// Past the last byte that went into the row, or that reading it looked at: a cell that starts before this
        /// point is damage, and its bytes would only be read again.
        std::size_t end;
    };

    /// The row of the cell at `at`, past a child pointer of `skip` bytes.
    Cell ReadCell(std::string_view page, std::size_t at, std::size_t skip) {
        Reader reader(page, at + skip);
        std::uint64_t size = 0;
        if (!reader.Varint(size)) return {std::nullopt, page.size()};
        const Payload payload = PayloadAt(page, reader.At(), size, false);
        if (!payload.whole) return {std::nullopt, payload.end};
        const std::string_view bytes = payload.Bytes();

        Reader record(bytes, 0);
        const auto lookedAt = [&] { return payload.overflows ? payload.end : reader.At() + record.At(); };
        std::uint64_t headerSize = 0, keyType = 0, valueType = 0;
        if (!record.Varint(headerSize) || headerSize > bytes.size() || !record.Varint(keyType) ||
            !record.Varint(valueType) || record.At() != headerSize || keyType < 13 || keyType % 2 == 0) {
            return {std::nullopt, lookedAt()};
        }
        std::size_t body = headerSize;
        std::optional<std::string> key = DecodeText(keyType, bytes, body);
        if (!key) return {std::nullopt, lookedAt()};
        std::optional<SavedValue> value = DecodeValue(valueType, bytes, body);
        if (body != bytes.size()) value.reset();
        // What a damaged size claims beyond the row is left to others, unless it runs on to other pages.
        const std::size_t end = payload.overflows ? payload.end : reader.At() + body;
        return {Row{std::move(*key), std::move(value)}, end};
    }

    struct Payload {
        std::string_view Bytes() const { return overflows ? std::string_view(joined) : local; }

        std::string_view local;
        /// The whole record, when it runs on to other pages.
        std::string joined;
        bool overflows = false;
        /// False when the record leaves the page or its chain breaks.
        bool whole = false;
        /// Past its last byte on the page, or past what was looked at of it when it leaves the page.
        std::size_t end = 0;
    };

    /// The record of a cell, from the page and its chain of overflow pages.
    Payload PayloadAt(std::string_view page, std::size_t at, std::uint64_t size, bool tableLeaf) {
        Payload payload;
        payload.end = at;
        const std::uint64_t local = LocalBytes(size, usable_, tableLeaf);
        if (size > kMaxFileBytes || local > page.size() - at) return payload;
        payload.local = page.substr(at, local);
        payload.end = at + local;
        if (local == size) {
            payload.whole = true;
            return payload;
        }

        if (page.size() - payload.end < 4) {
            payload.end = page.size();
            return payload;
        }
        payload.overflows = true;
        payload.end += 4;
        // Checked before anything is copied, so that a cell which claims a long record costs no more than its bytes.
        std::optional<std::string_view> overflow = OverflowPage(BigEndian(page, at + local, 4));
        if (!overflow) return payload;
        payload.joined = payload.local;
        for (;;) {
            payload.joined += overflow->substr(4, std::min<std::uint64_t>(usable_ - 4, size - payload.joined.size()));
            if (payload.joined.size() == size) break;
            if (!(overflow = OverflowPage(BigEndian(*overflow, 0, 4)))) return payload;
        }
        payload.whole = true;
        return payload;
    }

    /// The page `number` as the next of a chain, unless it cannot be one. A page runs on only one row, which also
    /// keeps the work in step with the size of the file. Its first byte is that of a page number, which no page of
    /// the file reaches, so it is no page of rows.
    std::optional<std::string_view> OverflowPage(std::uint32_t number) {
        if (number < 2 || number > pages_.size() || overflowed_[number - 1]) return std::nullopt;
        const std::string_view overflow = pages_[number - 1].substr(0, usable_);
        if (overflow.size() != usable_ || overflow[0] != 0) return std::nullopt;
        overflowed_[number - 1] = true;
        return overflow;
    }

    std::string file_, log_;
    std::size_t fileSize_ = 0;
    std::size_t pageSize_ = 4096, usable_ = 4096;
    std::vector<std::string_view> pages_;
    /// The pages that some row has run on to.
    std::vector<bool> overflowed_;
    SalvagedSave result_;
    /// What the rows of `result_` take in the new save, by `Afford`.
    std::size_t cellBytes_ = 0, overflowBytes_ = 0;
};

}  // namespace

SalvagedSave SaveFile::Salvage(const std::string& path) {
    return Salvager(path).Rows();
}

}  // namespace quarry
