/*
 * Turns a baked mesh into bytes and back. A signature and a checksum stand before the body, and
 * both are checked before any of the body is read. Nothing in the body names its fields, so
 * ToBytes and ReadBody must keep to the same order. The cells of a tile travel as packed runs,
 * which loading leaves packed until Unpack is called.
 */
#include "engine/navigation/bake/BakedMesh.h"

#include "engine/base/Hash.h"
#include "engine/data/DataError.h"
#include "engine/data/DataFiles.h"
#include "engine/storage/Bytes.h"
#include "engine/storage/StorageError.h"

#include <algorithm>
#include <bit>

namespace hg {
namespace {

/// Raise the number whenever the layout or the way of baking changes.
constexpr std::string_view Signature = "Hollowgrin navigation 1";

// A run's length is stored in one byte, so 600 equal cells become runs of 255, 255 and 90.
constexpr std::size_t LongestRun = 255;

// This order is part of the file's layout, since Pack and Unpack both go by it.
constexpr std::array Grids{&TileCells::Heights, &TileCells::Areas, &TileCells::Links};
// Used for the file and for the fingerprint. A setting left out here would not be saved, and
// changing it would not cause a new bake.
constexpr std::array Measures{&BakeSettings::AgentRadius, &BakeSettings::AgentHeight, &BakeSettings::MaxSlope,
                              &BakeSettings::StepHeight, &BakeSettings::CellSize};

void WriteFloat(ByteWriter& writer, float value) {
    writer.Write(std::bit_cast<std::uint32_t>(value));
}

float ReadFloat(ByteReader& reader) {
    return std::bit_cast<float>(reader.Read<std::uint32_t>());
}

void WriteBox(ByteWriter& writer, const Bounds& box) {
    for (int axis = 0; axis < 3; ++axis) {
        WriteFloat(writer, box.Min[axis]);
        WriteFloat(writer, box.Max[axis]);
    }
}

Bounds ReadBox(ByteReader& reader) {
    Bounds box;
    for (int axis = 0; axis < 3; ++axis) {
        box.Min[axis] = ReadFloat(reader);
        box.Max[axis] = ReadFloat(reader);
    }
    return box;
}

void WriteSettings(ByteWriter& writer, const BakeSettings& settings) {
    for (const auto measure : Measures)
        WriteFloat(writer, settings.*measure);
}

/// What follows the signature and the checksum, once both have been found right.
std::string_view CheckedBody(std::string_view bytes) {
    ByteReader reader(bytes);
    // Compared before the checksum is read, so that a file with another layout is reported as such
    // and not as damaged.
    if (reader.ReadText() != Signature)
        throw DataError("not a navigation mesh of this version");
    const auto checksum = reader.Read<std::uint64_t>();
    const std::string_view body = reader.ReadText();
    if (Hash(body) != checksum)
        throw DataError("the navigation mesh is damaged");
    return body;
}

std::unique_ptr<BakedMesh> ReadBody(ByteReader reader) {
    auto mesh = std::make_unique<BakedMesh>();
    mesh->Fingerprint = reader.Read<std::uint64_t>();
    for (const auto measure : Measures)
        mesh->Settings.*measure = ReadFloat(reader);
    mesh->Box = ReadBox(reader);
    // No count of tiles is stored; they go on until the bytes run out.
    while (reader.Remaining() > 0) {
        // Values in braces are evaluated from left to right, so the reads follow the file's order.
        // As arguments of a function call they might not.
        mesh->Tiles.push_back({.Column = reader.Read<int>(),
                               .Row = reader.Read<int>(),
                               .Storey = reader.Read<int>(),
                               .Box = ReadBox(reader),
                               .Cells = std::string(reader.ReadText())});
    }
    return mesh;
}

}  // namespace

std::string TileCells::Pack() const {
    std::string runs;
    for (const auto member : Grids) {
        const Grid& grid = this->*member;
        // Each grid starts a run of its own, so no run crosses from one grid into the next.
        for (std::size_t start = 0, end = 0; start < grid.size(); start = end) {
            while (end < grid.size() && end - start < LongestRun && grid[end] == grid[start])
                ++end;
            runs += static_cast<char>(end - start);
            runs += static_cast<char>(grid[start]);
        }
    }
    return runs;
}

TileCells TileCells::Unpack(std::string_view runs) {
    TileCells cells;
    for (const auto member : Grids) {
        Grid& grid = cells.*member;
        for (std::size_t filled = 0; filled < grid.size(); runs.remove_prefix(2)) {
            // Bytes that have run out count as a length of 0, which is refused below along with a
            // stored 0, as that would never fill the grid.
            const std::size_t length = runs.size() < 2 ? 0 : static_cast<std::uint8_t>(runs[0]);
            // Checked before the fill, which would otherwise write past the grid: with 2300 of the
            // 2304 cells filled, a run of 5 is refused.
            if (length == 0 || filled + length > grid.size())
                throw DataError("a tile of the navigation mesh is damaged");
            std::fill_n(&grid[filled], length, static_cast<std::uint8_t>(runs[1]));
            filled += length;
        }
    }
    return cells;
}

std::unique_ptr<BakedMesh> BakedMesh::Load(const std::string& path) {
    const std::string bytes = DataFiles::Read(path);
    return InFile(path, [&] {
        try {
            // The body is a view into `bytes`, which must outlive the reading.
            return ReadBody(ByteReader(CheckedBody(bytes)));
        } catch (const StorageError&) {
            throw DataError("the navigation mesh is cut short");
        }
    });
}

std::uint64_t BakedMesh::FingerprintOf(const std::vector<Vector3>& corners, const BakeSettings& settings) {
    ByteWriter writer;
    WriteSettings(writer, settings);
    // The corners are hashed in the order given, so the same triangles in another order give
    // another fingerprint.
    writer.Write(Hash({reinterpret_cast<const char*>(corners.data()), corners.size() * sizeof(Vector3)}));
    return Hash(writer.Bytes());
}

std::string BakedMesh::ToBytes() const {
    ByteWriter body;
    body.Write(Fingerprint);
    WriteSettings(body, Settings);
    WriteBox(body, Box);
    for (const BakedTile& tile : Tiles) {
        body.Write(tile.Column);
        body.Write(tile.Row);
        body.Write(tile.Storey);
        WriteBox(body, tile.Box);
        body.WriteText(tile.Cells);
    }

    // The body is finished first because its checksum goes ahead of it.
    ByteWriter file;
    file.WriteText(Signature);
    file.Write(Hash(body.Bytes()));
    file.WriteText(body.Bytes());
    return file.Bytes();
}

}  // namespace hg
