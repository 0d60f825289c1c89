#include "engine/io/SaveCells.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// SQLite's file is a row of pages of one size. Each table is a tree of pages, whose leaves hold its rows, one cell
// each; a row too long for its leaf goes on in a chain of overflow pages. A write-ahead log beside the file holds
// newer copies of pages, each in a frame that names its page, and the frame that ends a flush says so.

namespace mippo {
namespace {

using Bytes = std::string_view;
using PageNumber = std::uint32_t;

std::uint32_t bigEndian(Bytes bytes, std::size_t at, int length) {
    if (at + length > bytes.size()) return 0;
    std::uint32_t number = 0;
    for (std::size_t byte = at; byte < at + length; ++byte) {
        number = number << 8 | static_cast<unsigned char>(bytes[byte]);
    }
    return number;
}

/// Reads a variable-length number at the start of `bytes`: how many bytes it took, or 0 when it runs past them.
int readVarint(Bytes bytes, std::uint64_t& number) {
    number = 0;
    for (std::size_t byte = 0; byte < 9; ++byte) {
        if (byte == bytes.size()) return 0;
        const auto next = static_cast<unsigned char>(bytes[byte]);
        if (byte == 8) {
            number = number << 8 | next;
            return 9;
        }
        number = number << 7 | (next & 0x7F);
        if (next < 0x80) return static_cast<int>(byte) + 1;
    }
    return 0;
}

constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;
bool isPageSize(std::uint32_t size) {
    return size >= kSmallestPage && size <= kLargestPage && std::has_single_bit(size);
}

// The file's first page begins with a header, whose two bytes of page size hold 1 for the largest.
constexpr std::size_t kFileHeader = 100;
std::uint32_t pageSizeInHeader(Bytes firstPage) {
    const std::uint32_t field = bigEndian(firstPage, 16, 2);
    return field == 1 ? kLargestPage : field;
}

enum PageKind : char { kInteriorIndex = 0x02, kInteriorTable = 0x05, kIndexLeaf = 0x0A, kTableLeaf = 0x0D };

/// The head of a page of a tree, and the offsets of its cells.
struct TreePage {
    char kind = 0;
    std::vector<std::uint32_t> cells;
    /// Where the array of cell offsets ends: no cell begins before it.
    std::size_t cellsFrom = 0;
    PageNumber rightChild = 0;
    /// Free stretches between the cells, which may hold erased rows.
    std::vector<std::pair<std::size_t, std::size_t>> freeblocks;

    bool isLeaf() const { return kind == kTableLeaf || kind == kIndexLeaf; }

