// What the three kinds of circle differ in: colour, strengths, menu and the word read out.
#pragma once

#include "board_highlight.h"

struct THighlightKind {
    TColor Color;
    float Normal, Bright, Glow;
    const char* MenuCaption;
    const char* NamePrefix;
    const char* Word; // what the kind is called when the circle is read out
};

const THighlightKind& KindOf(THighlightType t);
