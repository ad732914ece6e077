/*
 * Turns Tiled JSON maps and tilesets into TiledMap and TiledTileset values and reports input it
 * refuses as a TiledError. LoadMap and LoadTileset read the text and pass it to ParseMap and
 * ParseTileset, which parse it into a JSON object and walk that through a Reader. The Reader is
 * built with the file's path, and a "where" string passed down the helpers names the spot in
 * messages. External tilesets come in through LoadTileset, and group layers recurse through
 * ReadLayer. The helpers rely on Fail not returning: values it rejects would otherwise be used
 * right after it.
 */
#include "engine/tiled/TiledLoader.h"

#include "engine/json/CheckedJsonReader.h"
#include "engine/json/DepthLimitedJson.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Adds Tiled's own structures (classes, typed properties) to the checked reader.
class Reader : public CheckedJsonReader<TiledError> {
public:
    using CheckedJsonReader::CheckedJsonReader;

    // "class" (newer files) wins over "type" (older ones) when both are set.
    std::string ClassOf(const json& object, const std::string& where) const {
        const std::string byClass = String(object, "class", where, "");
        return byClass.empty() ? String(object, "type", where, "") : byClass;
    }

    // A missing "properties" key gives an empty set, while a key of another kind than an array is
    // refused. Entries keep their file order.
    TiledProperties Properties(const json& owner, const std::string& where) const {
        const json* list = Optional(owner, "properties");
        if (list == nullptr) {
            return {};
        }
        if (!list->is_array()) {
            Fail(where, "\"properties\" must be an array");
        }
        std::vector<TiledProperty> properties;
        for (const json& entry : *list) {
            properties.push_back(Property(entry, where));
        }
        return TiledProperties(std::move(properties));
    }

private:
    // Reads the name first, under the owner's location, because later messages quote it. A missing
    // "type" means "string". A property of type "class" fills members and leaves value at its
    // default; other types fill value and leave members empty.
    TiledProperty Property(const json& entry, const std::string& where) const {
        TiledProperty property;
        property.name = String(entry, "name", where + " property");
        const std::string here = where + " property '" + property.name + "'";
        property.type = String(entry, "type", here, "string");
        property.propertyType = String(entry, "propertytype", here, "");
        const json& value = Member(entry, "value", here);
        if (property.type == "class") {
            if (!value.is_object()) {
                Fail(here, "a class value must be an object");
            }
            property.members = Members(value, here);
            return property;
        }
        property.value = ValueOf(property.type, value, here);
        return property;
    }

    // Members of a class value carry no types: they are read by their JSON kind.
    std::vector<TiledProperty> Members(const json& object, const std::string& where) const {
        std::vector<TiledProperty> members;
        // nlohmann::json keeps object keys sorted, so members come out in name order, not in file
        // order.
        for (const auto& [name, value] : object.items()) {
            TiledProperty member;
            member.name = name;
            // Nested names build up with dots, so a message can point to a member deep inside a
            // class value.
            const std::string here = where + "." + name;
            if (value.is_object()) {
                member.type = "class";
                member.members = Members(value, here);
            } else {
                // The integer test must precede is_number, which is true for integers as well: 3
                // becomes "int" and 3.0 becomes "float". Null and arrays fall through to "string"
                // and are then refused by ValueOf.
                member.type = value.is_boolean()          ? "bool"
                              : value.is_number_integer() ? "int"
                              : value.is_number()         ? "float"
                                                          : "string";
                member.value = ValueOf(member.type, value, here);
            }
            members.push_back(std::move(member));
        }
        return members;
    }