    /// The offsets in the order of the page's bytes, each once: two pointers to one cell are one cell, read once, or a
    /// page of pointers to one long cell would take as long to read as a file thousands of times its size.
    std::vector<std::uint32_t> distinctCells() const {
        std::vector<std::uint32_t> offsets = cells;
        std::ranges::sort(offsets);
        offsets.erase(std::ranges::unique(offsets).begin(), offsets.end());
        return offsets;
    }
};

/// Reads the head of a page, which on the first page follows the file's header, as the kind of page that its first
/// byte names, or as `readAs` where one is given. Only the offsets that lie within the page are given.
std::optional<TreePage> treePageOf(Bytes page, PageNumber number, std::size_t usable, char readAs = 0) {
    const std::size_t head = number == 1 ? kFileHeader : 0;
    if (page.size() <= head) return std::nullopt;
    TreePage tree{.kind = readAs ? readAs : page[head]};
    if (tree.kind != kInteriorIndex && tree.kind != kInteriorTable && tree.kind != kIndexLeaf &&
        tree.kind != kTableLeaf) {
        return std::nullopt;
    }
    const std::size_t headLength = tree.isLeaf() ? 8 : 12;
    if (!tree.isLeaf()) tree.rightChild = bigEndian(page, head + 8, 4);
    const std::size_t offsetsAt = head + headLength;
    const auto offset = [&](std::size_t cell) { return bigEndian(page, offsetsAt + 2 * cell, 2); };
    // The count of cells says where the array of their offsets ends. A count that runs past the page, or past a cell
    // that the array itself names, is damaged: the array then ends where the head says that the cells begin, so that
    // neither the cells' bytes nor what was freed before them are read as offsets, and only offsets of cells are kept.
    std::size_t cells = bigEndian(page, head + 3, 2);
    tree.cellsFrom = offsetsAt + 2 * cells;
    bool countHolds = tree.cellsFrom <= usable;
    for (std::size_t cell = 0; countHolds && cell < cells; ++cell) countHolds = offset(cell) >= tree.cellsFrom;
    if (!countHolds) {
        const std::size_t contentFrom = bigEndian(page, head + 5, 2);
        tree.cellsFrom = std::max<std::size_t>(contentFrom == 0 ? kLargestPage : contentFrom, offsetsAt);
        cells = tree.cellsFrom <= usable ? (tree.cellsFrom - offsetsAt) / 2 : 0;
    }
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const std::uint32_t at = offset(cell);
        if (at >= tree.cellsFrom && at < usable) tree.cells.push_back(at);
    }
    // Each free stretch names the next, further on. One that runs past the next is damaged.
    for (std::size_t at = bigEndian(page, head + 1, 2); at != 0 && at >= tree.cellsFrom && at + 4 <= usable;) {
        const std::size_t length = bigEndian(page, at + 2, 2);
        if (length < 4 || at + length > usable) break;
        const std::size_t next = bigEndian(page, at, 2);
        if (next == 0 || next >= at + length) tree.freeblocks.emplace_back(at, at + length);
        if (next <= at) break;
        at = next;
    }
    return tree;
}

/// Whether a stretch of bytes of the page seems to be the head of a tree's page of that size.
bool looksLikeTreePage(Bytes page, PageNumber number, std::uint32_t size) {
    const auto tree = treePageOf(page, number, size);
    if (!tree || tree->cellsFrom > size) return false;
    const std::size_t head = number == 1 ? kFileHeader : 0;
    const std::size_t listed = bigEndian(page, head + 3, 2);
    const std::size_t contentFrom = bigEndian(page, head + 5, 2);
    return tree->cells.size() == listed && (contentFrom == 0 ? kLargestPage : contentFrom) <= size &&
           std::ranges::all_of(tree->cells, [&](std::uint32_t at) { return at >= contentFrom; });
}

/// The page size under which most of the file reads as pages of trees; the header's own when no other does better.
std::uint32_t pageSizeOf(Bytes save, std::uint32_t logPageSize) {
    const auto score = [&](std::uint32_t size) {
        int pages = 0;
        for (std::size_t at = size; at + size <= save.size(); at += size) {
            pages += looksLikeTreePage(save.substr(at, size), 2, size);
        }
        return pages;
    };
    std::vector<std::uint32_t> candidates;
    for (const std::uint32_t named : {pageSizeInHeader(save), logPageSize, 4096u}) {
        if (isPageSize(named)) candidates.push_back(named);
    }
    for (std::uint32_t size = kSmallestPage; size <= kLargestPage; size *= 2) candidates.push_back(size);
    std::uint32_t best = candidates.front();
    int bestScore = score(best);
    for (const std::uint32_t size : candidates) {
        const int pages = score(size);
        if (pages > bestScore) std::tie(best, bestScore) = std::pair(size, pages);
    }
    return best;
}

// The log's header, then its frames, each a header and a copy of a page.
constexpr std::uint32_t kLogMagic = 0x377F0682;
constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;

using Sums = std::pair<std::uint32_t, std::uint32_t>;

/// The log's running check of what it holds, over words of the byte order that its magic number names.
Sums summed(Bytes bytes, Sums sums, bool bigEndianWords) {
    const auto word = [&](std::size_t at) {
        std::uint32_t number = 0;
        for (int byte = 0; byte < 4; ++byte) {
            const auto next = static_cast<unsigned char>(bytes[at + (bigEndianWords ? byte : 3 - byte)]);
            number = number << 8 | next;
        }
        return number;
    };
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        sums.first += word(at) + sums.second;
        sums.second += word(at + 4) + sums.first;
    }
    return sums;
}

/// What the log's header says of its frames.
struct LogHeader {
    std::uint32_t pageSize = 0;
    /// The byte order of the words that the sums run over.
    bool bigEndianWords = false;
    /// The salts that the log's own frames bear, where those of an earlier run of the log bear others.
    Sums salts;
    /// The sums from which the first frame's run on.
    Sums stored;
    /// Its bytes are whole: SQLite reads the log.
    bool whole = false;
};

/// The sums of a frame, run on from `sums`: over the head of its header, then its copy of a page.
Sums sumsOfFrame(Bytes header, Bytes page, Sums sums, bool bigEndianWords) {
    return summed(page, summed(header.substr(0, 8), sums, bigEndianWords), bigEndianWords);
}

