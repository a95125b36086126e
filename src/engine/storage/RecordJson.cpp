/*
 * Turns a typed place in memory into JSON by walking its reflected type, and loads JSON back
 * through the content loader. `Describe` picks the form: an object for a record, a plain value or
 * an array of numbers for what `Value` holds, and otherwise a list. Records and lists reach their
 * members by name through `DescribeMember`, which calls `Describe` again.
 */
#include "engine/storage/RecordJson.h"

#include <nlohmann/json.hpp>

#include "engine/content/SceneBuilder.h"
#include "engine/reflect/RecordClass.h"

namespace quarry::RecordJson {
namespace {

using Json = nlohmann::ordered_json;

Json Describe(Place place);

/// Null when there is no such member.
Json DescribeMember(Place place, std::string_view name) {
    Json json;
    place.type.Member(place.address, name, Access::Read, [&](Place member) { json = Describe(member); });
    return json;
}

void AddFields(Json& object, Place record, const ClassInfo& type) {
    // Base fields go first, and the ordered object keeps them there.
    if (type.Base()) AddFields(object, record, *type.Base());
    for (const Field& field : type.fields) {
        if (field.role == Field::Role::Configured) object[field.name] = DescribeMember(record, field.name);
    }
}

Json DescribeList(Place list) {
    // A type without a "count" member is no list and becomes null.
    const Json count = DescribeMember(list, "count");
    if (count.is_null()) return {};

    Json items = Json::array();
    // Items are members named by their index: "0", "1" and so on.
    for (int i = 0; i < count; ++i) items.push_back(DescribeMember(list, std::to_string(i)));
    return items;
}

Json Describe(Place place) {
    if (const ClassInfo* type = RecordClassOf(place.type)) {
        Json object = Json::object();
        AddFields(object, place, *type);
        return object;
    }

    const Value value = place.type.Read(place.address);
    const Color color = value.AsColor();
    const Vec3 vector = value.Vector();
    switch (value.Holds()) {
        case Value::Kind::Flag: return value.Flag();
        case Value::Kind::Number:
            // A whole number is written without a fraction: 3.0 gives 3, while 2.5 stays 2.5.
            return TruncateToInt(value.Number()) == value.Number() ? Json(TruncateToInt(value.Number()))
                                                                   : Json(value.Number());
        case Value::Kind::Text: return value.Text();
        case Value::Kind::Color: return {color.r, color.g, color.b, color.a};
        case Value::Kind::Vector:
            // Both vector types share one kind, so the type itself decides between two numbers and
            // three.
            return &place.type == &TypeOf<Vec2>() ? Json{vector.x, vector.y} : Json{vector.x, vector.y, vector.z};
        default: return DescribeList(place);
    }
}

}  // namespace

std::string Write(Place place, bool prettyPrint) {
    // An indent of -1 puts everything on one line; `replace` substitutes invalid UTF-8 where
    // `dump` would otherwise throw.
    return Describe(place).dump(prettyPrint ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

void Read(Place place, std::string_view json, std::string_view member) {
    // JSON is YAML, so the content loader reads it.
    const Node root = Node::Parse(json, "JSON");
    place.type.Load(place.address, member.empty() ? root : root[member], SceneBuilder::DetachedLinker());
}

}  // namespace quarry::RecordJson