    // The declared type decides which JSON kinds are accepted and which alternative of Value is
    // filled. Types not named here, such as "color" or an enum, take the text path at the end,
    // which also accepts numbers and booleans.
    TiledProperty::Value ValueOf(const std::string& type, const json& value,
                                 const std::string& where) const {
        if (type == "int" || type == "object") {
            if (!value.is_number()) {
                Fail(where, "expected a whole number");
            }
            return WholeNumber(value.get<double>(), where);
        }
        if (type == "float") {
            if (!value.is_number()) {
                Fail(where, "expected a number");
            }
            return value.get<double>();
        }
        if (type == "bool") {
            if (!value.is_boolean()) {
                Fail(where, "expected true or false");
            }
            return value.get<bool>();
        }
        // string, color, file and custom enums are text; a custom enum may be stored as a number.
        if (value.is_string()) {
            return value.get<std::string>();
        }
        // Tested before is_number so that an integer is stored as int64_t and not as a double.
        if (value.is_number_integer()) {
            return WholeNumber(value.get<double>(), where);
        }
        if (value.is_number()) {
            return value.get<double>();
        }
        // Null, arrays and objects are what remains after this test, and they are refused.
        if (value.is_boolean()) {
            return value.get<bool>();
        }
        Fail(where, "unsupported value");
    }

public:
    // A number that later becomes a position, size, id or count.
    double Coordinate(const json& object, const char* key, const std::string& where,
                      double fallback) const {
        const double value = Number(object, key, where, fallback);
        // Written as a negated comparison so that NaN, for which every ordered comparison is
        // false, is refused too. The limit itself is allowed, on both sides of zero.
        if (!(std::abs(value) <= TiledLoader::kMostCoordinate)) {
            Fail(where, std::string("\"") + key + "\" lies beyond " +
                            std::to_string(static_cast<int64_t>(TiledLoader::kMostCoordinate)) +
                            " (the limit)");
        }
        return value;
    }
    // The form for required keys. Member is called only for its check that the key is there;
    // without it the call below would read a missing key as 0.0.
    double Coordinate(const json& object, const char* key, const std::string& where) const {
        Member(object, key, where);
        return Coordinate(object, key, where, 0.0);
    }

    int64_t WholeNumber(double value, const std::string& where) const {
        // Whole numbers of a property are ids, counts and times: 2^53 keeps them exact.
        constexpr double kMost = 9007199254740992.0;
        // The test comes before the cast because converting a double outside the range of int64_t
        // is undefined behaviour. The negated form also refuses NaN.
        if (!(std::abs(value) <= kMost)) {
            Fail(where, "a whole number beyond 2^53 (the limit)");
        }
        return static_cast<int64_t>(value);
    }
};

// Bridges the two ways of reporting failure: ReadText gives a message that already names the file,
// and the loader needs it as an exception.
std::string ReadFile(const fs::path& path, size_t maxBytes) {
    std::string message;
    std::optional<std::string> text = Files::ReadText(path, maxBytes, message);
    if (!text) {
        throw TiledError(message);
    }
    return std::move(*text);
}

// Gives a JSON object or throws. The object check lets callers look up keys in the document right
// away; a file that holds just an array or a number stops here.
json ParseJson(std::string_view text, const std::string& file) {
    std::string error;
    json document = ParseDepthLimited(text, error);
    if (document.is_discarded()) {
        throw TiledError(file + ": " + error);
    }
    if (!document.is_object()) {
        throw TiledError(file + ": expected a JSON object at the top");
    }
    return document;
}

// Joins and tidies a path without touching the disk: folder "levels" with "../art/a.png" gives
// "art/a.png". Empty input must stay empty, since joining it would give the folder itself and a
// missing image would look like a path. An absolute path replaces the folder.
std::string Resolve(const fs::path& folder, const std::string& relative) {
    if (relative.empty()) {
        return {};
    }
    return (folder / relative).lexically_normal().generic_string();
}

// Collects 6 bits per character and emits a byte whenever 8 are waiting. For "AQAAAA==", A adds 0
// and leaves 6 bits; Q adds 16 and makes 12, so the top 8 give byte 1 and 4 bits wait. The whole
// text gives the bytes 1, 0, 0, 0, and the bits left at the end are dropped.
std::vector<uint8_t> DecodeBase64(const std::string& text, const Reader& reader,
                                  const std::string& where) {
    std::vector<uint8_t> bytes;
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        int value = -1;
        if (c >= 'A' && c <= 'Z') {
            value = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            value = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            value = c - '0' + 52;
        } else if (c == '+') {
            value = 62;
        } else if (c == '/') {
            value = 63;
        } else if (c == '=' || c == '\n' || c == '\r' || c == ' ') {
            // Padding and line breaks carry no bits, so they leave buffer and bits as they are.
            continue;
        } else {
            reader.Fail(where, "\"data\" is not valid base64");
        }
        // Old bits may fall off the top of the buffer: at most 12 bits are pending at a time, and
        // those always sit at the low end.
        buffer = (buffer << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>((buffer >> bits) & 0xFFu));
        }
    }
    return bytes;
}

