/*
 * Packs entries into zip data and reads them back from memory through libzip. Opening checks the
 * bytes and indexes the names once, after which Read unpacks one entry at a time under a lock.
 * Sources are counted references shared between the holders here and the library, and the buffers
 * behind them are borrowed, so the bytes must outlive the archive that uses them. Failures are
 * thrown as exceptions.
 */
#include "engine/content/Archive.h"

#include <array>
#include <stdexcept>

#include <zip.h>

#include "engine/base/Compression.h"
#include "engine/base/Format.h"
#include "engine/base/FunctionRef.h"

namespace engine {
namespace {

using namespace std::string_literals;
using Zip = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

// The day fills the lowest five bits, the month the next four and the years since 1980 the rest.
// One fixed date keeps the time of packing out of the result.
constexpr uint16_t kFirstDosDate = (1 << 5) | 1;  // 1 January 1980.

std::string Checked(std::string bytes, uint32_t crc) {
    if (bytes.empty()) throw std::runtime_error("the zip data is empty");
    const uint32_t actual = crc == 0 ? 0 : Crc32(bytes);
    if (actual != crc)
        throw std::runtime_error(Format("its CRC is {0:x8}, not {1:x8}", actual, crc));
    return bytes;
}

Source SourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr),
                  zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Zip Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    // The library takes over the source only when opening succeeds. On failure the count is not
    // raised, and the caller's holder alone frees the source.
    Zip archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw std::runtime_error("the zip data is damaged: " + reason);
    zip_source_keep(source.get());  // The archive has taken the caller's count.
    return archive;
}

std::string ReadToEnd(size_t limit, FunctionRef<int64_t(char*, size_t)> read) {
    std::string bytes;
    std::array<char, 32 * 1024> piece;
    while (const int64_t size = read(piece.data(), piece.size())) {
        if (size < 0) throw std::runtime_error("its packed data is damaged");
        // Tested before the piece is appended, so the string never grows past the limit. An entry
        // of exactly the limit passes, and one more byte throws.
        if (bytes.size() + size > limit) {
            throw std::runtime_error(Format("it holds more than {0} bytes", limit));
        }
        bytes.append(piece.data(), size);
    }
    return bytes;
}

void Add(zip_t* archive, const Archive::Entry& entry) {
    // The same limit applies in Read, so an entry that was packed is not too large to be read
    // back.
    if (entry.bytes.size() > Archive::kMaxEntrySize) {
        throw std::runtime_error(
            Format("{0} holds more than {1} bytes", entry.name, Archive::kMaxEntrySize));
    }
    Source source = SourceOf(entry.bytes);
    const int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        throw std::runtime_error(Format("cannot pack {0}: {1}", entry.name, zip_strerror(archive)));
    }
    zip_source_keep(source.get());
    zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0);
}

}  // namespace

std::string Archive::Pack(std::span<const Entry> entries) {
    // The library writes nothing at all for an archive without entries.
    if (entries.empty()) return "PK\5\6"s + std::string(18, '\0');

    // This holder keeps its own count, so the packed bytes are still there to be read after the
    // archive has been closed and freed.
    const Source output = SourceOf({});
    Zip archive = Open(output, ZIP_TRUNCATE);
    for (const Entry& entry : entries) Add(archive.get(), entry);
    // The entries' bytes are read during closing, so they must stay unchanged until then. If
    // closing fails, the holder still owns the archive and discards it.
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    static_cast<void>(archive.release());  // Closing has freed it.

    zip_source_open(output.get());
    return ReadToEnd(SIZE_MAX, [&](char* piece, size_t size) {
        return zip_source_read(output.get(), piece, size);
    });
}

// The archive reads straight from m_Bytes, which is declared before m_Zip and is therefore filled
// first and destroyed last. Swapping the two members would break both.
Archive::Archive(std::string bytes, uint32_t crc)
    : m_Bytes(Checked(std::move(bytes), crc)), m_Zip(Open(SourceOf(m_Bytes), ZIP_RDONLY)) {
    for (int64_t i = 0; i < zip_get_num_entries(m_Zip.get(), 0); ++i) {
        const char* name = zip_get_name(m_Zip.get(), i, 0);
        // Folder entries are skipped but still use up a number, so the map keeps the library's
        // index and not the place in m_Names.
        if (!name || std::string_view(name).ends_with('/')) continue;
        // Readers disagree on which of two entries of one name counts, so neither does.
        if (!m_Indices.emplace(name, i).second) {
            throw std::runtime_error(Format("the zip data holds two entries named {0}", name));
        }
        m_Names.emplace_back(name);
    }
}

std::string Archive::Read(std::string_view name) const {
    using File = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;
    // Reads share one archive handle, so the lock covers the unpacking too. The file is declared
    // after it and so is closed before the lock is released. The names do not change after
    // construction and need no lock elsewhere.
    const std::scoped_lock lock(m_Mutex);
    const auto index = m_Indices.find(name);
    if (index == m_Indices.end()) throw std::runtime_error("there is no such file");
    const File file(zip_fopen_index(m_Zip.get(), index->second, 0), zip_fclose);
    if (!file) throw std::runtime_error("it cannot be unpacked: "s + zip_strerror(m_Zip.get()));
    return ReadToEnd(kMaxEntrySize,
                     [&](char* piece, size_t size) { return zip_fread(file.get(), piece, size); });
}

}  // namespace engine
