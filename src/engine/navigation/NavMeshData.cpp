/*
 * Holds a baked navigation mesh and turns it into a binary file and back. Write puts the header,
 * settings and tiles into a Writer, and Read takes them from a Reader in the same order. Read
 * checks as it goes: the settings first, then each tile's lists and indices, then the tile's place
 * on the grid, because each check relies on the ones before it. A failed check throws, so no
 * half-read mesh comes out.
 */
#include "engine/navigation/NavMeshData.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/math/Bounds.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "XNAV";
constexpr std::uint32_t kVersion = 1;
// Fills the unused corner slots of a polygon, and marks an edge that has no neighbour.
constexpr std::uint16_t kNoIndex = 0xffff;
// Set in an edge's neighbour entry when the edge lies on the tile's border; the low four bits then
// hold the side.
constexpr std::uint16_t kPortal = 0x8000;
constexpr std::size_t kMaxNameLength = 1024;
// The highest index is then 0xfffd, which cannot be mistaken for kNoIndex.
constexpr std::size_t kMaxTileVertices = 0xfffe;
constexpr float kMaxCoordinate = 1e6f;

// Appends values as they lie in memory, without padding between them and in the machine's own byte
// order. Each Put must have a Get of the same width in Read.
class Writer {
public:
    template <class T>
    void Put(T value) {
        m_Bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    // The count is in elements, not bytes: six 16-bit values take 4 + 12 bytes.
    template <class T>
    void PutAll(const std::vector<T>& values) {
        Put(static_cast<std::uint32_t>(values.size()));
        if (values.empty()) return;
        m_Bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }
    void PutText(std::string_view text) {
        Put(static_cast<std::uint32_t>(text.size()));
        m_Bytes.append(text);
    }
    // Being no template, this overload wins for a Vector3 and writes its three floats one by one,
    // as GetPoint reads them.
    void Put(Vector3 value) {
        Put(value.x);
        Put(value.y);
        Put(value.z);
    }
    std::string Take() { return std::move(m_Bytes); }

private:
    std::string m_Bytes;
};

/// Reads what `Writer` wrote, trusting no count: each is checked against what is left.
class Reader {
public:
    // Only a view is kept, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : m_Bytes(bytes) {}

    template <class T>
    T Get() {
        T value;
        // Copied rather than cast, because a value may start at any byte and need not be aligned.
        std::memcpy(&value, Take(sizeof(T)), sizeof(T));
        return value;
    }
    template <class T>
    std::vector<T> GetAll(std::size_t limit) {
        const std::uint32_t count = Get<std::uint32_t>();
        // Checked before the vector is made, so a damaged count cannot ask for more memory than
        // the file could fill. With 100 bytes left, at most 25 floats pass. Dividing also avoids
        // an overflow that multiplying the count could cause.
        if (count > limit || count > Left() / sizeof(T)) throw Damaged("a list is too long");
        std::vector<T> values(count);
        const char* bytes = Take(count * sizeof(T));
        if (count > 0) std::memcpy(values.data(), bytes, count * sizeof(T));
        return values;
    }
    std::string GetText() {
        const std::uint32_t length = Get<std::uint32_t>();
        if (length > kMaxNameLength) throw Damaged("a name is too long");
        return std::string(Take(length), length);
    }
    Vector3 GetPoint() {
        // Braces fix the order of the three reads from left to right; as arguments in parentheses
        // they could run in any order.
        const Vector3 point = {Get<float>(), Get<float>(), Get<float>()};
        CheckPoint(point);
        return point;
    }
    std::size_t Left() const { return m_Bytes.size() - m_Position; }

    static std::runtime_error Damaged(const std::string& what) {
        return std::runtime_error("the navigation mesh is damaged: " + what);
    }
    static void CheckPoint(Vector3 point) {
        // Each coordinate on its own: a NaN would drop out of a maximum.
        const Vector3 size = Vector3::Max(point, -point);
        // `size` holds the absolute value of each coordinate, so one comparison covers both
        // directions.
        if (!(size.x < kMaxCoordinate && size.y < kMaxCoordinate && size.z < kMaxCoordinate)) {
            throw Damaged("a point is out of the world");
        }
    }

private:
    const char* Take(std::size_t size) {
        // Tested before the position moves, so the position never passes the end and Left cannot
        // wrap around.
        if (size > Left()) throw Damaged("it ends too soon");
        const char* data = m_Bytes.data() + m_Position;
        m_Position += size;
        return data;
    }