// How a layer's tile data is written; a chunk inherits its layer's.
struct TileEncoding {
    // CSV is what a layer gets when it names no encoding.
    std::string encoding = "csv";
    // Empty means uncompressed, the only form ReadGids accepts.
    std::string compression;
};

// Keys on the holder win over the inherited values, one by one, so a chunk may override the
// encoding and still inherit the compression.
TileEncoding EncodingOf(const json& holder, const Reader& reader, const std::string& where,
                        const TileEncoding& inherited) {
    return {reader.String(holder, "encoding", where, inherited.encoding),
            reader.String(holder, "compression", where, inherited.compression)};
}

// Reads the GIDs of a layer or of one chunk, in either encoding, and guarantees that exactly the
// expected number comes back. Callers depend on that, because they index the result by row and
// column without another check. GIDs stay raw, with any flip flags in their high bits.
std::vector<uint32_t> ReadGids(const json& holder, const Reader& reader, const std::string& where,
                               size_t expected, const TileEncoding& inherited = {}) {
    const auto [encoding, compression] = EncodingOf(holder, reader, where, inherited);
    if (!compression.empty()) {
        reader.Fail(where, "compressed tile data (" + compression +
                               ") is not supported; save the map with CSV tile data");
    }
    const json& data = reader.Member(holder, "data", where);
    std::vector<uint32_t> gids;
    if (encoding == "base64") {
        if (!data.is_string()) {
            reader.Fail(where, "base64 \"data\" must be a string");
        }
        const std::vector<uint8_t> bytes = DecodeBase64(data.get<std::string>(), reader, where);
        // Each GID takes four bytes, so a remainder means cut or damaged data.
        if (bytes.size() % 4 != 0) {
            reader.Fail(where, "base64 \"data\" does not hold whole tile ids");
        }
        // Puts four bytes together with the lowest first, whatever the byte order of the machine:
        // 1, 0, 0, 0 gives GID 1. The casts come before the shifts so that a high byte moved up by
        // 24 does not overflow a signed int.
        for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
            gids.push_back(static_cast<uint32_t>(bytes[i]) |
                           (static_cast<uint32_t>(bytes[i + 1]) << 8) |
                           (static_cast<uint32_t>(bytes[i + 2]) << 16) |
                           (static_cast<uint32_t>(bytes[i + 3]) << 24));
        }
    } else if (encoding == "csv") {
        if (!data.is_array()) {
            reader.Fail(where, "\"data\" must be an array of tile ids");
        }
        gids.reserve(data.size());
        for (const json& gid : data) {
            // The sign is tested before the unsigned read, where a negative number would wrap to a
            // huge one. The 64-bit read matters as flip flags use the high bits: 3221225473
            // (0xC0000001) is a valid entry but does not fit int32_t.
            if (!gid.is_number_integer() || gid.get<int64_t>() < 0 ||
                gid.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
                reader.Fail(where, "\"data\" holds something that is not a tile id");
            }
            gids.push_back(static_cast<uint32_t>(gid.get<uint64_t>()));
        }
    } else {
        reader.Fail(where, "unknown tile data encoding '" + encoding + "'");
    }
    // Both encodings meet here, so a list that is too short or too long is refused in either.
    if (gids.size() != expected) {
        reader.Fail(where, "\"data\" holds " + std::to_string(gids.size()) + " tiles, expected " +
                               std::to_string(expected));
    }
    return gids;
}

// Checks a size and gives its number of cells; callers run it before they read or allocate that
// many. Zero in either direction is allowed and gives 0 cells.
size_t CellCount(int64_t width, int64_t height, const Reader& reader, const std::string& where) {
    if (width < 0 || height < 0) {
        reader.Fail(where, "negative size");
    }
    // The order matters: the product is formed only after both sides have passed their own limit.
    if (width > TiledLoader::kMostCellsAcross || height > TiledLoader::kMostCellsAcross ||
        width * height > TiledLoader::kMostTiles) {
        reader.Fail(where, "more than " + std::to_string(TiledLoader::kMostCellsAcross) +
                               " cells across or " + std::to_string(TiledLoader::kMostTiles) +
                               " tiles (the limits)");
    }
    return static_cast<size_t>(width) * static_cast<size_t>(height);
}

