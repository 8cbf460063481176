#pragma once
// A typed value of the rooms service: room properties and event contents. Equality is typed: an int32 0
// never equals a double 0, and floats compare by value, component by component.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vec3.h"

namespace engine {

enum class RoomValueType : std::uint8_t {
    None,
    Bool,
    Int32,
    Float32,
    Double,
    Text,
    Vec3,
    Quaternion,
    Array,  ///< mixed values
    TextArray,
    Vec3Array,
};

class RoomValue {
  public:
    using Array = std::vector<RoomValue>;
    using TextArray = std::vector<std::string>;
    using Vec3Array = std::vector<engine::Vec3>;

    RoomValue() = default;
    RoomValue(bool v) : v_(v) {}
    RoomValue(std::int32_t v) : v_(v) {}
    RoomValue(float v) : v_(v) {}
    RoomValue(double v) : v_(v) {}
    RoomValue(std::string v) : v_(std::move(v)) {}
    RoomValue(const char* v) : v_(std::string(v)) {}
    RoomValue(engine::Vec3 v) : v_(v) {}
    RoomValue(engine::Quaternion v) : v_(v) {}
    RoomValue(Array v) : v_(std::move(v)) {}
    RoomValue(TextArray v) : v_(std::move(v)) {}
    RoomValue(Vec3Array v) : v_(std::move(v)) {}

    RoomValueType type() const { return static_cast<RoomValueType>(v_.index()); }
    bool isNone() const { return type() == RoomValueType::None; }

    /// The value when it holds a T, else null.
    template <class T>
    const T* get() const {
        return std::get_if<T>(&v_);
    }

    /// The value as a T; the caller has checked type() (std::bad_variant_access otherwise).
    template <class T>
    const T& as() const {
        return std::get<T>(v_);
    }

    /// Text as the game code reads a property: integers in decimal, floats and doubles in the general short
    /// form, texts as they are, bools "true"/"false", none "". Other kinds give their type's name.
    std::string toText() const;

    /// The held T for a decoder to refill in place, keeping its storage; when the value holds another kind
    /// it becomes an empty (or zero) T first.
    template <class T>
    T& reuseAs() {
        if (auto* p = std::get_if<T>(&v_)) return *p;
        return v_.template emplace<T>();
    }

    bool operator==(const RoomValue& other) const;

  private:
    std::variant<std::monostate, bool, std::int32_t, float, double, std::string, engine::Vec3,
                 engine::Quaternion, Array, TextArray, Vec3Array>
        v_;
};

/// A value for people to read: "int32 7", "vector3 (1, 2, 3)", "array [vector3 (0, 0, 0), float32 0.5]".
std::string describeRoomValue(const RoomValue& value);

/// Name of a value type ("int32", "text", ...), for log lines.
std::string_view roomValueTypeName(RoomValueType type);

/// Room properties: keyed typed values, kept in the order they were first set.
class RoomProperties {
  public:
    RoomProperties() = default;
    RoomProperties(std::initializer_list<std::pair<std::string, RoomValue>> items);

    /// Sets or replaces `key`.
    void set(const std::string& key, RoomValue value);
    /// The value of `key`, null when absent.
    const RoomValue* find(std::string_view key) const;
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const RoomProperties&) const = default;

  private:
    std::vector<std::pair<std::string, RoomValue>> items_;
};

}  // namespace engine
