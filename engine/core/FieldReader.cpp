/*
 * Reads the fields of one JSON object into typed variables, checking each value strictly. Every
 * read goes through take(), which finds the key and marks it as used; an absent key leaves the
 * caller's default alone. Only the first problem is kept, in error_, so callers can read all
 * fields in a row and check once. After the last read, failUnread() reports a key nobody asked
 * for. Method bindings are checked against the registry here, but their target object is only
 * recorded by name in bindings_. The JSON must outlive the reader, which keeps pointers into it.
 */
#include "engine/core/FieldReader.h"

#include <limits>

#include "engine/core/MethodBinding.h"

namespace engine {

using nlohmann::ordered_json;

// The length must match exactly. On failure out may be partly written: [1, 2, "x"] stores two
// values and then returns false, so the callers below read into a local array first.
bool readFloats(const ordered_json& v, float* out, std::size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

namespace {

/// One of 64 bits for a key, from its length and last character.
std::uint64_t keyMark(std::string_view key) {
    // Through unsigned char, so a byte above 127 does not turn negative.
    const unsigned last = key.empty() ? 0u : static_cast<unsigned char>(key.back());
    // Example: "size" has length 4 and ends in 'e' (101), so 4 * 7 + 101 = 129, and 129 & 63 = 1
    // gives bit 1. Different keys can share a bit, so a set bit means only that the key may be
    // present, while a clear one proves it absent.
    return std::uint64_t{1} << ((key.size() * 7 + last) & 63);
}

// Leaves out unchanged on failure. A number written as 3.0 is a float in JSON and is refused.
bool toInt(const ordered_json& v, int& out) {
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        // Compared in 64 bits before narrowing: 2147483647 passes, 2147483648 is refused.
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(n);
        return true;
    }
    return false;
}

}  // namespace

// A null pointer and a JSON null both mean no fields: entries_ stays null and every read keeps its
// default.
FieldReader::FieldReader(const ordered_json* fields, const ComponentRegistry& registry)
    : fields_(fields), registry_(registry) {
    if (fields_ && !fields_->is_object() && !fields_->is_null()) {
        error_ = "\"fields\" must be an object";
        // Later reads then find nothing, and this error remains the one reported.
        fields_ = nullptr;
    }
    if (fields_ && fields_->is_object()) {
        entries_ = &fields_->get_ref<const ordered_json::object_t&>();
        // Read flags for the first 64 entries live in readMask_, and only larger objects need the
        // vector: 70 entries take 6 more flags.
        if (entries_->size() > 64) readMore_.assign(entries_->size() - 64, false);
        for (const auto& [k, v] : *entries_) keyMarks_ |= keyMark(k);
    }
}

std::size_t FieldReader::indexOf(std::string_view key) const {
    // Most reads ask for a field the object does not set (the type's default stays): the marks turn them
    // away at once. Types read their fields in about the order files write them, so a search starts after
    // the last field found. Keys of one object are distinct, so where it starts changes no answer.
    if (!entries_ || !(keyMarks_ & keyMark(key))) return kNone;
    const std::size_t n = entries_->size();
    // With keys a, b, c, finding b sets next_ to 2, so c is found in one step, while a takes two
    // by wrapping past the end. After c, next_ equals n and the search starts at 0 again. A miss
    // leaves next_ alone.
    std::size_t i = next_ < n ? next_ : 0;
    for (std::size_t step = 0; step < n; ++step) {
        if ((*entries_)[i].first == key) {
            next_ = i + 1;
            return i;
        }
        if (++i == n) i = 0;
    }
    return kNone;
}

// Does not mark the field as read, so a key that is only tested here is still reported by
// failUnread().
bool FieldReader::has(std::string_view key) const {
    return indexOf(key) != kNone;
}

// Marks the field even if its value later proves to be of the wrong type; the result points into
// the JSON, not to a copy.
const ordered_json* FieldReader::take(std::string_view key) {
    const std::size_t i = indexOf(key);
    if (i == kNone) return nullptr;
    if (i < 64)
        readMask_ |= std::uint64_t{1} << i;
    else
        readMore_[i - 64] = true;
    return &(*entries_)[i].second;
}

// For callers that check the value themselves; it counts as read.
const ordered_json* FieldReader::raw(std::string_view key) {
    return take(key);
}

// Later problems are dropped, so the message names the first one met.
void FieldReader::fail(std::string_view key, std::string_view problem) {
    if (!error_.empty()) return;
    error_ = "field \"" + std::string(key) + "\": " + std::string(problem);
}

// Call it after all reads, or fields still to be read would be reported as unknown. It names the
// first such key in file order, and an earlier error takes precedence.
void FieldReader::failUnread() {
    if (!entries_) return;
    for (std::size_t i = 0; i < entries_->size(); ++i) {
        if (!wasRead(i)) {
            fail((*entries_)[i].first, "unknown field");
            return;
        }
    }
}

// Nothing is converted: 0, 1 and null are errors here. On an error out keeps its old value, as in
// the other single-value reads.
void FieldReader::read(std::string_view key, bool& out) {
    if (const auto* v = take(key)) {
        if (v->is_boolean())
            out = v->get<bool>();
        else
            fail(key, "expected true or false");
    }
}

void FieldReader::read(std::string_view key, int& out) {
    if (const auto* v = take(key)) {
        if (!toInt(*v, out)) fail(key, "expected a 32-bit integer");
    }
}

// Integers are accepted too, so 2 reads as 2.0.
void FieldReader::read(std::string_view key, float& out) {
    if (const auto* v = take(key)) {
        if (v->is_number())
            out = v->get<float>();
        else
            fail(key, "expected a number");
    }
}

void FieldReader::read(std::string_view key, double& out) {
    if (const auto* v = take(key)) {
        if (v->is_number())
            out = v->get<double>();
        else
            fail(key, "expected a number");
    }
}

void FieldReader::read(std::string_view key, std::string& out) {
    if (const auto* v = take(key)) {
        if (v->is_string())
            out = v->get<std::string>();
        else
            fail(key, "expected a text");
    }
}

void FieldReader::read(std::string_view key, Vec2& out) {
    if (const auto* v = take(key)) {
        float f[2];
        if (readFloats(*v, f, 2))
            out = {f[0], f[1]};
        else
            fail(key, "expected [x, y]");
    }
}

void FieldReader::read(std::string_view key, Vec3& out) {
    if (const auto* v = take(key)) {
        float f[3];
        if (readFloats(*v, f, 3))
            out = {f[0], f[1], f[2]};
        else
            fail(key, "expected [x, y, z]");
    }
}

void FieldReader::read(std::string_view key, Quaternion& out) {
    if (const auto* v = take(key)) {
        float f[4];
        // The array length picks the form: three numbers are Euler degrees, four a quaternion. The
        // latter is normalized, so [0, 0, 0, 2] becomes [0, 0, 0, 1].
        if (readFloats(*v, f, 3))
            out = Quaternion::euler(f[0], f[1], f[2]);
        else if (readFloats(*v, f, 4))
            out = Quaternion{f[0], f[1], f[2], f[3]}.normalized();
        else
            fail(key, "expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
    }
}

void FieldReader::read(std::string_view key, std::vector<std::string>& out) {
    if (const auto* v = take(key)) {
        if (!v->is_array()) return fail(key, "expected a list of texts");
        // Gathered in a local list and moved out at the end, so one bad element leaves out as it
        // was.
        std::vector<std::string> r;
        for (const auto& e : *v) {
            if (!e.is_string()) return fail(key, "expected a list of texts");
            r.push_back(e.get<std::string>());
        }
        out = std::move(r);
    }
}

void FieldReader::read(std::string_view key, std::vector<int>& out) {
    if (const auto* v = take(key)) {
        if (!v->is_array()) return fail(key, "expected a list of integers");
        std::vector<int> r;
        for (const auto& e : *v) {
            int n = 0;
            // One bad element rejects the whole list: [1, 2.5] yields an error, not [1].
            if (!toInt(e, n)) return fail(key, "expected a list of integers");
            r.push_back(n);
        }
        out = std::move(r);
    }
}

void FieldReader::read(std::string_view key, std::vector<float>& out) {
    if (const auto* v = take(key)) {
        if (!v->is_array()) return fail(key, "expected a list of numbers");
        std::vector<float> r;
        for (const auto& e : *v) {
            if (!e.is_number()) return fail(key, "expected a list of numbers");
            r.push_back(e.get<float>());
        }
        out = std::move(r);
    }
}

// Checks everything before queuing, so a rejected binding adds nothing to bindings_. False means
// the problem has already gone to fail().
bool FieldReader::parseBinding(std::string_view key, const ordered_json& v, MethodBinding& out) {
    auto bad = [&](const std::string& problem) {
        fail(key, problem);
        return false;
    };
    if (!v.is_object()) return bad("expected {\"object\", \"method\": \"Type.Method\", \"arg\"}");
    for (const auto& [k, x] : v.items()) {
        // A misspelt key is reported rather than silently ignored.
        if (k != "object" && k != "method" && k != "arg") return bad("unknown binding key \"" + k + "\"");
    }
    const auto m = v.find("method");
    if (m == v.end() || !m->is_string()) return bad("a binding needs \"method\": \"Type.Method\"");
    const std::string full = m->get<std::string>();
    const auto dot = full.find('.');
    // Splits at the first dot: "Door.Open" gives type "Door" and method "Open", while ".Open" and
    // "Door." are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == full.size()) {
        return bad("method \"" + full + "\" is not \"Type.Method\"");
    }
    const ComponentType* type = registry_.find(std::string_view(full).substr(0, dot));
    if (!type) return bad("unknown component type in method \"" + full + "\"");
    const BindableMethod* method = type->method(std::string_view(full).substr(dot + 1));
    if (!method) return bad("unknown method \"" + full + "\"");
    BindArg arg;
    const auto a = v.find("arg");
    // A JSON null counts as no argument.
    const bool hasArg = a != v.end() && !a->is_null();
    switch (method->arg) {
        case ArgKind::None:
            if (hasArg) return bad("method \"" + full + "\" takes no argument");
            break;
        case ArgKind::Text:
            if (!hasArg || !a->is_string()) return bad("method \"" + full + "\" takes a text argument");
            arg = a->get<std::string>();
            break;
        case ArgKind::Integer: {
            int n = 0;
            // hasArg has to be tested first, since a may be the end iterator and must not be
            // dereferenced then.
            if (!hasArg || !toInt(*a, n)) return bad("method \"" + full + "\" takes an integer argument");
            arg = n;
            break;
        }
    }
    std::string object;
    if (const auto o = v.find("object"); o != v.end()) {
        if (!o->is_string()) return bad("binding \"object\" must be a name");
        object = o->get<std::string>();
    }
    // Stores the address of out, so the caller's variable must stay where it is until the pending
    // bindings have been dealt with. The key is copied because it is only a view.
    bindings_.push_back(
        PendingBinding{&out, std::string(key), std::move(object), type, method, std::move(arg)});
    return true;
}

void FieldReader::read(std::string_view key, MethodBinding& out) {
    if (const auto* v = take(key)) parseBinding(key, *v, out);
}

void FieldReader::read(std::string_view key, std::vector<MethodBinding>& out) {
    if (const auto* v = take(key)) {
        if (!v->is_array()) return fail(key, "expected a list of bindings");
        // Sized first: pending bindings point into the vector.
        out.assign(v->size(), MethodBinding{});
        for (std::size_t i = 0; i < v->size(); ++i) {
            // Stops at the first bad element. Unlike the other lists, out has already been
            // replaced by then, and bindings accepted before it stay queued.
            if (!parseBinding(key, (*v)[i], out[i])) return;
        }
    }
}

}  // namespace engine
