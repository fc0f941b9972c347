/*
 * Reads typed property values and keeps the registry of classes that descriptions may name. Each
 * TValue accessor checks the stored kind and throws EReadError naming what was expected and what
 * was found. A TClassInfo holds its own properties in a deque and a flat lower-case index of its
 * own and inherited ones; Add pushes each new property down to descendants through Inherit.
 * Publish limits which first-part names FindProperty and PublishedNames accept, the nearest
 * limiting class deciding. A parent must be registered before its children.
 */
#include "class_registry.h"
#include "platform/objects/ascii.h"

#include <cctype>
#include <set>
#include <string_view>

#include "exception.h"

#include <cstdlib>
#include <memory>

namespace {
const char* KindName(TValue::Kind k) {
    switch (k) {
    case TValue::Kind::Integer: return "an integer";
    case TValue::Kind::Float: return "a number";
    case TValue::Kind::String: return "a string";
    case TValue::Kind::Ident: return "an identifier";
    case TValue::Kind::Set: return "a set";
    case TValue::Kind::List: return "a list";
    case TValue::Kind::Binary: return "binary data";
    }
    return "a value";
}

// Marked noreturn so AsBool may end on this call without a return statement.
[[noreturn]] void Expected(const char* what, TValue::Kind got) {
    throw EReadError(std::string("expected ") + what + ", found " + KindName(got));
}

std::map<std::string, std::unique_ptr<TClassInfo>>& Registry() {
    static std::map<std::string, std::unique_ptr<TClassInfo>> registry;
    return registry;
}
} // namespace

std::int64_t TValue::AsInt() const {
    if (ValueKind != Kind::Integer) Expected("an integer", ValueKind);
    return Int;
}

int TValue::AsInt32() const {
    std::int64_t v = AsInt();
    // Narrows the 64-bit value; 3000000000, for one, is refused here.
    if (v < INT32_MIN || v > INT32_MAX) throw EReadError("integer " + std::to_string(v) + " is out of range");
    return static_cast<int>(v);
}

int TValue::AsExtent() const {
    const int v = AsInt32();
    // With MaxExtent 16384, a value of 16384 passes and 16385 is refused.
    if (v > MaxExtent)
        throw EReadError("a size of " + std::to_string(v) + " pixels is more than any screen shows (at most " +
                         std::to_string(MaxExtent) + ")");
    return v;
}

int TValue::AsCoordinate() const {
    const int v = AsInt32();
    // Accepts -1048576 through 1048576 inclusive.
    if (v > MaxCoordinate || v < -MaxCoordinate)
        throw EReadError("a position of " + std::to_string(v) + " pixels is farther than " +
                         std::to_string(MaxCoordinate) + " from the origin");
    return v;
}

bool TValue::AsBool() const {
    // Only an identifier spelling True or False, in any ASCII case, gives a result; every other
    // identifier or kind falls through to Expected.
    if (ValueKind == Kind::Ident) {
        if (SameText(Str, "True")) return true;
        if (SameText(Str, "False")) return false;
    }
    Expected("True or False", ValueKind);
}

const std::string& TValue::AsString() const {
    if (ValueKind != Kind::String) Expected("a string", ValueKind);
    return Str;
}

const std::string& TValue::AsIdent() const {
    if (ValueKind != Kind::Ident) Expected("an identifier", ValueKind);
    return Str;
}

const std::vector<std::string>& TValue::AsSet() const {
    if (ValueKind != Kind::Set) Expected("a set", ValueKind);
    return Items;
}

const std::vector<std::string>& TValue::AsStrings() const {
    if (ValueKind != Kind::List) Expected("a list of strings", ValueKind);
    return Items;
}

const std::vector<std::uint8_t>& TValue::AsBytes() const {
    if (ValueKind != Kind::Binary) Expected("binary data", ValueKind);
    return Bytes;
}

TColor TValue::AsColor() const {
    // An integer is taken as the colour unchanged; anything else must be an identifier, or AsIdent
    // throws, and is matched against the names ignoring ASCII case.
    if (ValueKind == Kind::Integer) return static_cast<TColor>(Int);
    static const std::pair<const char*, TColor> names[] = {
        {"clBlack", clBlack},   {"clMaroon", clMaroon},   {"clGreen", clGreen},   {"clNavy", clNavy},
        {"clGray", clGray},     {"clSilver", clSilver},   {"clRed", clRed},       {"clLime", clLime},
        {"clYellow", clYellow}, {"clBlue", clBlue},       {"clFuchsia", clFuchsia}, {"clAqua", clAqua},
        {"clWhite", clWhite},   {"clNone", clNone},       {"clWindowText", clWindowText},
        {"clWindow", clWindow}, {"clBtnFace", clBtnFace}, {"clBtnText", clBtnText},
        {"clWindowFrame", clWindowFrame}, {"clBtnShadow", clBtnShadow}, {"clBtnHighlight", clBtnHighlight},
        {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight}};
    const std::string& id = AsIdent();
    for (const auto& [n, c] : names)
        if (SameText(id, n)) return c;
    throw EReadError("unknown colour " + MessageName(id));
}