// Positions far beyond any size a layer may have would overflow the sums below.
int32_t Coordinate(const json& chunk, const char* key, const Reader& reader,
                   const std::string& where) {
    const int32_t value = reader.Int(chunk, key, where);
    if (value < -TiledLoader::kMostCellsAcross || value > TiledLoader::kMostCellsAcross) {
        reader.Fail(where, std::string("\"") + key + "\" lies beyond " +
                               std::to_string(TiledLoader::kMostCellsAcross) +
                               " cells from the origin (the limit)");
    }
    return value;
}

// Merges the chunks into one row-major block in three passes: read them all, find the rectangle
// around them, then copy each into place. The rectangle has to be known first because the layer's
// width decides where every row starts. Two 16 x 16 chunks at x -16 and 0, both at y 0, give a
// layer at x -16 that is 32 wide and 16 high.
void ReadTileChunks(const json& layerJson, TiledLayer& layer, const Reader& reader,
                    const std::string& where) {
    const json& chunks = reader.Array(layerJson, "chunks", where);
    struct Chunk {
        int32_t x, y, width, height;
        std::vector<uint32_t> gids;
    };
    // Read once from the layer and handed to each chunk as its default.
    const TileEncoding layerEncoding = EncodingOf(layerJson, reader, where, {});
    std::vector<Chunk> read;
    for (const json& chunk : chunks) {
        // The number of chunks read so far is also the index of this one, counted from 0.
        const std::string here = where + " chunk " + std::to_string(read.size());
        Chunk c{Coordinate(chunk, "x", reader, here),
                Coordinate(chunk, "y", reader, here),
                reader.Int(chunk, "width", here),
                reader.Int(chunk, "height", here),
                {}};
        // CellCount is evaluated as an argument, so an impossible size is refused before the
        // chunk's data is decoded.
        c.gids = ReadGids(chunk, reader, here, CellCount(c.width, c.height, reader, here),
                          layerEncoding);
        read.push_back(std::move(c));
    }
    // Without chunks there is no rectangle to compute, and read[0] below would be out of bounds.
    // The layer keeps its default size of 0 x 0.
    if (read.empty()) {
        return;
    }
    // 64-bit sums: each term is bounded by the limits above, so none overflows.
    int64_t minX = read[0].x, minY = read[0].y, maxX = read[0].x, maxY = read[0].y;
    for (const Chunk& c : read) {
        minX = std::min<int64_t>(minX, c.x);
        minY = std::min<int64_t>(minY, c.y);
        maxX = std::max<int64_t>(maxX, int64_t{c.x} + c.width);
        maxY = std::max<int64_t>(maxY, int64_t{c.y} + c.height);
    }
    // The limits apply to the whole rectangle as well: two tiny chunks far apart can be refused
    // although each passed alone. Cells that no chunk covers stay 0.
    layer.data.assign(CellCount(maxX - minX, maxY - minY, reader, where), 0u);
    layer.x = static_cast<int32_t>(minX);
    layer.y = static_cast<int32_t>(minY);
    layer.width = static_cast<int32_t>(maxX - minX);
    layer.height = static_cast<int32_t>(maxY - minY);
    // Moves each cell from chunk to layer coordinates. In the 32-wide example, row 2, column 3 of
    // the chunk at x 0 is read from 2 * 16 + 3 = 35 and written to 2 * 32 + (0 + 16 + 3) = 83.
    // Where chunks overlap, the later one wins.
    for (const Chunk& c : read) {
        for (int32_t row = 0; row < c.height; ++row) {
            for (int32_t column = 0; column < c.width; ++column) {
                const size_t to =
                    static_cast<size_t>(c.y - minY + row) * static_cast<size_t>(layer.width) +
                    static_cast<size_t>(c.x - minX + column);  // both within the layer
                layer.data[to] = c.gids[static_cast<size_t>(row) * static_cast<size_t>(c.width) +
                                        static_cast<size_t>(column)];
            }
        }
    }
}