// SQLite takes a log whose header is not whole for an empty one, though its frames may hold finished flushes. The first
// frame still tells what the header said: it bears the log's salts, and its sums run on from those stored in the
// header, over words of the header's byte order and a page of the header's size. A stale frame of an earlier run of
// the log ran on from that run's header, and does not verify so.
std::optional<LogHeader> logHeaderOf(Bytes log) {
    constexpr std::uint32_t kLogVersion = 3007000;
    if (log.size() < kLogHeader) return std::nullopt;
    const std::uint32_t magic = bigEndian(log, 0, 4);
    LogHeader header{.pageSize = bigEndian(log, 8, 4),
                     .bigEndianWords = (magic & 1) != 0,
                     .salts = {bigEndian(log, 16, 4), bigEndian(log, 20, 4)},
                     .stored = {bigEndian(log, 24, 4), bigEndian(log, 28, 4)}};
    const bool named = (magic | 1) == (kLogMagic | 1) && isPageSize(header.pageSize);
    header.whole = named && bigEndian(log, 4, 4) == kLogVersion &&
                   summed(log.substr(0, 24), {}, header.bigEndianWords) == header.stored;
    if (header.whole) return header;
    const Bytes first = log.substr(kLogHeader, kFrameHeader);
    std::vector<std::uint32_t> sizes{header.pageSize};
    for (std::uint32_t size = kSmallestPage; size <= kLargestPage; size *= 2) sizes.push_back(size);
    for (const std::uint32_t size : sizes) {
        const Bytes page = log.substr(kLogHeader + kFrameHeader, size);
        if (!isPageSize(size) || page.size() < size || bigEndian(first, 0, 4) == 0) continue;
        for (const bool bigEndianWords : {header.bigEndianWords, !header.bigEndianWords}) {
            // Where it is the header's stored sums that are damaged, its other bytes, which they sum, still give them.
            for (const Sums& stored : {header.stored, summed(log.substr(0, 24), {}, bigEndianWords)}) {
                if (sumsOfFrame(first, page, stored, bigEndianWords) ==
                    Sums{bigEndian(first, 16, 4), bigEndian(first, 20, 4)}) {
                    return LogHeader{size, bigEndianWords, {bigEndian(first, 8, 4), bigEndian(first, 12, 4)}, stored};
                }
            }
        }
    }
    // Where the first frame is damaged too, the rest of the header may still be whole.
    return named ? std::optional(header) : std::nullopt;
}

/// A frame of the log.
struct Frame {
    PageNumber page = 0;
    std::uint32_t pagesAfterFlush = 0;
    Bytes bytes;
    /// Bears the log's salts: a frame of this log, though its bytes may be damaged.
    bool ours = false;
    /// Its own bytes are whole.
    bool whole = false;
    /// It and every frame before it are whole, and so is the log's header: SQLite reads the log up to the first frame
    /// that is not.
    bool inTurn = false;
};

// A frame belongs to the log if it bears the log's salts; its sums, run on from those stored in the frame before, tell
// whether its own bytes are whole.
std::vector<Frame> framesOf(Bytes log, const LogHeader& logHeader) {
    const std::uint32_t pageSize = logHeader.pageSize;
    const bool bigEndianWords = logHeader.bigEndianWords;
    const Sums salts = logHeader.salts;
    Sums stored = logHeader.stored;
    Sums running = stored;
    bool inTurn = logHeader.whole;
    std::vector<Frame> frames;
    for (std::size_t at = kLogHeader; at + kFrameHeader + pageSize <= log.size(); at += kFrameHeader + pageSize) {
        const Bytes header = log.substr(at, kFrameHeader);
        Frame frame{bigEndian(header, 0, 4), bigEndian(header, 4, 4), log.substr(at + kFrameHeader, pageSize)};
        const auto sumsFrom = [&](Sums sums) { return sumsOfFrame(header, frame.bytes, sums, bigEndianWords); };
        const Sums ownSums = sumsFrom(stored);
        running = sumsFrom(running);
        stored = {bigEndian(header, 16, 4), bigEndian(header, 20, 4)};
        frame.ours = Sums{bigEndian(header, 8, 4), bigEndian(header, 12, 4)} == salts;
        frame.whole = frame.page != 0 && frame.ours && ownSums == stored;
        inTurn = inTurn && frame.whole && running == stored;
        frame.inTurn = inTurn;
        frames.push_back(frame);
    }
    return frames;
}

/// The newest copy of each page that a finished flush wrote: from the log where it holds one, else from the file.
class Pages {
public:
    Pages(Bytes save, Bytes log) : save_(save) {
        const auto logHeader = logHeaderOf(log);
        size_ = pageSizeOf(save, logHeader ? logHeader->pageSize : 0);
        count_ = static_cast<PageNumber>((save.size() + size_ - 1) / size_);
        if (logHeader && logHeader->pageSize == size_) readLog(log, *logHeader);
        // The file's header may say that some bytes at the end of each page are kept for other uses.
        const Bytes first = page(1);
        const std::uint32_t reserved = pageSizeInHeader(first) == size_ ? bigEndian(first, 20, 1) : 0;
        usable_ = size_ - reserved >= 480 ? size_ - reserved : size_;
    }

    PageNumber count() const { return count_; }
    std::size_t usable() const { return usable_; }
    bool keepsBytes() const { return usable_ < size_; }
    /// Reads the pages to their ends, as if the header kept no bytes there.
    void keepNoBytes() { usable_ = size_; }

    /// The bytes of a page, which may be fewer than a page's at the end of a file cut short.
    Bytes page(PageNumber number) const {
        if (number < 1 || number > count_) return {};
        const auto copy = newestInLog_.find(number);
        if (copy != newestInLog_.end()) return copy->second.bytes;
        const std::size_t at = std::size_t{number - 1} * size_;
        return at < save_.size() ? save_.substr(at, size_) : Bytes{};
    }

    /// Which copy of the page that is: 0 for the file's, else the number of its frame in the log.
    std::size_t age(PageNumber number) const {
        const auto copy = newestInLog_.find(number);
        return copy == newestInLog_.end() ? 0 : copy->second.frame;
    }

