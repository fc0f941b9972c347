/*
 * Holds the ownership tree of components and ASCII text helpers. An owner holds its children as
 * unique_ptrs, indexed by lower-case name, and frees them last first when it goes. Free
 * notifications link two components both ways; when one goes, its former owner and each linked
 * component get Notification with opRemove, each once.
 */
#include "component.h"
#include "platform/objects/ascii.h"

#include "exception.h"

#include <algorithm>
#include <cctype>

void (*ApplicationHandleException)(TObject* Sender) noexcept = nullptr;

// Compares by ASCII case only, with no locale, and strings of different lengths never match.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

std::string LowerName(std::string_view s) {
    std::string key(s);
    for (char& c : key) c = AsciiLower(c);
    return key;
}

// A letter or underscore first, then letters, underscores or digits, all ASCII; the empty string
// is refused.
bool IsValidIdent(const std::string& s) {
    if (s.empty()) return false;
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!letter(s[0])) return false;
    return std::all_of(s.begin() + 1, s.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

// The owner takes the component into a unique_ptr, so freeing the owner frees it.
TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    FComponentState.Include(csDestroying);
    DestroyComponents();
    // With an owner, RemoveComponent releases the owner's unique_ptr so the object is not deleted
    // twice, and sends the notifications; without one they go out directly.
    if (FOwner)
        FOwner->RemoveComponent(this);
    else
        NotifyGoing(nullptr);
}

void TComponent::SetName(const std::string& AName) {
    if (AName == FName) return;
    if (!AName.empty() && !IsValidIdent(AName))
        throw Exception("Component name '" + MessageName(AName) + "' is not a valid identifier");
    // Renaming only the case, "Button1" to "button1", passes, since the clash found is this
    // component itself.
    if (!AName.empty() && FOwner) {
        TComponent* other = FOwner->FindComponent(AName);
        if (other && other != this)
            throw Exception("A component named " + MessageName(AName) + " already exists");
    }
    if (FOwner) {
        if (!FName.empty()) FOwner->FNameIndex.erase(LowerName(FName));
        if (!AName.empty()) FOwner->FNameIndex[LowerName(AName)] = this;
    }
    FName = AName;
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
    if (AName.empty()) return nullptr;
    auto it = FNameIndex.find(LowerName(AName));
    return it == FNameIndex.end() ? nullptr : it->second;
}

void TComponent::SetComponentStateFlag(TComponentStateFlag Flag, bool On) {
    if (On)
        FComponentState.Include(Flag);
    else
        FComponentState.Exclude(Flag);
}

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

std::any TComponent::MethodAddress(const std::string&) { return {}; }

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        // Moved out and detached before reset, so the child's destructor finds no owner and leaves
        // this vector alone.
        std::unique_ptr<TComponent> last = std::move(FComponents.back());
        FComponents.pop_back();
        if (!last->FName.empty()) FNameIndex.erase(LowerName(last->FName));
        last->FOwner = nullptr;
        // The owner is told while the child still exists, just before it is freed.
        last->NotifyGoing(this);
        last.reset();
    }
}

void TComponent::FreeNotification(TComponent* AComponent) {
    // Null and self are ignored; sets on both sides make a repeated call harmless.
    if (!AComponent || AComponent == this) return;
    FFreeNotifies.insert(AComponent);
    AComponent->FFreeNotifies.insert(this);
}

void TComponent::NotifyGoing(TComponent* FormerOwner) {
    // Every back-link is cut before anyone is told, and the former owner, told first, is skipped
    // in the second loop.
    const std::unordered_set<TComponent*> told = std::move(FFreeNotifies);
    FFreeNotifies.clear();
    for (TComponent* c : told) c->FFreeNotifies.erase(this);
    if (FormerOwner) FormerOwner->Notification(this, opRemove);
    for (TComponent* c : told)
        if (c != FormerOwner) c->Notification(this, opRemove);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::InsertComponent(TComponent* AComponent) {
    AComponent->FOwner = this;
    FComponents.emplace_back(AComponent);
    if (!AComponent->FName.empty()) FNameIndex[LowerName(AComponent->FName)] = AComponent;
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    // Searched from the end: the component freed is most often the one made last.
    auto it = std::find_if(FComponents.rbegin(), FComponents.rend(),
                           [&](const auto& p) { return p.get() == AComponent; });
    if (it == FComponents.rend()) return;
    // Released so that erase does not delete a component already being destroyed;
    // std::next(it).base() is the forward iterator of the same element.
    it->release(); // the component is being destroyed by someone else
    FComponents.erase(std::next(it).base());
    if (!AComponent->FName.empty()) FNameIndex.erase(LowerName(AComponent->FName));
    AComponent->FOwner = nullptr;
    AComponent->NotifyGoing(this);
}
