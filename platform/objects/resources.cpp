/*
 * Keeps a name-to-bytes table of embedded resources: RegisterResource fills it, FindResource looks
 * names up, and ReadComponentResource passes the found text to ReadComponent.
 */
#include "resources.h"

#include "exception.h"
#include "reader.h"

#include <map>

namespace {
std::map<std::string, std::string_view>& Resources() {
    // Built on first use, so registrations made before main always find the table ready.
    static std::map<std::string, std::string_view> resources;
    return resources;
}
} // namespace

void RegisterResource(const std::string& name, const unsigned char* data, std::size_t size) {
    // Only a view is stored, so the registered bytes must outlive every lookup.
    Resources()[name] = std::string_view(reinterpret_cast<const char*>(data), size);
}

std::string_view FindResource(const std::string& name) {
    auto it = Resources().find(name);
    return it == Resources().end() ? std::string_view() : it->second;
}

void ReadComponentResource(const std::string& name, TComponent& Root) {
    std::string_view text = FindResource(name);
    // A resource registered with zero bytes is also reported as not found.
    if (text.empty()) throw EReadError("Resource " + MessageName(name) + " not found");
    ReadComponent(text, Root, name);
}