    /// Which flush wrote that copy: 0 for the file's, else how many flushes of the log end at or before it.
    std::size_t flush(PageNumber number) const {
        const auto copy = newestInLog_.find(number);
        return copy == newestInLog_.end() ? 0 : copy->second.flush;
    }

private:
    // A damaged frame is passed over, and its page read from an older copy, but the frames after it still count: each
    // flush's frames follow the last one's end, so all that lie before a whole frame that ends a flush were finished.
    // Frames after the last such frame were not, and are left out.
    void readLog(Bytes log, const LogHeader& header) {
        const std::vector<Frame> frames = framesOf(log, header);
        const std::size_t filePages = count_;
        std::size_t finished = 0;
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            if (frames[frame].whole && frames[frame].pagesAfterFlush != 0) {
                finished = frame + 1;
                // A flush grows the file by no more pages than the log holds, whatever its frame says.
                count_ =
                    static_cast<PageNumber>(std::min<std::size_t>(frames[frame].pagesAfterFlush, filePages + finished));
            }
        }
        // A flush ends at a frame that says so, even one whose bytes are damaged.
        std::size_t flush = 1;
        for (std::size_t frame = 0; frame < finished; ++frame) {
            if (frames[frame].whole) newestInLog_[frames[frame].page] = {frames[frame].bytes, frame + 1, flush};
            if (frames[frame].ours && frames[frame].pagesAfterFlush != 0) ++flush;
        }
    }

    struct Copy {
        Bytes bytes;
        std::size_t frame;
        std::size_t flush;
    };

    Bytes save_;
    std::uint32_t size_;
    std::size_t usable_ = 0;
    PageNumber count_;
    std::unordered_map<PageNumber, Copy> newestInLog_;
};

/// A set of pages, by number.
class PageSet {
public:
    explicit PageSet(PageNumber count) : in_(std::size_t{count} + 1) {}
    bool contains(PageNumber page) const { return page < in_.size() && in_[page]; }
    /// Whether the page is one of the file's and was not in the set yet.
    bool add(PageNumber page) {
        if (page == 0 || page >= in_.size() || in_[page]) return false;
        in_[page] = true;
        return true;
    }

private:
    std::vector<bool> in_;
};

/// The pages on the file's list of free pages, as far as it can be read. They may hold rows erased since. Where the
/// newest copy of a page of the list was passed over for damage, an older copy is read, which may still name pages
/// that have been taken off the list since: a page that a later flush wrote than the copy that names it is not free.
PageSet freePagesOf(const Pages& pages) {
    PageSet free(pages.count());
    // The list is a chain of trunk pages, each naming the next and some free pages.
    PageSet trunks(pages.count());
    for (PageNumber trunk = bigEndian(pages.page(1), 32, 4); trunk > 1 && trunks.add(trunk);) {
        const Bytes page = pages.page(trunk);
        const std::uint32_t next = bigEndian(page, 0, 4);
        const std::uint32_t listed = bigEndian(page, 4, 4);
        if (next > pages.count() || listed > (pages.usable() - 8) / 4) break;
        free.add(trunk);
        for (std::uint32_t entry = 0; entry < listed; ++entry) {
            const PageNumber leaf = bigEndian(page, 8 + 4 * entry, 4);
            if (pages.flush(leaf) <= pages.flush(trunk)) free.add(leaf);
        }
        trunk = next;
    }
    return free;
}

/// The pages of the tree under `root`, and which of them are its leaves.
std::vector<PageNumber> leavesUnder(const Pages& pages, PageNumber root, PageSet& reached) {
    std::vector<PageNumber> leaves;
    std::vector<PageNumber> waiting;
    if (reached.add(root)) waiting.push_back(root);
    while (!waiting.empty()) {
        const PageNumber number = waiting.back();
        waiting.pop_back();
        const Bytes page = pages.page(number);
        const auto tree = treePageOf(page, number, pages.usable());
        if (!tree) continue;
        if (tree->isLeaf()) {
            leaves.push_back(number);
            continue;
        }
        // Each cell of an inner page begins with the number of the page below it.
        for (const auto at : tree->cells) {
            if (reached.add(bigEndian(page, at, 4))) waiting.push_back(bigEndian(page, at, 4));
        }
        if (reached.add(tree->rightChild)) waiting.push_back(tree->rightChild);
    }
    return leaves;
}

/// Adds to a record the rest of it, from the chain of overflow pages that begins at `first`, as far as the chain
/// leads through pages that may be part of it. A page is in one chain only, so none that `chained` holds already is
/// read again, however many cells name it.
void readOverflow(const Pages& pages, PageNumber first, const PageSet& free, PageSet& chained, std::uint64_t length,
                  std::string& record) {
    for (PageNumber overflow = first; record.size() < length;) {
        const Bytes next = pages.page(overflow);
        if (overflow < 2 || free.contains(overflow) || !chained.add(overflow) || next.size() < pages.usable()) return;
        record += next.substr(4, std::min<std::uint64_t>(pages.usable() - 4, length - record.size()));
        overflow = bigEndian(next, 0, 4);
    }
}

