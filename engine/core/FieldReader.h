#pragma once
// Hands a component the scene-set values of its "fields" object. A read leaves the target untouched when
// the key is absent; a value of the wrong kind, or a key no read asked for, fails the load.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {

class MethodBinding;

class FieldReader {
  public:
    /// A binding whose target object is found once the whole tree is built.
    struct PendingBinding {
        MethodBinding* out;
        std::string field;
        std::string object;  ///< empty: the object holding the field
        const ComponentType* type;
        const BindableMethod* method;
        BindArg arg;
    };

    /// `fields` may be null (no fields given).
    FieldReader(const nlohmann::ordered_json* fields, const ComponentRegistry& registry);

    bool has(std::string_view key) const;
    void read(std::string_view key, bool& out);
    void read(std::string_view key, int& out);
    void read(std::string_view key, float& out);
    void read(std::string_view key, double& out);
    void read(std::string_view key, std::string& out);
    void read(std::string_view key, Vec2& out);
    void read(std::string_view key, Vec3& out);
    /// Three numbers (Euler degrees) or four (x, y, z, w).
    void read(std::string_view key, Quaternion& out);
    void read(std::string_view key, std::vector<std::string>& out);
    void read(std::string_view key, std::vector<int>& out);
    void read(std::string_view key, std::vector<float>& out);
    /// {"object": "Name", "method": "Type.Method", "arg": "text" | 7}; object and arg optional.
    void read(std::string_view key, MethodBinding& out);
    void read(std::string_view key, std::vector<MethodBinding>& out);
    /// The raw value (null when absent) for a type that parses its own; marks the key as read.
    const nlohmann::ordered_json* raw(std::string_view key);
    /// Reports a bad value of `key`; the load fails with it.
    void fail(std::string_view key, std::string_view problem);

    bool ok() const { return error_.empty(); }
    /// The first problem, naming the field.
    const std::string& error() const { return error_; }
    /// Fails for every key that no read asked for.
    void failUnread();
    std::vector<PendingBinding>& bindings() { return bindings_; }

  private:
    using Entries = nlohmann::ordered_json::object_t::Container;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    const nlohmann::ordered_json* take(std::string_view key);
    bool parseBinding(std::string_view key, const nlohmann::ordered_json& v, MethodBinding& out);
    /// Position of `key` among the fields, or kNone.
    std::size_t indexOf(std::string_view key) const;
    bool wasRead(std::size_t i) const { return i < 64 ? (readMask_ >> i) & 1u : readMore_[i - 64]; }

    const nlohmann::ordered_json* fields_;
    const ComponentRegistry& registry_;
    const Entries* entries_ = nullptr;  ///< the fields in file order; null when none
    std::uint64_t keyMarks_ = 0;        ///< keyMark of every field: a key whose mark is not here is absent
    mutable std::size_t next_ = 0;      ///< where the next search starts: after the last field found
    std::uint64_t readMask_ = 0;        ///< fields read, by position (the first 64)
    std::vector<bool> readMore_;        ///< past the first 64
    std::string error_;
    std::vector<PendingBinding> bindings_;
};

/// Reads a JSON array of numbers into floats; false unless it has exactly `n` numbers.
bool readFloats(const nlohmann::ordered_json& v, float* out, std::size_t n);

}  // namespace engine
