// The installed faces that stand in for the Windows faces that board descriptions name, each chosen
// by measurement so that it is no wider and no taller than the original; used inside the layer only.
#pragma once

#include <QString>
#include <string>

// The family that stands in for a classic Windows font name on this system.
QString FontFamilyFor(const std::string& name);