/// Stretches of bytes of a page, which may overlap, sorted so that each question about them takes few steps.
class Stretches {
public:
    using Stretch = std::pair<std::size_t, std::size_t>;

    explicit Stretches(std::vector<Stretch> stretches) : byStart_(std::move(stretches)) {
        std::ranges::sort(byStart_);
        for (const auto& stretch : byStart_) {
            furthestEnd_.push_back(std::max(furthestEnd_.empty() ? 0 : furthestEnd_.back(), stretch.second));
        }
    }

    /// Whether one of them begins before `before` and ends after `after`.
    bool anyFromBeforeToAfter(std::size_t before, std::size_t after) const {
        const auto begun = std::ranges::lower_bound(byStart_, before, {}, &Stretch::first) - byStart_.begin();
        return begun > 0 && furthestEnd_[begun - 1] > after;
    }

private:
    std::vector<Stretch> byStart_;
    std::vector<std::size_t> furthestEnd_;
};

/// A value of a record.
struct Column {
    enum class Kind { Null, Integer, Real, Text, Blob } kind;
    std::int64_t integer = 0;
    Bytes bytes;
};

/// The columns of a record, if its head and its values fill it exactly.
std::optional<std::vector<Column>> columnsOf(Bytes record, std::size_t mostColumns) {
    std::uint64_t headLength = 0;
    std::size_t at = readVarint(record, headLength);
    if (at == 0 || headLength < at || headLength > record.size()) return std::nullopt;
    std::vector<Column> columns;
    std::uint64_t valueAt = headLength;
    while (at < headLength) {
        std::uint64_t type = 0;
        const int typeBytes = readVarint(record.substr(at, headLength - at), type);
        if (typeBytes == 0 || columns.size() == mostColumns || type == 10 || type == 11) return std::nullopt;
        at += typeBytes;
        constexpr std::uint64_t kIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
        const std::uint64_t length = type >= 12 ? (type - 12) / 2 : kIntegerBytes[type];
        if (valueAt + length > record.size()) return std::nullopt;
        Column column{type == 0   ? Column::Kind::Null
                      : type == 7 ? Column::Kind::Real
                      : type < 12 ? Column::Kind::Integer
                      : type % 2  ? Column::Kind::Text
                                  : Column::Kind::Blob};
        column.bytes = record.substr(valueAt, length);
        if (column.kind == Column::Kind::Integer) {
            // Big-endian and signed; types 8 and 9 are the numbers 0 and 1, with no bytes.
            std::uint64_t number = type == 9 ? 1 : 0;
            for (const char byte : column.bytes) number = number << 8 | static_cast<unsigned char>(byte);
            const int unused = 64 - 8 * static_cast<int>(length);
            column.integer =
                length == 0 ? static_cast<std::int64_t>(number) : static_cast<std::int64_t>(number << unused) >> unused;
        }
        columns.push_back(column);
        valueAt += length;
    }
    if (valueAt != record.size()) return std::nullopt;
    return columns;
}

/// The most columns of a row that is read: the schema's rows have five, the game's own two.
constexpr std::size_t kMostColumns = 5;

/// The record of a row of a table, beside the number of its row.
struct Record {
    std::int64_t rowid = 0;
    std::string bytes;
};

/// A cell of a table leaf, as far as its head tells: where it lies, and how much of its record is on the leaf.
struct LeafCell {
    std::size_t at = 0;
    std::size_t end = 0;
    std::size_t recordAt = 0;
    std::uint64_t length = 0;
    std::uint64_t onLeaf = 0;
    std::uint64_t rowid = 0;
};

/// The cells that the leaf's pointers name, in the order of their bytes: nothing for one whose head runs past the
/// page, or names a record of nothing or one longer than the file.
std::vector<std::optional<LeafCell>> cellsOn(const Pages& pages, Bytes page, const TreePage& tree) {
    const std::size_t usable = std::min(pages.usable(), page.size());
    // How much of a record stays on its leaf, as SQLite lays it out.
    const std::uint64_t mostOnLeaf = pages.usable() - 35;
    const std::uint64_t leastOnLeaf = (pages.usable() - 12) * 32 / 255 - 23;
    const std::uint64_t perOverflowPage = pages.usable() - 4;

    std::vector<std::optional<LeafCell>> cells;
    for (const std::size_t at : tree.distinctCells()) {
        cells.emplace_back();
        if (at >= usable) continue;
        std::uint64_t length = 0;
        std::uint64_t rowid = 0;
        const int lengthBytes = readVarint(page.substr(at, usable - at), length);
        const int rowidBytes =
            lengthBytes ? readVarint(page.substr(at + lengthBytes, usable - at - lengthBytes), rowid) : 0;
        const std::size_t recordAt = at + lengthBytes + rowidBytes;
        std::uint64_t onLeaf = length;
        if (length > mostOnLeaf) {
            onLeaf = leastOnLeaf + (length - leastOnLeaf) % perOverflowPage;
            if (onLeaf > mostOnLeaf) onLeaf = leastOnLeaf;
        }
        const std::size_t cellEnd = recordAt + onLeaf + (onLeaf < length ? 4 : 0);
        // A row's record holds at least its head; an inner page's cells read as records of nothing.
        if (rowidBytes == 0 || length == 0 || cellEnd > usable || length > std::uint64_t{pages.count()} * usable) {
            continue;
        }
        cells.back() = LeafCell{at, cellEnd, recordAt, length, onLeaf, rowid};
    }
    return cells;
}

