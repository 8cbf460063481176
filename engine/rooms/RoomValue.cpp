/*
 * Compares typed values, turns them into text and stores properties in a small ordered list. The
 * variant index doubles as the RoomValueType, so each switch on type() may call as<T>() for the
 * matching kind without a further check. describeRoomValue() adds type names and expands vectors
 * and lists, while toText() gives the bare value; both rely on roomValueTypeName(), which
 * therefore needs a case for a new kind.
 */
#include "engine/rooms/RoomValue.h"

#include "engine/core/Numbers.h"

namespace engine {

namespace {

bool sameVec(const Vec3& a, const Vec3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool sameQuat(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

// The index check comes first because as<T>() on the other value would throw for a different kind.
// A mixed array takes the default branch, where the vector comparison calls this operator again
// for each pair of elements, so nested values are typed too. Floating-point rules apply: NaN
// differs from itself and 0.0 equals -0.0.
bool RoomValue::operator==(const RoomValue& other) const {
    if (v_.index() != other.v_.index()) return false;
    switch (type()) {
        case RoomValueType::Vec3:
            return sameVec(as<Vec3>(), other.as<Vec3>());
        case RoomValueType::Quaternion:
            return sameQuat(as<Quaternion>(), other.as<Quaternion>());
        case RoomValueType::Vec3Array: {
            const auto& a = as<Vec3Array>();
            const auto& b = other.as<Vec3Array>();
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!sameVec(a[i], b[i])) return false;
            return true;
        }
        default:
            return v_ == other.v_;
    }
}

std::string RoomValue::toText() const {
    switch (type()) {
        case RoomValueType::None:
            return "";
        case RoomValueType::Bool:
            return as<bool>() ? "true" : "false";
        case RoomValueType::Int32:
            return std::to_string(as<std::int32_t>());
        case RoomValueType::Float32:
            return formatFloat(as<float>());
        case RoomValueType::Double:
            return formatDouble(as<double>());
        case RoomValueType::Text:
            return as<std::string>();
        default:
            return std::string(roomValueTypeName(type()));
    }
}

namespace {

std::string vecText(const Vec3& v) {
    return "(" + formatFloat(v.x) + ", " + formatFloat(v.y) + ", " + formatFloat(v.z) + ")";
}

template <class List, class F>
std::string listText(const List& list, F item) {
    std::string out = "[";
    // The separator goes before each item but the first, so two items give "[a, b]" and an empty
    // list gives "[]".
    for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + item(list[i]);
    return out + "]";
}

}  // namespace

std::string describeRoomValue(const RoomValue& v) {
    const std::string name(roomValueTypeName(v.type()));
    switch (v.type()) {
        case RoomValueType::None:
            return name;
        case RoomValueType::Text:
            return name + " \"" + v.as<std::string>() + "\"";
        case RoomValueType::Vec3:
            return name + " " + vecText(v.as<Vec3>());
        case RoomValueType::Quaternion: {
            const auto& q = v.as<Quaternion>();
            return name + " (" + formatFloat(q.x) + ", " + formatFloat(q.y) + ", " + formatFloat(q.z) + ", " +
                   formatFloat(q.w) + ")";
        }
        case RoomValueType::Array:
            // Passes this function as the item formatter, so arrays inside arrays are described to
            // their full depth.
            return name + " " + listText(v.as<RoomValue::Array>(), describeRoomValue);
        case RoomValueType::TextArray:
            return name + " " + listText(v.as<RoomValue::TextArray>(), [](const std::string& s) {
                       return "\"" + s + "\"";
                   });
        case RoomValueType::Vec3Array:
            return name + " " + listText(v.as<RoomValue::Vec3Array>(), vecText);
        default:
            return name + " " + v.toText();
    }
}

std::string_view roomValueTypeName(RoomValueType type) {
    switch (type) {
        case RoomValueType::None:
            return "none";
        case RoomValueType::Bool:
            return "bool";
        case RoomValueType::Int32:
            return "int32";
        case RoomValueType::Float32:
            return "float32";
        case RoomValueType::Double:
            return "double";
        case RoomValueType::Text:
            return "text";
        case RoomValueType::Vec3:
            return "vector3";
        case RoomValueType::Quaternion:
            return "quaternion";
        case RoomValueType::Array:
            return "array";
        case RoomValueType::TextArray:
            return "text array";
        case RoomValueType::Vec3Array:
            return "vector3 array";
    }
    // Reached only by a number outside the enum; the switch has no default, which lets a compiler
    // warn about a kind without a case.
    return "?";
}

// Goes through set(), so a repeated key keeps its first position and takes its last value: a=1,
// b=2, a=3 gives a=3, b=2.
RoomProperties::RoomProperties(std::initializer_list<std::pair<std::string, RoomValue>> items) {
    for (const auto& [k, v] : items) set(k, v);
}

// Replacing in place keeps the key's position, which matters because the defaulted operator==
// compares the items in order.
void RoomProperties::set(const std::string& key, RoomValue value) {
    for (auto& item : items_)
        if (item.first == key) {
            item.second = std::move(value);
            return;
        }
    items_.emplace_back(key, std::move(value));
}

// The pointer refers into items_, so a set() that adds a key may invalidate it by moving the
// storage.
const RoomValue* RoomProperties::find(std::string_view key) const {
    for (const auto& item : items_)
        if (item.first == key) return &item.second;
    return nullptr;
}

}  // namespace engine