    std::string_view m_Bytes;
    std::size_t m_Position = 0;
};

/// Detour finds a point's height on its polygon's detail triangles, and falls back on their edges
/// that run from a lower corner to a higher one: without a triangle of three distinct corners it
/// has nothing to fall back on.
void CheckDetailTriangles(const NavMeshData::Tile& tile, const std::uint32_t* mesh) {
    // `mesh` has four numbers: the first detail vertex, the count of vertices, the first triangle
    // and the count of triangles. The caller must have checked these ranges, since the loop
    // indexes the triangle list with them.
    if (mesh[3] == 0) throw Reader::Damaged("a polygon has no detail triangles");
    for (std::uint32_t triangle = mesh[2]; triangle < mesh[2] + mesh[3]; ++triangle) {
        const std::uint8_t* corners = &tile.detailTriangles[std::size_t(triangle) * 4];
        for (int i = 0; i < 3; ++i) {
            // Corners count from the polygon's own first detail vertex, so they are held against
            // its count and not the tile's.
            if (corners[i] >= mesh[1]) {
                throw Reader::Damaged("a detail triangle has no such vertex");
            }
        }
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) {
            throw Reader::Damaged("a detail triangle has a corner twice");
        }
    }
}

// Checks that a tile's lists fit together and that the indices in them point at something. The
// list sizes come first, because the loop below indexes by polygon without looking at them again.
void CheckPolygons(const NavMeshData::Tile& tile) {
    // A polygon's entry has two halves: its corners, and then the neighbour across the edge that
    // starts at each corner.
    constexpr int kStride = 2 * NavMeshData::kVerticesPerPolygon;
    const int polygons = tile.PolygonCount();
    const int vertices = static_cast<int>(tile.vertices.size() / 3);
    if (tile.vertices.size() % 3 != 0 || tile.polygons.size() != std::size_t(polygons) * kStride ||
        tile.detailMeshes.size() != std::size_t(polygons) * 4 || tile.detailVertices.size() % 3 ||
        tile.detailTriangles.size() % 4) {
        throw Reader::Damaged("a tile's lists do not agree");
    }
    const std::size_t detailVertices = tile.detailVertices.size() / 3;
    const std::size_t detailTriangles = tile.detailTriangles.size() / 4;
    for (int polygon = 0; polygon < polygons; ++polygon) {
        const std::uint16_t* entry = &tile.polygons[std::size_t(polygon) * kStride];
        int corners = 0;
        // Corners fill the entry from the front, so the first kNoIndex ends them; the loop after
        // this refuses a corner that follows a gap.
        while (corners < NavMeshData::kVerticesPerPolygon && entry[corners] != kNoIndex) {
            if (entry[corners] >= vertices) throw Reader::Damaged("a polygon has no such vertex");
            ++corners;
        }
        if (corners < 3) throw Reader::Damaged("a polygon has fewer than three corners");
        for (int i = corners; i < NavMeshData::kVerticesPerPolygon; ++i) {
            if (entry[i] != kNoIndex) throw Reader::Damaged("a polygon has a gap");
        }
        for (int i = 0; i < corners; ++i) {
            const std::uint16_t next = entry[NavMeshData::kVerticesPerPolygon + i];
            // kNoIndex has the portal bit set as well, so it has to be ruled out first.
            const bool isPortal = next != kNoIndex && (next & kPortal) != 0;
            // A portal's side is 0 to 3, or 0xf for a border that leads nowhere: 0x8002 passes and
            // 0x8005 does not. Without the bit, the entry is a polygon of this same tile.
            if (isPortal ? (next & 0xf) > 3 && (next & 0xf) != 0xf
                         : next != kNoIndex && next >= polygons) {
                throw Reader::Damaged("a polygon has no such neighbour");
            }
        }
        if (tile.areas[polygon] > NavMeshData::kMaxArea) throw Reader::Damaged("no such area");
        // The ranges are compared by subtraction, since a start plus a count could wrap around in
        // 32 bits. With 10 detail vertices, a start of 8 and a count of 3 fail, as 3 is more than
        // 10 - 8. The start is tested first so that the subtraction cannot go below zero.
        const std::uint32_t* mesh = &tile.detailMeshes[std::size_t(polygon) * 4];
        // A polygon's detail vertices begin with its own corners.
        if (mesh[1] < std::uint32_t(corners) || mesh[0] > detailVertices ||
            mesh[1] > detailVertices - mesh[0] || mesh[2] > detailTriangles ||
            mesh[3] > detailTriangles - mesh[2]) {
            throw Reader::Damaged("a polygon's detail is out of its lists");
        }
        CheckDetailTriangles(tile, mesh);
    }
    for (std::size_t i = 0; i < tile.detailVertices.size(); i += 3) {
        Reader::CheckPoint(
            {tile.detailVertices[i], tile.detailVertices[i + 1], tile.detailVertices[i + 2]});
    }
}