/// The leaf's free stretches between its cells. A free stretch that a cell runs across either end of is damaged, and
/// is not one.
Stretches freeStretchesAmong(const std::vector<std::optional<LeafCell>>& cells, const TreePage& tree) {
    std::vector<Stretches::Stretch> cellStretches;
    for (const auto& cell : cells) {
        if (cell) cellStretches.emplace_back(cell->at, cell->end);
    }
    const Stretches cellsOnLeaf(std::move(cellStretches));
    const auto runsAcross = [&](std::size_t offset) { return cellsOnLeaf.anyFromBeforeToAfter(offset, offset); };
    std::vector<Stretches::Stretch> freeStretches;
    for (const auto& stretch : tree.freeblocks) {
        if (!runsAcross(stretch.first) && !runsAcross(stretch.second)) freeStretches.push_back(stretch);
    }
    return Stretches(std::move(freeStretches));
}

/// The cell's record, if it reads as one of no more than `kMostColumns`, and the overflow pages that it names carry
/// the rest of it and are of no chain that `chained` holds.
std::optional<std::string> recordOf(const Pages& pages, Bytes page, const LeafCell& cell, const PageSet& free,
                                    PageSet& chained) {
    const Bytes onLeaf = page.substr(cell.recordAt, cell.onLeaf);
    if (onLeaf.size() == cell.length) {
        return columnsOf(onLeaf, kMostColumns) ? std::optional<std::string>(onLeaf) : std::nullopt;
    }
    // Its bytes are taken only if its chain may still be read, which each of the file's pages allows once.
    const PageNumber firstOverflow = bigEndian(page, cell.recordAt + cell.onLeaf, 4);
    if (chained.contains(firstOverflow)) return std::nullopt;
    std::string record(onLeaf);
    readOverflow(pages, firstOverflow, free, chained, cell.length, record);
    if (record.size() != cell.length || !columnsOf(record, kMostColumns)) return std::nullopt;
    return record;
}

/// The rows of a table leaf, as their records: nothing for a cell that is not whole. A cell is whole when it lies
/// within its page, clear of the free stretches between cells, its record reads whole, and no cell before it that is
/// whole shares its bytes.
std::vector<std::optional<Record>> recordsOn(const Pages& pages, PageNumber number, const PageSet& free,
                                             PageSet& chained) {
    const Bytes page = pages.page(number);
    // One damaged bit turns a table leaf's kind into an inner table page's or into none, but never into an index
    // page's. So any other page is read as a table leaf, and its cells tell: those of an inner page, an overflow page
    // or a zeroed one give no row.
    const std::size_t head = number == 1 ? kFileHeader : 0;
    const bool ofAnIndex = page.size() > head && (page[head] == kIndexLeaf || page[head] == kInteriorIndex);
    const auto tree = ofAnIndex ? std::nullopt : treePageOf(page, number, pages.usable(), kTableLeaf);
    if (!tree) return {};
    const auto cells = cellsOn(pages, page, *tree);
    const Stretches freeOnLeaf = freeStretchesAmong(cells, *tree);

    // The cells of a whole leaf share no byte, but a damaged pointer may name one inside another's bytes, and a crafted
    // leaf may nest thousands of records in one another, each reading whole. So the cells are read in the order of
    // their bytes, and one that reads as a record claims its bytes: a later one that begins among them is not read.
    // What a leaf gives then is never more than its own bytes, and a damaged pointer's cell, which seldom reads as a
    // record, leaves the cells that it runs across to their own rows.
    std::vector<std::optional<Record>> records;
    std::size_t claimedUpTo = 0;
    for (const auto& cell : cells) {
        records.emplace_back();
        if (!cell || cell->at < claimedUpTo || freeOnLeaf.anyFromBeforeToAfter(cell->end, cell->at)) continue;
        auto record = recordOf(pages, page, *cell, free, chained);
        if (!record) continue;
        claimedUpTo = cell->end;
        records.back() = Record{static_cast<std::int64_t>(cell->rowid), std::move(*record)};
    }
    return records;
}

/// What the schema on the first page says of the file's tables.
struct Schema {
    /// Unless every row of the schema reads whole, nothing is taken from it.
    bool readable = false;
    bool holdsOurTable = false;
    /// The pages of the schema itself, and of the other tables, which hold no rows of ours.
    std::vector<PageNumber> notOurs;
};