TiledObject ReadObject(const json& objectJson, const Reader& reader,
                       const std::string& layerWhere) {
    TiledObject object;
    // Read before the rest because the id is part of the location in later messages. A missing id
    // counts as 0.
    object.id = static_cast<int64_t>(reader.Coordinate(objectJson, "id", layerWhere, 0.0));
    const std::string where = layerWhere + " object " + std::to_string(object.id);
    object.name = reader.String(objectJson, "name", where, "");
    object.type = reader.ClassOf(objectJson, where);
    object.x = reader.Coordinate(objectJson, "x", where);
    object.y = reader.Coordinate(objectJson, "y", where);
    object.width = reader.Coordinate(objectJson, "width", where, 0.0);
    object.height = reader.Coordinate(objectJson, "height", where, 0.0);
    object.rotation = reader.Coordinate(objectJson, "rotation", where, 0.0);
    object.visible = reader.Bool(objectJson, "visible", where, true);
    object.properties = reader.Properties(objectJson, where);
    // Read as a double and range-checked before the cast, since converting a value that does not
    // fit uint32_t is undefined behaviour. A missing gid gives 0, which below means that this is
    // not a tile object.
    const double gid = reader.Number(objectJson, "gid", where, 0.0);
    if (gid < 0 || gid > std::numeric_limits<uint32_t>::max()) {
        reader.Fail(where, "\"gid\" is out of range");
    }
    // Unlike tile layers, which keep their GIDs as written, an object stores only what StripFlags
    // leaves.
    object.gid = TiledMap::StripFlags(static_cast<uint32_t>(gid));
    for (const char* key : {"polygon", "polyline"}) {
        if (reader.Optional(objectJson, key) == nullptr) {
            continue;
        }
        for (const json& point : reader.Array(objectJson, key, where)) {
            // Points are narrowed to float and stored as written; the object's own x and y are not
            // added.
            object.points.push_back({static_cast<float>(reader.Coordinate(point, "x", where)),
                                     static_cast<float>(reader.Coordinate(point, "y", where))});
        }
        // The fifth letter tells the two keys apart: "polygon" has a g there and "polyline" an l.
        object.shape = key[4] == 'g' ? TiledObject::Shape::Polygon : TiledObject::Shape::Polyline;
    }
    // These tests run after the outline keys and override them, so an object with a gid is a tile
    // whatever else it holds. The order also ranks the rest: point, ellipse, then text. If none
    // applies, the shape set by an outline key, or else the default, remains.
    if (object.gid != 0) {
        object.shape = TiledObject::Shape::Tile;
    } else if (reader.Bool(objectJson, "point", where, false)) {
        object.shape = TiledObject::Shape::Point;
    } else if (reader.Bool(objectJson, "ellipse", where, false)) {
        object.shape = TiledObject::Shape::Ellipse;
    } else if (reader.Optional(objectJson, "text") != nullptr) {
        object.shape = TiledObject::Shape::Text;
    }
    return object;
}