/// Detour trusts a tile to lie in its place on the grid and its polygons within its bounds, so that
/// is checked, with a tile's width to spare for the border that the baker adds.
void CheckPlace(const NavMeshData::Tile& tile, const NavMeshBuildSettings& settings,
                Vector3 origin) {
    const float width = static_cast<float>(settings.tileSize) * settings.cellSize;
    const auto isAround = [&](float low, float high, float start, int index) {
        // With tiles 25.6 wide and the origin at 0, tile 1 starts at 25.6 and may reach from 0 to
        // 76.8.
        const float cell = start + static_cast<float>(index) * width;
        return low >= cell - width && high <= cell + 2 * width;
    };
    if (!isAround(tile.min.x, tile.max.x, origin.x, tile.x) ||
        !isAround(tile.min.z, tile.max.z, origin.z, tile.z)) {
        throw Reader::Damaged("a tile is out of its place");
    }
    const Vector3 size = tile.max - tile.min;
    for (std::size_t i = 0; i < tile.vertices.size(); i += 3) {
        // Vertices are whole cells counted from the tile's lowest corner, and unsigned, so only
        // the upper side needs a test. One cell is allowed for rounding: in a tile of 25.6 with
        // cells of 0.2 the limit is 25.8, and vertex 130, at 26, fails.
        if (static_cast<float>(tile.vertices[i]) * settings.cellSize > size.x + settings.cellSize ||
            static_cast<float>(tile.vertices[i + 1]) * settings.cellHeight >
                size.y + settings.cellHeight ||
            static_cast<float>(tile.vertices[i + 2]) * settings.cellSize >
                size.z + settings.cellSize) {
            throw Reader::Damaged("a polygon is out of its tile");
        }
    }
    // Detail vertices are in world units. They may stand out by one cell sideways and by the
    // agent's height up or down; the slack is doubled below because it counts on both sides.
    const Vector3 slack = Vector3(settings.cellSize, settings.agentHeight, settings.cellSize);
    const Bounds around((tile.min + tile.max) * 0.5f, size + slack * 2);
    for (std::size_t i = 0; i < tile.detailVertices.size(); i += 3) {
        const Vector3 point = {tile.detailVertices[i], tile.detailVertices[i + 1],
                               tile.detailVertices[i + 2]};
        if (!around.Contains(point)) throw Reader::Damaged("a polygon's detail is out of its tile");
    }
}

bool IsTileIndex(std::int32_t index) {
    return index >= -NavMeshData::kMaxTiles && index <= NavMeshData::kMaxTiles;
}

// Takes the fields in the order in which Write puts them. The tile's place is left to CheckPlace,
// which needs the settings and the origin.
NavMeshData::Tile ReadTile(Reader& reader) {
    NavMeshData::Tile tile;
    tile.x = reader.Get<std::int32_t>();
    tile.z = reader.Get<std::int32_t>();
    tile.min = reader.GetPoint();
    tile.max = reader.GetPoint();
    tile.vertices = reader.GetAll<std::uint16_t>(3 * kMaxTileVertices);
    tile.polygons = reader.GetAll<std::uint16_t>(2 * NavMeshData::kVerticesPerPolygon * 0xffff);
    tile.areas = reader.GetAll<std::uint8_t>(0xffff);
    tile.detailMeshes = reader.GetAll<std::uint32_t>(4 * 0xffff);
    tile.detailVertices = reader.GetAll<float>(3 * 0xffffff);
    tile.detailTriangles = reader.GetAll<std::uint8_t>(4 * 0xffffff);
    // An inside-out box is refused, as the size that CheckPlace derives from it would be negative.
    if (!(tile.min.x <= tile.max.x && tile.min.y <= tile.max.y && tile.min.z <= tile.max.z) ||
        !IsTileIndex(tile.x) || !IsTileIndex(tile.z)) {
        throw Reader::Damaged("a tile is out of place");
    }
    CheckPolygons(tile);
    return tile;
}

}  // namespace

