// Classes that a component description may name, with their published properties.
#pragma once

#include "component.h"
#include "exception.h"

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// One property value as a description stores it.
struct TValue {
    enum class Kind { Integer, Float, String, Ident, Set, List, Binary };
    Kind ValueKind = Kind::Integer;
    std::int64_t Int = 0;
    double Float = 0;
    std::string Str;                 // String and Ident
    std::vector<std::string> Items;  // Set (identifiers) and List (strings)
    std::vector<std::uint8_t> Bytes; // Binary

    std::int64_t AsInt() const;
    int AsInt32() const;
    // A width or height in pixels: more than MaxExtent is more than any screen shows, and would
    // only make the bitmaps behind it too big to hold, so it is refused.
    int AsExtent() const;
    static constexpr int MaxExtent = 16384;
    // A position in pixels, refused farther than MaxCoordinate from the origin either way, so that
    // a position and a size always add up within range.
    int AsCoordinate() const;
    static constexpr int MaxCoordinate = 1 << 20;
    bool AsBool() const;
    const std::string& AsString() const;
    const std::string& AsIdent() const;
    const std::vector<std::string>& AsSet() const;
    const std::vector<std::string>& AsStrings() const;
    const std::vector<std::uint8_t>& AsBytes() const;
    // An identifier or integer naming a colour ("clWhite", "clBtnFace" or a number).
    TColor AsColor() const;

    // Maps an enumeration identifier through a table of names.
    template <typename E>
    E AsEnum(std::initializer_list<std::pair<const char*, E>> names) const {
        const std::string& id = AsIdent();
        for (const auto& [n, e] : names)
            if (SameText(id, n)) return e;
        throw EnumError(id);
    }
    template <typename E>
    TSet<E> AsEnumSet(std::initializer_list<std::pair<const char*, E>> names) const {
        TSet<E> result;
        for (const std::string& id : AsSet()) {
            bool found = false;
            for (const auto& [n, e] : names)
                if (SameText(id, n)) { result.Include(e); found = true; }
            if (!found) throw EnumError(id);
        }
        return result;
    }

private:
    static std::runtime_error EnumError(const std::string& id);
};

enum class TPropKind { Value, Reference, Event };

struct TPropInfo {
    std::string Name;
    TPropKind Kind = TPropKind::Value;
    std::function<void(TComponent&, const TValue&)> SetValue;
    std::function<void(TComponent&, TComponent*)> SetReference; // refuses a wrong class by throwing
    std::function<void(TComponent&, const std::any&)> SetEvent;   // refuses a wrong handler type by throwing
};

class TClassInfo {
public:
    // Inherits the parent's properties, and any the parent gains later.
    TClassInfo(std::string name, TClassInfo* parent, std::function<TComponent*(TComponent*)> create);

    const std::string& Name() const { return FName; }
    const TClassInfo* Parent() const { return FParent; }
    TComponent* Create(TComponent* owner) const { return FCreate ? FCreate(owner) : nullptr; }
    bool CanCreate() const { return static_cast<bool>(FCreate); }
    // Looks the property up here and in the ancestors, without regard to case; a name the class
    // does not publish is not found.
    const TPropInfo* FindProperty(const std::string& name) const;

    // Limits the names a description may set on the class (and on descendants that give no list
    // of their own) to these, own and inherited alike; a dotted name ("Font.Height") goes by its
    // first part. Without a list the class takes every property of its own and of its ancestors.
    // Each name must stand for a property registered already.
    TClassInfo& Publish(std::initializer_list<const char*> names);
    // The names (first parts) of the properties a description may set on the class, sorted.
    std::vector<std::string> PublishedNames() const;

    template <typename T, typename F>
    TClassInfo& Value(const std::string& name, F setter) {
        TPropInfo p{name, TPropKind::Value, {}, {}, {}};
        p.SetValue = [setter](TComponent& c, const TValue& v) { setter(static_cast<T&>(c), v); };
        Add(std::move(p));
        return *this;
    }
    template <typename T, typename Target, typename F>
    TClassInfo& Reference(const std::string& name, F setter) {
        TPropInfo p{name, TPropKind::Reference, {}, {}, {}};
        p.SetReference = [setter, name](TComponent& c, TComponent* target) {
            Target* t = dynamic_cast<Target*>(target);
            if (target && !t)
                throw std::runtime_error(MessageName(target->Name()) + " cannot be assigned to " + name);
            setter(static_cast<T&>(c), t);
        };
        Add(std::move(p));
        return *this;
    }
    template <typename T, typename TEventType, typename F>
    TClassInfo& Event(const std::string& name, F setter) {
        TPropInfo p{name, TPropKind::Event, {}, {}, {}};
        p.SetEvent = [setter, name](TComponent& c, const std::any& handler) {
            const auto* e = std::any_cast<TEventType>(&handler);
            if (!e) throw std::runtime_error("the handler does not fit the event " + name);
            setter(static_cast<T&>(c), *e);
        };
        Add(std::move(p));
        return *this;
    }

private:
    void Add(TPropInfo p);
    // Takes an ancestor's property into the index, unless a nearer class has one of that name.
    void Inherit(const std::string& key, const TPropInfo* prop);
    // The nearest class, this one or an ancestor, that limits its names; none if no class does.
    const TClassInfo* Limiting() const;

    std::string FName;
    TClassInfo* FParent;
    std::function<TComponent*(TComponent*)> FCreate;
    std::deque<TPropInfo> FProps; // the class's own properties, which keep their places
    std::vector<TClassInfo*> FChildren;
    // Looked up by string views, without making a string for each look-up.
    struct TNameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Every property of the class, its own and its ancestors', by name in lower case: one look-up
    // finds any of them.
    std::unordered_map<std::string, const TPropInfo*, TNameHash, std::equal_to<>> FIndex;
    std::unordered_set<std::string, TNameHash, std::equal_to<>> FOwnNames; // in lower case
    std::unordered_set<std::string, TNameHash, std::equal_to<>> FPublished;     // the names published, in lower case
};

// The classes known to descriptions, by exact name.
TClassInfo& RegisterClassInfo(const std::string& name, const std::string& parentName,
                              std::function<TComponent*(TComponent*)> create);
const TClassInfo* FindClassInfo(const std::string& name);

template <typename T>
TClassInfo& RegisterComponentClass(const std::string& name, const std::string& parentName) {
    return RegisterClassInfo(name, parentName, [](TComponent* owner) -> TComponent* { return new T(owner); });
}

// A class a description may only name as the root (a form built in code); it is never constructed by the reader.
TClassInfo& RegisterRootClass(const std::string& name, const std::string& parentName);
