// Text as the layer keeps it: UTF-8.
#pragma once

#include <string>

// Appends the character of that code point to the text, encoded in UTF-8.
void AppendUtf8(std::string& out, unsigned code);