/// Reads the schema's rows, from the tree under the first page. A damaged first page leaves it unreadable.
Schema schemaOf(const Pages& pages) {
    Schema schema;
    PageSet reached(pages.count());
    const auto leaves = leavesUnder(pages, 1, reached);
    // Its tree must read whole, of a table's pages only.
    for (PageNumber page = 1; page <= pages.count(); ++page) {
        if (!reached.contains(page)) continue;
        const auto tree = treePageOf(pages.page(page), page, pages.usable());
        if (!tree || (tree->kind != kTableLeaf && tree->kind != kInteriorTable)) return {};
        schema.notOurs.push_back(page);
    }
    std::vector<PageNumber> otherTables;
    int rows = 0;
    PageSet chained(pages.count());
    for (const PageNumber leaf : leaves) {
        for (const auto& record : recordsOn(pages, leaf, PageSet(0), chained)) {
            // type, name, table, root page, and the statement that made it.
            const auto columns = record ? columnsOf(record->bytes, 5) : std::nullopt;
            if (!columns || columns->size() != 5 || (*columns)[0].kind != Column::Kind::Text) return {};
            ++rows;
            // The rows of our table and of its index each name it twice, so that one damaged name or type does not
            // pass it for another program's.
            const bool isTable = (*columns)[0].bytes == "table";
            const Column& root = (*columns)[3];
            if ((*columns)[1].bytes == "kv" || (*columns)[2].bytes == "kv") {
                schema.holdsOurTable = true;
            } else if (isTable && root.kind == Column::Kind::Integer && root.integer > 1 &&
                       root.integer <= pages.count()) {
                otherTables.push_back(static_cast<PageNumber>(root.integer));
            }
        }
    }
    // A save's schema names its table from the first, so one that names nothing is damaged.
    if (rows == 0) return {};
    schema.readable = true;
    // The pages under all of them at once: a schema may name thousands of tables, and their trees may share pages.
    PageSet theirs(pages.count());
    for (const PageNumber root : otherTables) leavesUnder(pages, root, theirs);
    for (PageNumber page = 1; page <= pages.count(); ++page) {
        if (theirs.contains(page)) schema.notOurs.push_back(page);
    }
    return schema;
}

/// The index of the table's keys, whose entries each hold a key beside the number of its row. A damaged name in a
/// row's cell leaves its entry as it was, so the entry tells which of two rows that name one key is the key's own.
class KeyIndex {
public:
    KeyIndex() = default;
    /// Reads the entries on every page of an index but those passed over.
    KeyIndex(const Pages& pages, const PageSet& passedOver) {
        for (PageNumber page = 2; page <= pages.count(); ++page) {
            if (!passedOver.contains(page)) readEntriesOn(pages, page);
        }
    }

    /// The number of the key's row, where the entries that name the key all name that row and no other key's entry
    /// names it. An older copy of a page of the index, read where its newest is damaged, may name a row that the key
    /// no longer has, so entries that disagree tell nothing.
    std::optional<std::int64_t> rowOf(std::string_view key) const {
        const auto row = rowOfKey_.find(key);
        if (row == rowOfKey_.end() || !row->second) return std::nullopt;
        return keyOfRow_.at(*row->second) == key ? row->second : std::nullopt;
    }

private:
    void readEntriesOn(const Pages& pages, PageNumber number) {
        const Bytes page = pages.page(number);
        const auto tree = treePageOf(page, number, pages.usable());
        if (!tree || (tree->kind != kIndexLeaf && tree->kind != kInteriorIndex)) return;
        const std::size_t usable = std::min(pages.usable(), page.size());
        // How long a record stays whole on a page of an index, as SQLite lays it out. The game's keys are far shorter,
        // and an entry that runs on in overflow pages is not read.
        const std::uint64_t mostOnPage = (pages.usable() - 12) * 64 / 255 - 23;
        for (const std::size_t at : tree->distinctCells()) {
            // Each cell of an inner page begins with the number of the page below it.
            const std::size_t recordAt = at + (tree->isLeaf() ? 0 : 4);
            if (recordAt >= usable) continue;
            std::uint64_t length = 0;
            const int lengthBytes = readVarint(page.substr(recordAt, usable - recordAt), length);
            if (lengthBytes == 0 || length > mostOnPage || recordAt + lengthBytes + length > usable) continue;
            const auto columns = columnsOf(page.substr(recordAt + lengthBytes, length), 2);
            if (columns && columns->size() == 2 && (*columns)[0].kind == Column::Kind::Text &&
                (*columns)[1].kind == Column::Kind::Integer) {
                add((*columns)[0].bytes, (*columns)[1].integer);
            }
        }
    }

    void add(Bytes key, std::int64_t rowid) {
        const auto [row, isNewKey] = rowOfKey_.try_emplace(key, rowid);
        if (!isNewKey && row->second != rowid) row->second = std::nullopt;
        const auto [owner, isNewRow] = keyOfRow_.try_emplace(rowid, key);
        if (!isNewRow && owner->second != key) owner->second = std::nullopt;
    }

    // Nothing where entries disagree.
    std::unordered_map<Bytes, std::optional<std::int64_t>> rowOfKey_;
    std::unordered_map<std::int64_t, std::optional<Bytes>> keyOfRow_;
};

