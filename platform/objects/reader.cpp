/*
 * ReadComponent runs the parser with a TBuilder as its sink. The builder creates, names and places
 * each component as its header is read, and applies its properties at once. Component references
 * are only recorded as fixups, because a reference may name an object further down the text.
 * Finish, called after the whole parse, resolves them against the root and then calls Loaded.
 * FindBinaryProperty instead parses without a sink, keeps the whole record tree and searches it.
 */
#include "reader.h"

#include "class_registry.h"
#include "description_parser.h"
#include "exception.h"

#include <memory>
#include <vector>

namespace {

// A reference property whose target can only be looked up once every component exists; Line is
// kept for the error.
struct TFixup {
    TComponent* Component;
    const TPropInfo* Prop;
    std::string Target;
    int Line;
};

// Builds each object as the parser reads it: the root is the component given, every other object
// a new component it owns, placed in the object that encloses it. References are resolved, and
// every component told that it is loaded, once the whole description has been read.
class TBuilder : public TObjectSink {
public:
    TBuilder(TComponent& root, const TParser& parser) : FRoot(root), FParser(parser) {}

    void Begin(const TObjectRecord& rec) override {
        const TClassInfo* info = FindClassInfo(rec.ClassName);
        // An empty FOpen means this object is the root.
        if (FOpen.empty()) {
            // The class name must equal the root's exactly and be registered, since every property
            // is looked up through its class info.
            if (rec.ClassName != FRoot.ClassName() || !info)
                FParser.FailAt(rec.Line, "the description is of class " + MessageName(rec.ClassName) +
                                             ", not " + FRoot.ClassName());
            FRoot.SetComponentStateFlag(csLoading, true);
            FLoaded.push_back(&FRoot);
            Guard(rec.Line, [&] { FRoot.SetName(rec.Name); });
            FOpen.push_back({&FRoot, info, rec.ClassName});
        } else {
            // A registered class that cannot be created is reported as unknown too.
            if (!info || !info->CanCreate())
                FParser.FailAt(rec.Line, "unknown class " + MessageName(rec.ClassName));
            // Counted before Create, so the component past the limit is never made.
            if (++FCreated > MaxDescriptionComponents)
                FParser.FailAt(rec.Line, "more than " + std::to_string(MaxDescriptionComponents) +
                                             " components in one description");
            TComponent* c = nullptr;
            // Owned by the root however deeply it is nested. The nesting is passed on only through
            // SetParentComponent with the enclosing object.
            Guard(rec.Line, [&] { c = info->Create(&FRoot); });
            c->SetComponentStateFlag(csLoading, true);
            FLoaded.push_back(c);
            Guard(rec.Line, [&] { c->SetName(rec.Name); });
            TComponent& parent = *FOpen.back().Component;
            Guard(rec.Line, [&] { c->SetParentComponent(parent); });
            FOpen.push_back({c, info, rec.ClassName});
        }
        // The properties written before the first child. Later ones reach LateProperty while this
        // object is still FOpen.back(), since End pops it only at its 'end'.
        for (const TPropRecord& p : rec.Props) ApplyProp(FOpen.back(), p);
    }

    void LateProperty(const TPropRecord& Prop) override { ApplyProp(FOpen.back(), Prop); }

    void End() override { FOpen.pop_back(); }

    // Resolves the references and tells every component, the root first, that it is loaded.
    void Finish() {
        for (const TFixup& f : FFixups) {
            // The root's own name refers to the root. Any other name is looked up among the root's
            // owned components, which include every component the description made.
            TComponent* target = SameText(f.Target, FRoot.Name()) ? &FRoot : FRoot.FindComponent(f.Target);
            if (!target)
                FParser.FailAt(f.Line, "unknown component '" + MessageName(f.Target) + "' in " + f.Prop->Name);
            Guard(f.Line, [&] { f.Prop->SetReference(*f.Component, target); });
        }
        // FLoaded is in header order, the root first.
        for (TComponent* c : FLoaded) c->Loaded();
    }

private:
    // An object being read: its component, its class and the class's name as written.
    struct TOpen {
        TComponent* Component;
        const TClassInfo* Info;
        std::string ClassName;
    };

    // Turns an exception from component code (Create, SetName, property setters) into
    // ELocatedReadError carrying the line. One that already carries a line passes unchanged, and
    // so does any exception not derived from std::exception.
    template <typename F>
    void Guard(int line, F&& f) {
        try {
            f();
        } catch (const ELocatedReadError&) {
            throw;
        } catch (const std::exception& e) {
            FParser.FailAt(line, e.what());
        }
    }

    void ApplyProp(const TOpen& open, const TPropRecord& p) {
        TComponent& c = *open.Component;
        const TPropInfo* prop = open.Info->FindProperty(p.Name);
        if (!prop)
            FParser.FailAt(p.Line,
                           "unknown property " + MessageName(p.Name) + " of class " + MessageName(open.ClassName));
        switch (prop->Kind) {
        case TPropKind::Value:
            Guard(p.Line, [&] { prop->SetValue(c, p.Value); });
            break;
        // Only recorded here, as the target may not exist yet.
        case TPropKind::Reference:
            if (p.Value.ValueKind != TValue::Kind::Ident) FParser.FailAt(p.Line, "component name expected for " + p.Name);
            FFixups.push_back({&c, prop, p.Value.Str, p.Line});
            break;
        case TPropKind::Event: {
            if (p.Value.ValueKind != TValue::Kind::Ident) FParser.FailAt(p.Line, "handler name expected for " + p.Name);
            // Handlers are looked up on the root only, whichever object the event belongs to.
            std::any handler = FRoot.MethodAddress(p.Value.Str);
            if (!handler.has_value()) FParser.FailAt(p.Line, "unknown handler " + MessageName(p.Value.Str));
            Guard(p.Line, [&] { prop->SetEvent(c, handler); });
            break;
        }
        }
    }

    TComponent& FRoot;
    const TParser& FParser;
    std::vector<TComponent*> FLoaded;
    std::vector<TFixup> FFixups;
    std::vector<TOpen> FOpen; // the objects being read, outermost first
    int FCreated = 0;         // the components made so far, the root aside
};

} // namespace

void ReadComponent(std::string_view text, TComponent& Root, const std::string& SourceName) {
    TParser parser(text, SourceName);
    // The builder keeps a reference to the parser, so it can still name a line during Finish.
    TBuilder builder(Root, parser);
    parser.ParseRoot(&builder);
    builder.Finish();
}

namespace {
// Depth-first: an object's own properties before its children's. A property of that name that is
// not a byte block is passed over.
const TValue* FindProperty(const TObjectRecord& rec, const std::string& name) {
    for (const TPropRecord& p : rec.Props)
        if (SameText(p.Name, name) && p.Value.ValueKind == TValue::Kind::Binary) return &p.Value;
    for (const TObjectRecord& child : rec.Children)
        if (const TValue* v = FindProperty(child, name)) return v;
    return nullptr;
}
} // namespace

std::vector<std::uint8_t> FindBinaryProperty(std::string_view text, const std::string& PropertyName) {
    // Errors name the source "description".
    TParser parser(text, "description");
    TObjectRecord root = parser.ParseRoot();
    const TValue* v = FindProperty(root, PropertyName);
    return v ? v->Bytes : std::vector<std::uint8_t>();
}