void NavMeshData::Describe(TypeBuilder<NavMeshData>& type) {
    type.Property<&NavMeshData::GetSceneName>("sceneName");
}

// Takes its parts as they are; the checks are made in Read, so whoever builds a mesh directly must
// pass consistent tiles.
NavMeshData::NavMeshData(std::string sceneName, NavMeshBuildSettings settings, Vector3 origin,
                         std::vector<Tile> tiles)
    : m_SceneName(std::move(sceneName)),
      m_Settings(settings),
      m_Origin(origin),
      m_Tiles(std::move(tiles)) {}

Ref<NavMeshData> NavMeshData::Read(std::string_view bytes) {
    Reader reader(bytes);
    if (reader.Left() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic) {
        throw std::runtime_error("this is not a navigation mesh");
    }
    // Steps over the magic, whose four letters are as wide as this number.
    reader.Get<std::uint32_t>();
    if (reader.Get<std::uint32_t>() != kVersion) {
        throw std::runtime_error("the navigation mesh is of another version: pack it again");
    }
    std::string sceneName = reader.GetText();
    NavMeshBuildSettings settings;
    settings.agentRadius = reader.Get<float>();
    settings.agentHeight = reader.Get<float>();
    settings.agentClimb = reader.Get<float>();
    settings.agentSlope = reader.Get<float>();
    settings.cellSize = reader.Get<float>();
    settings.cellHeight = reader.Get<float>();
    settings.tileSize = reader.Get<std::int32_t>();
    try {
        // Has to come before the tiles, whose places are measured with the cell and tile sizes.
        // The message, which names the setting, is kept within the error for a damaged file.
        settings.Check();
    } catch (const std::exception& error) {
        throw Reader::Damaged(error.what());
    }
    const Vector3 origin = reader.GetPoint();
    const auto count = reader.Get<std::uint32_t>();
    if (count > kMaxTiles) throw Reader::Damaged("it has too many tiles");
    std::vector<Tile> tiles;
    // The list grows as tiles are read and no room is reserved for `count`, so a false count fails
    // when the bytes run out.
    for (std::uint32_t i = 0; i < count; ++i) {
        tiles.push_back(ReadTile(reader));
        CheckPlace(tiles.back(), settings, origin);
    }
    // Bytes left over mean that the file and this reader disagree about the layout, even if each
    // value passed.
    if (reader.Left() != 0) throw Reader::Damaged("it goes on past its end");
    return MakeAsset<NavMeshData>(std::move(sceneName), settings, origin, std::move(tiles));
}

// The order and width of these writes are the file format: a change here needs the same change in
// Read and a new kVersion, so that older files are refused and not misread.
std::string NavMeshData::Write() const {
    Writer writer;
    // Put letter by letter, since PutText would place a length before them.
    for (const char letter : kMagic) writer.Put(letter);
    writer.Put(kVersion);
    writer.PutText(m_SceneName);
    writer.Put(m_Settings.agentRadius);
    writer.Put(m_Settings.agentHeight);
    writer.Put(m_Settings.agentClimb);
    writer.Put(m_Settings.agentSlope);
    writer.Put(m_Settings.cellSize);
    writer.Put(m_Settings.cellHeight);
    // The cast fixes the width at four bytes, whatever the size of int; the tile indices below are
    // treated alike.
    writer.Put(static_cast<std::int32_t>(m_Settings.tileSize));
    writer.Put(m_Origin);
    writer.Put(static_cast<std::uint32_t>(m_Tiles.size()));
    for (const Tile& tile : m_Tiles) {
        writer.Put(static_cast<std::int32_t>(tile.x));
        writer.Put(static_cast<std::int32_t>(tile.z));
        writer.Put(tile.min);
        writer.Put(tile.max);
        writer.PutAll(tile.vertices);
        writer.PutAll(tile.polygons);
        writer.PutAll(tile.areas);
        writer.PutAll(tile.detailMeshes);
        writer.PutAll(tile.detailVertices);
        writer.PutAll(tile.detailTriangles);
    }
    return writer.Take();
}

}  // namespace engine