// Reads the fields common to all kinds first, then branches on the kind. Groups call back into
// this function for their children, passing on the map's infinite flag and a depth that is one
// higher.
TiledLayer ReadLayer(const json& layerJson, const Reader& reader, bool infinite, int depth) {
    TiledLayer layer;
    layer.name = reader.String(layerJson, "name", "layer", "");
    const std::string where = "layer '" + layer.name + "'";
    layer.id = static_cast<int64_t>(reader.Coordinate(layerJson, "id", where, 0.0));
    // Read directly and not through ClassOf, because a layer's "type" key holds its kind, such as
    // "tilelayer", and would be mistaken for a class.
    layer.type = reader.String(layerJson, "class", where, "");
    layer.visible = reader.Bool(layerJson, "visible", where, true);
    layer.opacity = reader.Number(layerJson, "opacity", where, 1.0);
    layer.offsetX = reader.Coordinate(layerJson, "offsetx", where, 0.0);
    layer.offsetY = reader.Coordinate(layerJson, "offsety", where, 0.0);
    layer.properties = reader.Properties(layerJson, where);
    const std::string kind = reader.String(layerJson, "type", where);
    if (kind == "tilelayer") {
        layer.kind = TiledLayer::Kind::Tiles;
        // Either sign is enough: all tile layers of an infinite map take the chunk path, and so
        // does a layer that has chunks although the map is not marked infinite.
        if (infinite || reader.Optional(layerJson, "chunks") != nullptr) {
            ReadTileChunks(layerJson, layer, reader, where);
        } else {
            layer.x = static_cast<int32_t>(reader.Coordinate(layerJson, "x", where, 0.0));
            layer.y = static_cast<int32_t>(reader.Coordinate(layerJson, "y", where, 0.0));
            layer.width = reader.Int(layerJson, "width", where);
            layer.height = reader.Int(layerJson, "height", where);
            // The size is checked before ReadGids runs, and the data must then match it exactly.
            layer.data = ReadGids(layerJson, reader, where,
                                  CellCount(layer.width, layer.height, reader, where));
        }
    } else if (kind == "objectgroup") {
        layer.kind = TiledLayer::Kind::Objects;
        for (const json& object : reader.Array(layerJson, "objects", where)) {
            layer.objects.push_back(ReadObject(object, reader, where));
        }
    } else if (kind == "imagelayer") {
        layer.kind = TiledLayer::Kind::Image;
    } else if (kind == "group") {
        layer.kind = TiledLayer::Kind::Group;
        // Bounds the recursion. Top-level layers have depth 0, so groups at depths 0 to 32 pass
        // and one at 33 is refused.
        if (depth > 32) {
            reader.Fail(where, "groups nested too deeply");
        }
        for (const json& child : reader.Array(layerJson, "layers", where)) {
            layer.layers.push_back(ReadLayer(child, reader, infinite, depth + 1));
        }
    } else {
        reader.Fail(where, "unknown layer type '" + kind + "'");
    }
    return layer;
}

// Serves both tilesets embedded in a map and those in a file of their own. The folder is that of
// the file holding the JSON, so image paths resolve against the map in the first case and against
// the tileset file in the second.
TiledTileset ReadTileset(const json& document, const Reader& reader, const fs::path& folder,
                         const std::string& where) {
    TiledTileset tileset;
    tileset.name = reader.String(document, "name", where, "");
    tileset.tileWidth = reader.Int(document, "tilewidth", where);
    tileset.tileHeight = reader.Int(document, "tileheight", where);
    tileset.tileCount = reader.Int(document, "tilecount", where, 0);
    tileset.columns = reader.Int(document, "columns", where, 0);
    // The path is kept twice: as written here, and resolved against the folder on the next line.
    // Both are empty if the tileset names no image.
    tileset.image = reader.String(document, "image", where, "");
    tileset.imagePath = Resolve(folder, tileset.image);
    tileset.imageWidth = reader.Int(document, "imagewidth", where, 0);
    tileset.imageHeight = reader.Int(document, "imageheight", where, 0);
    if (const json* offset = reader.Optional(document, "tileoffset")) {
        tileset.tileOffsetX = reader.Int(*offset, "x", where + " tileoffset", 0);
        tileset.tileOffsetY = reader.Int(*offset, "y", where + " tileoffset", 0);
    }
    tileset.properties = reader.Properties(document, where);
    if (reader.Optional(document, "tiles") != nullptr) {
        for (const json& tileJson : reader.Array(document, "tiles", where)) {
            TiledTile tile;
            // The id is required because entries are kept in file order, so a position in the list
            // says nothing about which tile is meant.
            tile.id = reader.Int(tileJson, "id", where + " tile");
            const std::string here = where + " tile " + std::to_string(tile.id);
            tile.type = reader.ClassOf(tileJson, here);
            tile.image = reader.String(tileJson, "image", here, "");
            tile.imagePath = Resolve(folder, tile.image);
            tile.imageWidth = reader.Int(tileJson, "imagewidth", here, 0);
            tile.imageHeight = reader.Int(tileJson, "imageheight", here, 0);
            tile.properties = reader.Properties(tileJson, here);
            tileset.tiles.push_back(std::move(tile));
        }
    }
    return tileset;
}

