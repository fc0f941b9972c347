// Resources embedded in the program by the build (its descriptions, photographs and icon), found by
// name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TComponent;

// Registered by the build's generated code before the program starts; registering a name again
// replaces what it names.
void RegisterResource(const std::string& name, const unsigned char* data, std::size_t size);
// The bytes registered under that name; empty when there are none.
std::string_view FindResource(const std::string& name);
// Reads the description registered under that name into Root (see ReadComponent); a missing
// resource is an EReadError too.
void ReadComponentResource(const std::string& name, TComponent& Root);
