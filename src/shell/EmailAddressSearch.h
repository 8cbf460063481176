#pragma once
// The e-mail test of the sign-in screens, as a hand matcher: true when the text contains, anywhere, an
// address of lower-case letters and digits:
//   local  = atom ("." atom)*        atom: one or more of a-z 0-9 ! # $ % & ' * + / = ? ^ _ ` { | } ~ -
//   domain = (label ".")+ label      label: a-z or 0-9, then a-z 0-9 and "-", ending in a-z or 0-9
// Linear in the text and without recursion, so any length is safe.

#include <string_view>

/// True when `text` contains local "@" domain somewhere.
bool ContainsEmailAddress(std::string_view text);