// Reads one entry of the map's tileset list, either embedded or a reference to a separate file.
// ReadTileset follows no "source" key, so references go one level deep and cannot form a loop.
TiledMapTileset ReadMapTileset(const json& entry, const Reader& reader, const fs::path& folder) {
    TiledMapTileset used;
    const double firstGid = reader.Number(entry, "firstgid", "tileset");
    // GID 0 is the empty cell, so the first usable number is 1. The upper end is the largest GID
    // that leaves the flag bits clear. The test comes before the cast to uint32_t below.
    if (firstGid < 1 || firstGid > TiledMap::StripFlags(0xFFFFFFFFu)) {
        reader.Fail("tileset", "\"firstgid\" is out of range");
    }
    used.firstGid = static_cast<uint32_t>(firstGid);
    const std::string source = reader.String(entry, "source", "tileset", "");
    // No "source" means that the tileset's fields stand in the entry itself.
    if (source.empty()) {
        used.tileset = ReadTileset(entry, reader, folder, "tileset");
        return used;
    }
    const fs::path path = fs::path(folder) / source;
    // Judged by the extension before the file is opened, so the message can say how to fix the map
    // instead of reporting a JSON syntax error.
    if (path.extension() == ".tsx") {
        reader.Fail("tileset '" + source + "'",
                    "XML tilesets are not supported; save the tileset as JSON (.tsj)");
    }
    // Caught and failed again through the map's reader, so that the message gives the source as
    // the map writes it along with the cause inside the tileset file.
    try {
        used.tileset = TiledLoader::LoadTileset(path);
    } catch (const TiledError& error) {
        reader.Fail("tileset '" + source + "'", error.what());
    }
    return used;
}

}  // namespace

TiledMap TiledLoader::LoadMap(const fs::path& path) {
    // The text is a temporary that lives until ParseMap returns, so the string_view made from it
    // stays valid throughout.
    return ParseMap(ReadFile(path, FileLimits::kMapBytes), path);
}

TiledTileset TiledLoader::LoadTileset(const fs::path& path) {
    return ParseTileset(ReadFile(path, FileLimits::kTilesetBytes), path);
}

// Works on text already in memory. The path is not opened here: it names the map in messages and
// gives the folder for images and external tilesets. Those tilesets are still read from disk.
TiledMap TiledLoader::ParseMap(std::string_view text, const fs::path& path) {
    const Reader reader(path.string());
    const json document = ParseJson(text, reader.File());
    TiledMap map;
    map.path = path.string();
    map.orientation = reader.String(document, "orientation", "");
    map.width = reader.Int(document, "width", "");
    map.height = reader.Int(document, "height", "");
    map.tileWidth = reader.Int(document, "tilewidth", "");
    map.tileHeight = reader.Int(document, "tileheight", "");
    // Zero and negative sizes are refused here along with oversized ones.
    if (map.tileWidth <= 0 || map.tileHeight <= 0 || map.tileWidth > kMostTileSize ||
        map.tileHeight > kMostTileSize) {
        reader.Fail("", "tile size must be positive and at most " + std::to_string(kMostTileSize) +
                            " pixels (the limit)");
    }
    // Called for its checks alone, and the count is dropped. Layers are checked again by their own
    // sizes, which may differ from the map's.
    CellCount(map.width, map.height, reader, "map size");
    map.infinite = reader.Bool(document, "infinite", "", false);
    map.properties = reader.Properties(document, "map");
    const fs::path folder = path.parent_path();
    // Tilesets may be missing altogether, whereas "layers" below is read without such a test.
    if (reader.Optional(document, "tilesets") != nullptr) {
        for (const json& entry : reader.Array(document, "tilesets", "")) {
            map.tilesets.push_back(ReadMapTileset(entry, reader, folder));
        }
    }
    for (const json& layer : reader.Array(document, "layers", "")) {
        map.layers.push_back(ReadLayer(layer, reader, map.infinite, 0));
    }
    return map;
}

// The counterpart of ParseMap for a tileset in its own file. ReadTileset does not set sourcePath,
// so it is filled here and an embedded tileset does not get one.
TiledTileset TiledLoader::ParseTileset(std::string_view text, const fs::path& path) {
    const Reader reader(path.string());
    const json document = ParseJson(text, reader.File());
    TiledTileset tileset = ReadTileset(document, reader, path.parent_path(), "");
    tileset.sourcePath = path.string();
    return tileset;
}

// For callers that want a value instead of an exception. It catches std::exception and not just
// TiledError, so running out of memory, for example, is reported the same way. On success, error
// is left untouched.
std::optional<TiledMap> TiledLoader::TryLoadMap(const fs::path& path, std::string& error) {
    try {
        return LoadMap(path);
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

}  // namespace engine