/// Each key's value on the newest copy of a page that holds it.
class NewestValues {
public:
    void offer(std::string_view key, std::string value, std::int64_t rowid, std::size_t age) {
        const auto found = found_.find(key);
        if (found == found_.end()) {
            found_.emplace(key, Found{{std::move(value), rowid}, age});
            return;
        }
        Found& row = found->second;
        if (age > row.age) {
            row = {{std::move(value), rowid}, age};
        } else if (age == row.age && (rowid != row.newest.rowid || value != row.newest.value)) {
            // A cell read twice is still one row.
            row.twoValues = row.twoValues || value != row.newest.value;
            row.sameAge.push_back({std::move(value), rowid});
        }
    }

    /// Whether a key was found with two values on copies of one age.
    bool anyInDoubt() const {
        return std::ranges::any_of(found_, [](const auto& found) { return found.second.twoValues; });
    }

    /// Each key's newest value. Of a key with two values on copies of one age, the value of the row that the index
    /// names as the key's, if it is one of them; else the key is left out.
    WholeRows rows(const KeyIndex& index) {
        WholeRows rows;
        for (auto& [key, found] : found_) {
            std::optional<std::string> value;
            if (!found.twoValues) {
                value = std::move(found.newest.value);
            } else if (const auto rowid = index.rowOf(key)) {
                value = valueOfRow(found, *rowid);
            }
            if (value) {
                rows.values.emplace(key, std::move(*value));
            } else {
                ++rows.uncertain;
            }
        }
        return rows;
    }

private:
    struct Row {
        std::string value;
        std::int64_t rowid = 0;
    };
    struct Found {
        Row newest;
        std::size_t age;
        /// The other rows of the key on copies of that age.
        std::vector<Row> sameAge;
        bool twoValues = false;
    };

    /// The value of the key's rows of that number, if they agree.
    static std::optional<std::string> valueOfRow(const Found& found, std::int64_t rowid) {
        std::optional<std::string> value;
        bool agree = true;
        const auto take = [&](const Row& row) {
            if (row.rowid != rowid) return;
            agree = agree && (!value || *value == row.value);
            value = row.value;
        };
        take(found.newest);
        for (const Row& row : found.sameAge) take(row);
        return agree ? value : std::nullopt;
    }

    std::map<std::string, Found, std::less<>> found_;
};

/// How many cells of the file's table leaves read whole.
int wholeCells(const Pages& pages) {
    int whole = 0;
    PageSet chained(pages.count());
    for (PageNumber page = 2; page <= pages.count(); ++page) {
        for (const auto& record : recordsOn(pages, page, PageSet(0), chained)) whole += record.has_value();
    }
    return whole;
}

}  // namespace

bool passesOverFinishedFlushes(std::string_view writeAheadLog) {
    const auto header = logHeaderOf(writeAheadLog);
    if (!header) return false;
    const auto endsAFlush = [](const Frame& frame) { return frame.whole && frame.pagesAfterFlush != 0; };
    const auto frames = framesOf(writeAheadLog, *header);
    const auto lastEnd = std::ranges::find_if(frames.rbegin(), frames.rend(), endsAFlush);
    return lastEnd != frames.rend() && !lastEnd->inTurn;
}

WholeRows readWholeRows(std::string_view save, std::string_view writeAheadLog) {
    Pages pages(save, writeAheadLog);
    // The header's count of bytes kept at the end of each page is believed unless more cells read whole without it.
    if (pages.keepsBytes()) {
        Pages toTheirEnds = pages;
        toTheirEnds.keepNoBytes();
        if (wholeCells(toTheirEnds) > wholeCells(pages)) pages = toTheirEnds;
    }
    const Schema schema = schemaOf(pages);
    // The rows of another program's tables are not ours to take. Without a schema, rows of our table's shape are.
    if (schema.readable && !schema.holdsOurTable) return {};
    const PageSet free = freePagesOf(pages);
    PageSet passedOver = free;
    passedOver.add(1);
    for (const PageNumber page : schema.notOurs) passedOver.add(page);

    NewestValues newest;
    PageSet chained(pages.count());
    for (PageNumber page = 2; page <= pages.count(); ++page) {
        if (passedOver.contains(page)) continue;
        for (const auto& record : recordsOn(pages, page, free, chained)) {
            const auto columns = record ? columnsOf(record->bytes, 2) : std::nullopt;
            if (!columns || columns->size() != 2 || (*columns)[0].kind != Column::Kind::Text) continue;
            const Column& value = (*columns)[1];
            // SQLite gives the text of an integer as its digits; the game writes no other kind of number.
            if (value.kind == Column::Kind::Null || value.kind == Column::Kind::Real) continue;
            newest.offer((*columns)[0].bytes,
                         value.kind == Column::Kind::Integer ? std::to_string(value.integer) : std::string(value.bytes),
                         record->rowid, pages.age(page));
        }
    }
    // Only a save in which two rows of one age name one key needs the index read.
    return newest.rows(newest.anyInDoubt() ? KeyIndex(pages, passedOver) : KeyIndex());
}

}  // namespace mippo
