// Case of the letters in names, keys and control words, as ASCII. The C library's mapping follows
// the user's locale: under a Turkish one 'I' has no one-byte lower case and stays 'I', and under a
// single-byte one a byte above 127 may count as a letter.
#pragma once

constexpr bool AsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