// Built out of line and returned rather than thrown, so the AsEnum and AsEnumSet templates throw
// it.
std::runtime_error TValue::EnumError(const std::string& id) {
    return EReadError("unknown value " + MessageName(id));
}

namespace {
// With no dot the whole name comes back: "Font.Height" gives "Font", "Color" gives "Color".
std::string_view FirstPart(std::string_view name) { return name.substr(0, name.find('.')); }
} // namespace

TClassInfo::TClassInfo(std::string name, TClassInfo* parent, std::function<TComponent*(TComponent*)> create)
    : FName(std::move(name)), FParent(parent), FCreate(std::move(create)) {
    if (!FParent) return;
    // Takes a copy of the parent's index now; properties the parent gains later arrive through
    // Inherit, since the parent lists this class among its children.
    FIndex = FParent->FIndex;
    FParent->FChildren.push_back(this);
}

void TClassInfo::Add(TPropInfo p) {
    // Matches the 64-character buffer in FindProperty, so every name added can also be found.
    if (p.Name.size() > 64) throw Exception("property name " + MessageName(p.Name) + " is too long");
    const std::string key = LowerName(p.Name);
    // A deque keeps the address of each element on push_back, so the pointers stored in this and
    // the descendants' indexes stay valid.
    FProps.push_back(std::move(p));
    FOwnNames.insert(key);
    // An own property replaces any inherited entry of the same lower-case name.
    FIndex[key] = &FProps.back();
    for (TClassInfo* child : FChildren) child->Inherit(key, &FProps.back());
}

void TClassInfo::Inherit(const std::string& key, const TPropInfo* prop) {
    // Stopping here also keeps this class's own property for its descendants, which inherited it
    // from here.
    if (FOwnNames.contains(key)) return;
    FIndex[key] = prop;
    for (TClassInfo* child : FChildren) child->Inherit(key, prop);
}

const TClassInfo* TClassInfo::Limiting() const {
    for (const TClassInfo* c = this; c; c = c->FParent)
        if (!c->FPublished.empty()) return c;
    return nullptr;
}

const TPropInfo* TClassInfo::FindProperty(const std::string& name) const {
    // Property names are short; a longer one is no property at all.
    char buffer[64];
    // Lower-cases into a stack buffer, and the transparent hash lets the index be searched by
    // string_view, so a look-up allocates nothing.
    if (name.size() > sizeof buffer) return nullptr;
    for (size_t i = 0; i < name.size(); ++i) buffer[i] = AsciiLower(name[i]);
    const std::string_view key(buffer, name.size());
    // The published check goes by the first part of the lowered name: "font.height" is allowed
    // when "font" is published.
    if (const TClassInfo* limiting = Limiting(); limiting && !limiting->FPublished.contains(FirstPart(key)))
        return nullptr;
    auto it = FIndex.find(key);
    return it == FIndex.end() ? nullptr : it->second;
}

TClassInfo& TClassInfo::Publish(std::initializer_list<const char*> names) {
    // Built apart and swapped in at the end, so a throw leaves the old list; an empty list clears
    // the limit, since Limiting skips a class whose list is empty.
    decltype(FPublished) published;
    for (const char* n : names) {
        const std::string key = LowerName(n);
        bool known = false;
        // A linear scan, because a published name may be only the first part of dotted property
        // names.
        for (const auto& [k, prop] : FIndex)
            if (FirstPart(k) == key) {
                known = true;
                break;
            }
        if (!known) throw Exception("class " + FName + " publishes " + n + ", which is no property of it");
        published.insert(key);
    }
    FPublished = std::move(published);
    return *this;
}

std::vector<std::string> TClassInfo::PublishedNames() const {
    const TClassInfo* limiting = Limiting();
    std::set<std::string> names;
    // Names come from the registered properties, so they keep their case; the set sorts by byte
    // value and merges first parts, so "Font.Height" and "Font.Name" give one "Font".
    for (const auto& [key, prop] : FIndex) {
        const std::string first(FirstPart(prop->Name));
        if (!limiting || limiting->FPublished.contains(LowerName(first))) names.insert(first);
    }
    return {names.begin(), names.end()};
}

TClassInfo& RegisterClassInfo(const std::string& name, const std::string& parentName,
                              std::function<TComponent*(TComponent*)> create) {
    auto& registry = Registry();
    auto it = registry.find(name);
    // A later registration under the same name changes nothing, whatever parent or factory it
    // gives.
    if (it != registry.end()) return *it->second; // registered already; keep the first
    TClassInfo* parent = nullptr;
    if (!parentName.empty()) {
        auto p = registry.find(parentName);
        if (p == registry.end()) throw Exception("class " + name + " registered before " + parentName);
        parent = p->second.get();
    }
    auto info = std::make_unique<TClassInfo>(name, parent, std::move(create));
    // The reference is taken before the move; the map then owns the same object, which keeps its
    // address.
    TClassInfo& ref = *info;
    registry.emplace(name, std::move(info));
    return ref;
}

TClassInfo& RegisterRootClass(const std::string& name, const std::string& parentName) {
    // With no factory, CanCreate is false and Create returns null.
    return RegisterClassInfo(name, parentName, nullptr);
}

const TClassInfo* FindClassInfo(const std::string& name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second.get();
}
